// Coloured, textured triangles in display pixels, and how to cut them along a line.
#pragma once

#include "engine/render/Picture.h"

namespace engine {

struct PixelVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color; ///< Premultiplied.

    bool operator==(const PixelVertex&) const = default;
};

/// The points on the side of a line that `normal` (of length 1) points to.
struct HalfPlane {
    Vec2 normal;
    float offset;

    static HalfPlane through(Vec2 point, Vec2 normal) { return {normal, glm::dot(point, normal)}; }
    HalfPlane opposite() const { return {-normal, -offset}; }
    float distance(Vec2 point) const { return glm::dot(point, normal) - offset; }
};

struct Triangles {
    std::vector<PixelVertex> vertices;
    std::vector<uint32_t> indices;

    void clear();
    Rect bounds() const;

    /// Corners in order around the quad.
    void addQuad(const std::array<PixelVertex, 4>& corners);
    void add(const Triangles& other) { add(other.vertices, other.indices); }
    /// `indices` count from `from`, the first of `vertices`.
    void add(std::span<const PixelVertex> vertices, std::span<const uint32_t> indices, uint32_t from = 0);
    /// Adds what lies inside all of at most four half-planes.
    void addInside(const Triangles& other, std::span<const HalfPlane> planes);
    /// Adds what lies inside the half-plane, fading out over the pixel at its edge.
    void addSmoothlyInside(const Triangles& other, const HalfPlane& plane);

    bool operator==(const Triangles&) const = default;
};

} // namespace engine
