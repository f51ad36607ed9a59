// An image whose corners can be moved, so that a bar becomes a slanted beam with upright ends.
#pragma once

#include "engine/graphics/Image.h"

namespace app {

using namespace engine;

class UISkewImage : public Image {
public:
    /// In the node's own units. Every vertex of a tiled image after the third moves with the bottom right corner.
    struct Offsets {
        Vec2 offsetLeftBottom{0}, offsetLeftTop{0}, offsetRightTop{0}, offsetRightBottom{0};
    };

    static void describe(Schema<UISkewImage> schema) { Image::describe(schema); }

    Offsets offsets;

    Vec2 GetOffsetVector(int vertex) const;

    void populateMesh(std::vector<QuadVertex>& vertices) const override;
    Rect reach() const override;
};

} // namespace app
