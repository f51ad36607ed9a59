/*
 * Turns the dialog's buttons and the Enter key into actions. Agreeing closes the panel, records
 * the consent and tells the host services that the app has started, while cancelling quits without
 * recording anything. The two links leave the panel open, so the choice still has to be made
 * afterwards.
 */
#include "app/common/MobileAgreementPanel.h"

#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/HostServices.h"
#include "engine/runtime/Application.h"

using namespace engine;

namespace app {

void MobileAgreementPanel::describe(Schema<MobileAgreementPanel> schema) {
    schema.handler("onOkButton", &MobileAgreementPanel::onOkButton)
        .handler("onCancelButton", &MobileAgreementPanel::onCancelButton)
        .handler("onMaskButton", &MobileAgreementPanel::onMaskButton)
        .handler("onUserAgreementClick", &MobileAgreementPanel::onUserAgreementClick);
}
REGISTER_COMPONENT(MobileAgreementPanel);

void MobileAgreementPanel::update() {
    if (takeKey(*this, Key::Enter))
        onOkButton();
}

void MobileAgreementPanel::onOkButton() {
    PanelManager::Instance().ClosePanel(UIName::MobileAgreementPanel);
    // The consent is recorded before onAppStart, so whatever that call sets going finds it already
    // given.
    ApplicationData::Instance().acceptMobileAgreement();
    hostServices.onAppStart();
}

void MobileAgreementPanel::onCancelButton() {
    Application::quit();
}

// The addresses may come from the server, so they open only as web pages.
void MobileAgreementPanel::onMaskButton() {
    openLink(ApplicationData::Instance().privacy_agreement);
}

void MobileAgreementPanel::onUserAgreementClick() {
    openLink(ApplicationData::Instance().user_agreement_url);
}

} // namespace app
