// A mapping of the plane that keeps parallel lines parallel: how a node's space lies on the screen.
#pragma once

#include "base/Math.h"

namespace engine {

using namespace base;

struct Affine {
    Vec2 origin{0, 0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    bool operator==(const Affine&) const = default;

    /// What a 3D transform does to the plane z = 0, seen along z.
    static Affine flattening(const Mat4& matrix) { return {matrix[3], matrix[0], matrix[1]}; }

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// This mapping followed by a scaling about (0, 0).
    Affine scaled(Vec2 factor) const { return {origin * factor, xAxis * factor, yAxis * factor}; }
    /// The length that a unit along each axis gets.
    Vec2 scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }

    /// The upright box around the image of a rectangle.
    Rect bounds(const Rect& rect) const {
        const Vec2 center = (*this)(rect.center());
        const Vec2 reach = (glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height())) / 2.0f;
        return {center - reach, center + reach};
    }

    /// The point that maps to `point`; none when the plane is squashed to a line.
    std::optional<Vec2> unmap(Vec2 point) const {
        const glm::mat2 axes(xAxis, yAxis);
        if (glm::determinant(axes) == 0)
            return std::nullopt;
        return glm::inverse(axes) * (point - origin);
    }
};

} // namespace engine
