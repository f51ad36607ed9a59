#include "engine/graphics/RawImage.h"

namespace engine {

void RawImage::describe(Schema<RawImage> schema) {
    Graphic::describe(schema);
    schema.copied(&RawImage::_texture)
        .copied(&RawImage::_uvRect)
        .field("fit", &RawImage::_fit)
        .field("radius", &RawImage::_radii);
}
REGISTER_COMPONENT(RawImage);

void RawImage::setNativeSize() {
    if (!_texture)
        return;
    node().setAnchors(node().anchorMin(), node().anchorMin());
    node().setSizeDelta(nativeSize());
}

void RawImage::draw(Painter& painter) const {
    const FittedPicture fitted = fitPicture(nativeSize(), node().rect(), _fit);
    painter.picture({fitted.rect, _radii}, {_texture, _uvRect}, fitted.part, shownColor());
}

} // namespace engine
