/*
 * Lets the plain image build its quad and then shifts each vertex by the offset of its corner,
 * which makes a slanted shape of an upright one. `reach` widens the image's bounds by the same
 * offsets, so the two have to change together.
 */
#include "app/score/layout/drawing/UISkewImage.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(UISkewImage);

Vec2 UISkewImage::GetOffsetVector(int vertex) const {
    const std::array corners{offsets.offsetLeftBottom, offsets.offsetLeftTop, offsets.offsetRightTop};
    return vertex >= 0 && vertex < std::ssize(corners) ? corners[vertex] : offsets.offsetRightBottom;
}

void UISkewImage::populateMesh(std::vector<QuadVertex>& vertices) const {
    // The list may already hold vertices of others, which must stay where they are.
    const size_t first = vertices.size();
    Image::populateMesh(vertices);
    for (size_t index = first; index < vertices.size(); ++index)
        vertices[index].position += GetOffsetVector(static_cast<int>(index - first));
}

Rect UISkewImage::reach() const {
    const auto& [leftBottom, leftTop, rightTop, rightBottom] = offsets;
    const Rect plain = Image::reach();
    // Takes the extremes over all four corners: raising only the right top by 5 lifts the upper
    // bound by 5 and leaves the lower. The result can be larger than the shape, never smaller.
    return {plain.min + glm::min(glm::min(leftBottom, leftTop), glm::min(rightTop, rightBottom)),
            plain.max + glm::max(glm::max(leftBottom, leftTop), glm::max(rightTop, rightBottom))};
}

} // namespace app
