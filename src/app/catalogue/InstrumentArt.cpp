/*
 * Picks the sprite by the current instrument number, once on creation and again at each change
 * event.
 */
#include "app/catalogue/InstrumentArt.h"

#include "app/catalogue/HomeTabs.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"

using namespace engine;

namespace app {

void InstrumentArt::describe(Schema<InstrumentArt> schema) {
    schema.field("sprites", &InstrumentArt::_sprites);
}
REGISTER_COMPONENT(InstrumentArt);

void InstrumentArt::onCreate() {
    show();
    EventManager::Instance().Register(HomeEvent::instrumentChanged, bind(&InstrumentArt::show));
}

void InstrumentArt::show() {
    if (_sprites.empty())
        return;
    const int instrument = ApplicationData::Instance().instrumentTypeInt();
    // With four sprites, instruments 0 to 3 have their own, while 4 or -1 falls back to sprite 0.
    const bool hasOwn = instrument >= 0 && instrument < std::ssize(_sprites);
    node().require<Image>().setSprite(_sprites[hasOwn ? instrument : 0]);
}

} // namespace app
