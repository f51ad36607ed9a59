/*
 * Turns a pointer click into `onClick`, unless the button or a canvas group bars interaction.
 */
#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::describe(Schema<Button> schema) {
    Control::describe(schema);
    schema.event("tap", &Button::onClick);
}

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable())
        onClick.emit();
}

} // namespace engine
