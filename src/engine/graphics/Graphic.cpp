/*
 * Gives the schema a graphic's colour and raycast flag, and makes the node's rectangle its default
 * bounds.
 */
#include "engine/graphics/Graphic.h"

namespace engine {

void Graphic::describe(Schema<Graphic> schema) {
    schema.field("color", &Graphic::_color).field("raycast", &Graphic::_raycastTarget);
}

Rect Graphic::bounds() const {
    return node().rect();
}

} // namespace engine
