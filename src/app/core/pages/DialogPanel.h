// The confirmation dialog. Its arguments are [title, content, OK text, callback], or the same with a cancel text
// before the OK text, and then the button that Back answers, which `showDialog` always names. The callback is a
// `DialogCallback`. Without that button, Back closes the dialog with no answer.
#pragma once

#include "app/core/pages/Alerts.h"
#include "app/core/pages/BasePanel.h"
#include "engine/graphics/Text.h"

namespace app {

class DialogPanel : public BasePanel {
public:
    static void describe(engine::Schema<DialogPanel> schema);

    void onStart() override;
    void update() override;

private:
    void answer(int button);

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Node> cancelbButton;
    engine::Ref<engine::Node> okButton;
    DialogCallback onDialogCallback;
    std::optional<int> _backButton;
};

} // namespace app
