// Asks, on the first run, for consent to the user agreement and the privacy policy.
#pragma once

#include "app/core/pages/BasePanel.h"

namespace app {

class MobileAgreementPanel : public BasePanel {
public:
    static void describe(engine::Schema<MobileAgreementPanel> schema);

    void onOkButton();
    /// Quits the app.
    void onCancelButton();
    /// Opens the privacy policy.
    void onMaskButton();
    void onUserAgreementClick();

private:
    /// Enter agrees, as the highlighted button does.
    void update() override;
};

} // namespace app
