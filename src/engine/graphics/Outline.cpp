/*
 * Gives the schema the outline's colour and distance, so that templates can set them.
 */
#include "engine/graphics/Outline.h"

namespace engine {

void Outline::describe(Schema<Outline> schema) {
    schema.field("outline-color", &Outline::_color).field("outline-distance", &Outline::_distance);
}
REGISTER_COMPONENT(Outline);

} // namespace engine
