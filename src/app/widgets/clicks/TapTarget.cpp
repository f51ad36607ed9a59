#include "app/widgets/clicks/TapTarget.h"

#include "engine/graphics/Image.h"
#include "engine/ui/Control.h"

using namespace engine;

namespace app {

void TapTarget::catchPointer(Node& node) {
    if (auto* graphic = node.findComponent<Graphic>())
        graphic->setRaycastTarget(true);
    else if (node.isUi())
        node.addComponent<Image>().setColor(Color::clear());
}

void TapTarget::showPress(bool pressed) {
    // A control on the same node shows its own states.
    if (!node().findComponent<Control>() && std::exchange(_showsPress, pressed) != pressed)
        showControlLook(node(), pressed ? ControlLook::Pressed : ControlLook::Normal);
}

} // namespace app
