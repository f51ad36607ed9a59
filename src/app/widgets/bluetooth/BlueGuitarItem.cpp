/*
 * Shows a guitar record in a row and keeps the row and the record in step. Refresh takes the
 * record and goes by its stored state, while Connecting and Succeed move the row on later; all of
 * them pass through one method that writes the state back and switches the sprites.
 */
#include "app/widgets/bluetooth/BlueGuitarItem.h"

#include "app/core/EventManager.h"
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/core/resources/ResourceManager.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(BlueGuitarItem);

void BlueGuitarItem::Refresh(const std::shared_ptr<DataBase>& data) {
    logInfo("333");
    ItemBase::Refresh(data);
    // The base call has already made the row active, so a record of another type leaves it visible
    // with GuitarData null.
    GuitarData = std::dynamic_pointer_cast<GuitarItemData>(data);
    if (!GuitarData)
        return logError("BlueGuitarItem: the record is no guitar");

    setText(node().find("Image/Name"), GuitarData->guitarnameStr);
    switch (GuitarData->conectState) {
    case GuitarItemData::Connecting: return Connecting();
    case GuitarItemData::Connected: return Succeed(true);
    case GuitarItemData::NotConnected:
        show(GuitarItemData::NotConnected);
        setColor(node().find("Image/Name"), Color::white());
    }
}

void BlueGuitarItem::Connecting() {
    logInfo("111");
    show(GuitarItemData::Connecting);
    setColor(node().find("Image/Name"), {0.5f, 0.5f, 1, 1});
}

void BlueGuitarItem::Succeed(bool isRefresh) {
    logInfo("222");
    show(GuitarItemData::Connected);
    if (!isRefresh)
        EventManager::Instance().Send(nameOf(AIEventType::ConnectSucceed));
}

void BlueGuitarItem::update() {
    // The spinner turns 3 degrees per update, whatever the time between updates.
    if (const Ref<Node> spinner = _connecting ? node().find("Image/ing") : nullptr)
        setRotation(spinner, spinner->localEulerAngles().z - 3);
}

void BlueGuitarItem::show(GuitarItemData::State state) {
    // Connecting and Succeed are public and may run before a record is set. Writing the state back
    // lets a later Refresh with the same record show it again.
    if (GuitarData)
        GuitarData->conectState = state;
    _connecting = state == GuitarItemData::Connecting;
    const char* background = state == GuitarItemData::NotConnected ? "Common/btn_line_w@2x" : "Common/btn_w@2x";
    setSpriteWithoutChangeSize(node().find("Image"), ResourceManager::Instance().getSprite(background));
    setVisible(node().find("Image/ing"), _connecting);
    setVisible(node().find("Image/succeed"), state == GuitarItemData::Connected);
}

} // namespace app
