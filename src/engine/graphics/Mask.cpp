/*
 * Hands the node's rectangle to the appearance as a clip, rounded by the image's current radii
 * each time `shape` runs.
 */
#include "engine/graphics/Mask.h"

#include "engine/graphics/Image.h"

namespace engine {

void Mask::describe(Schema<Mask> schema) {
    schema.field("show-mask-graphic", &Mask::_showMaskGraphic);
}
REGISTER_COMPONENT(Mask);

void Mask::shape(Appearance& appearance) {
    const Image* image = node().findComponent<Image>();
    appearance.mask = RoundedRect{node().rect(), image ? image->radii() : CornerRadii(0)};
    appearance.hidesOwnGraphics = !_showMaskGraphic;
}

} // namespace engine
