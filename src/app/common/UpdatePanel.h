// The notice of a newer version. A forced update cannot be dismissed; any other closes on Back as on its close button.
#pragma once

#include "app/core/pages/BasePanel.h"

namespace app {

class UpdatePanel : public BasePanel {
public:
    static void describe(engine::Schema<UpdatePanel> schema);

    void onStart() override;
    void update() override;

private:
    void onUpdateButton();
    void onCloseButton();

    std::string _downloadUrl;
};

} // namespace app
