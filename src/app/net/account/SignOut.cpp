/*
 * Runs the way out in a fixed order: the login ends before "Logout" is sent, and the sign-in page
 * comes last, after the home tab has been asked for.
 */
#include "app/net/account/SignOut.h"

#include "app/core/EventManager.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/UserHelper.h"

namespace app {

void signOutTo(const char* homeTab) {
    UserHelper::Instance().LogOut();
    EventManager::Instance().Send("Logout");
    for (const UIName page : {UIName::CancelAccountPanel, UIName::SettingPanel})
        PanelManager::Instance().ClosePanelWidthAnim(page);
    EventManager::Instance().Send("GoPanel", {homeTab});
    PanelManager::Instance().ShowPanleWithAnim(UIName::SigninPanel);
}

} // namespace app
