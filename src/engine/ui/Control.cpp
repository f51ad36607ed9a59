#include "engine/ui/Control.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// A control inside another keeps its own disabled look.
void tintTree(Node& node, Color tint) {
    if (auto* graphic = node.findComponent<Graphic>())
        graphic->setTint(tint);
    for (Node* child : node.children()) {
        if (const auto* control = child->findComponent<Control>(); !control || control->interactable())
            tintTree(*child, tint);
    }
}

/// Such as the backdrop that closes a dialog: it would be a flash of the whole screen.
bool isTooLargeToShowPress(const Node& node) {
    const Vec2 share = node.worldRect().size() / Screen::size();
    return share.x * share.y > 0.4f;
}

/// Darkening a dark background by as much as a light one would not show: such a one is lit instead.
Color pressedTint(Color background) {
    const float luminance = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
    return luminance < 0.35f ? Color{1.3f, 1.3f, 1.3f, 1} : Color::rgb(0xEBEBEB);
}

} // namespace

void showControlLook(Node& node, ControlLook look) {
    if (look == ControlLook::Pressed && isTooLargeToShowPress(node))
        return;
    const Ref<Image> background = node.component<Image>();
    const bool isSolid = background && background->alpha() > 0.5f && !background->sprite();
    const bool shadesBackground = look == ControlLook::Pressed && isSolid;
    const float alpha = look == ControlLook::Disabled                       ? 0.45f
                        : look == ControlLook::Pressed && !shadesBackground ? 0.6f
                                                                            : 1;
    tintTree(node, Color::white().withAlpha(alpha));
    // A white label fades with the background that it lies on; fading it as well would wipe it out.
    if (const Ref<Text> label = node.componentInChildren<Text>(); isSolid && label && label->color() == Color::white())
        label->setTint(Color::white());
    if (shadesBackground)
        background->setTint(pressedTint(background->color()));
}

void Control::describe(Schema<Control> schema) {
    schema.field("interactable", &Control::_interactable).field("shows-press", &Control::_showsPress);
}

void Control::setInteractable(bool interactable) {
    _interactable = interactable;
    show(false);
}

bool Control::isInteractable() const {
    return _interactable && CanvasGroup::allowsInteraction(node());
}

void Control::onPointerDown(const PointerEvent&) {
    show(isInteractable());
}

void Control::onPointerUp(const PointerEvent&) {
    show(false);
}

void Control::show(bool pressed) {
    const ControlLook look = !_interactable           ? ControlLook::Disabled
                             : pressed && _showsPress ? ControlLook::Pressed
                                                      : ControlLook::Normal;
    if (std::exchange(_look, look) != look)
        showControlLook(node(), look);
}

} // namespace engine
