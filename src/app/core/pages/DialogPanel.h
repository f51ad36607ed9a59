// The confirmation dialog. Its arguments are [title, content, OK text, callback], or the same with a cancel text
// before the OK text. The callback is a `DialogCallback`. Back closes it without an answer, since either button may be
// the one that acts.
#pragma once

#include "app/core/pages/Alerts.h"
#include "app/core/pages/BasePanel.h"
#include "engine/graphics/Text.h"

namespace app {

class DialogPanel : public BasePanel {
public:
    static void describe(Schema<DialogPanel> schema);

    void onStart() override;
    void update() override;

private:
    void answer(int button);

    Ref<Text> titleText;
    Ref<Text> contentText;
    Ref<Node> cancelbButton;
    Ref<Node> okButton;
    DialogCallback onDialogCallback;
};

} // namespace app
