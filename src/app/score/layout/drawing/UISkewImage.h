// An image whose corners can be moved, so that a bar becomes a slanted beam with upright ends.
#pragma once

#include "engine/graphics/Image.h"

namespace app {

class UISkewImage : public engine::Image {
public:
    /// In the node's own units. Every vertex of a tiled image after the third moves with the bottom right corner.
    struct Offsets {
        base::Vec2 offsetLeftBottom{0}, offsetLeftTop{0}, offsetRightTop{0}, offsetRightBottom{0};
    };

    static void describe(engine::Schema<UISkewImage> schema) { engine::Image::describe(schema); }

    Offsets offsets;

    base::Vec2 GetOffsetVector(int vertex) const;

    void populateMesh(std::vector<engine::QuadVertex>& vertices) const override;
    base::Rect reach() const override;
};

} // namespace app
