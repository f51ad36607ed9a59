/*
 * Shows a texture, its own or a camera's target, fitted by the size of the part that `_uvRect`
 * selects.
 */
#include "engine/graphics/RawImage.h"

#include "engine/graphics/Camera.h"

namespace engine {

void RawImage::describe(Schema<RawImage> schema) {
    Graphic::describe(schema);
    schema.copied(&RawImage::_texture)
        .field("camera", &RawImage::_camera)
        .field("uv-rect", &RawImage::_uvRect)
        .field("fit", &RawImage::_fit)
        .field("radius", &RawImage::_radii);
}
REGISTER_COMPONENT(RawImage);

const Texture& RawImage::texture() const {
    // A camera without a target texture falls back to the image's own.
    return _camera && _camera->targetTexture ? _camera->targetTexture.texture() : _texture;
}

void RawImage::setNativeSize() {
    // Without a texture there is no size to take, so the node keeps its own.
    if (!texture())
        return;
    node().setAnchors(node().anchorMin(), node().anchorMin());
    node().setSizeDelta(nativeSize());
}

void RawImage::draw(Painter& painter) const {
    // Half the width of a 400 by 200 texture is fitted as a square of 200.
    const FittedPicture fitted = fitPicture(nativeSize(), node().rect(), _fit);
    painter.picture({fitted.rect, _radii}, {texture(), _uvRect}, fitted.part, shownColor());
}

} // namespace engine
