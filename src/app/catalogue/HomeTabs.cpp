/*
 * Turns a tab into its name and sends that over the event bus.
 */
#include "app/catalogue/HomeTabs.h"

#include "app/core/EventManager.h"

namespace app {

void goToHomeTab(PanelIndex tab) {
    EventManager::Instance().Send(HomeEvent::goPanel, {panelIndexNames[static_cast<int>(tab)]});
}

} // namespace app
