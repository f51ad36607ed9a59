// A texture in a node's rectangle: a photo, a video, the camera's picture.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/ImageQuads.h"

namespace engine {

class Camera;

/// Without a texture it shows its plain colour. Given a camera, it shows what that draws into its target texture.
class RawImage : public Graphic {
public:
    static void describe(Schema<RawImage> schema);

    const Texture& texture() const;
    void setTexture(Texture texture) { _texture = std::move(texture); }
    /// Gives the node the size of the shown part of the texture.
    void setNativeSize();

    /// The part of the texture to show, from (0, 0) at its bottom left to (1, 1). Swapped sides mirror it.
    const Rect& uvRect() const { return _uvRect; }
    void setUvRect(const Rect& uvRect) { _uvRect = uvRect; }
    ImageFit fit() const { return _fit; }
    void setFit(ImageFit fit) { _fit = fit; }
    CornerRadii radii() const { return _radii; }
    void setRadii(CornerRadii radii) { _radii = radii; }

    void draw(Painter& painter) const override;

private:
    Vec2 nativeSize() const { return texture().size() * glm::abs(_uvRect.size()); }

    Texture _texture;
    Ref<Camera> _camera;
    Rect _uvRect{{0, 0}, {1, 1}};
    ImageFit _fit = ImageFit::Stretch;
    CornerRadii _radii{0};
};

} // namespace engine
