/*
 * Builds lists of indexed triangles and clips them against half-planes. Geometry is appended: new
 * vertices go at the end of the list, and their indices are shifted by the number of vertices
 * already there. Clipping first sorts each triangle by how many of its corners lie inside each
 * plane, then copies it whole, drops it, or cuts it plane by plane as a polygon and splits what is
 * left into a fan. The soft edge is two such clips, whose second batch of vertices is then dimmed.
 */
#include "engine/render/Triangles.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

/// A triangle gains at most one corner from each cut; the rest is room for rounding.
struct Polygon {
    std::array<PixelVertex, 16> corners;
    size_t count = 0;

    // Checks no bound: a triangle cut by the permitted four planes has about 3 + 4 = 7 corners,
    // well within 16.
    void add(const PixelVertex& corner) { corners[count++] = corner; }
};

PixelVertex between(const PixelVertex& a, const PixelVertex& b, float t) {
    // The added 0.5 makes the conversion to whole channel values round to nearest instead of
    // cutting off.
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
            Pixel(glm::mix(Vec4(a.color), Vec4(b.color), t) + 0.5f)};
}

void cut(Polygon& polygon, const HalfPlane& plane) {
    const auto corners = std::span(polygon.corners).first(polygon.count);
    // An empty polygon passes this test too, so the loop below never takes a remainder by zero.
    if (std::ranges::all_of(corners, [&](const PixelVertex& corner) { return plane.distance(corner.position) >= 0; }))
        return;

    Polygon inside;
    for (size_t i = 0; i < corners.size(); ++i) {
        const PixelVertex& from = corners[i];
        const PixelVertex& to = corners[(i + 1) % corners.size()];
        const float fromDistance = plane.distance(from.position);
        const float toDistance = plane.distance(to.position);
        // Always measured from the inner end, so that the two triangles of an edge agree to the last bit.
        if (fromDistance >= 0) {
            inside.add(from);
            if (toDistance < 0)
                inside.add(between(from, to, fromDistance / (fromDistance - toDistance)));
        } else if (toDistance >= 0) {
            inside.add(between(to, from, toDistance / (toDistance - fromDistance)));
        }
    }
    // Copied only now, because `corners` still looks into `polygon` while the loop reads it.
    polygon = inside;
}

} // namespace

void Triangles::clear() {
    vertices.clear();
    indices.clear();
}

Rect Triangles::bounds() const {
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out so that the first vertex sets both ends; without vertices it stays that
    // way, with min above max.
    Rect bounds{Vec2(far), Vec2(-far)};
    for (const PixelVertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

void Triangles::addQuad(const std::array<PixelVertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::add(std::span<const PixelVertex> otherVertices, std::span<const uint32_t> otherIndices, uint32_t from) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), otherVertices.begin(), otherVertices.end());
    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + otherIndices.size());
    // With 4 vertices present and `from` 10, index 12 becomes 4 + (12 - 10) = 6.
    std::ranges::transform(otherIndices, indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [first, from](uint32_t index) { return first + (index - from); });
}

// `other` must be a different object, since pointers into its vertices are held while this list
// grows.
void Triangles::addInside(const Triangles& other, std::span<const HalfPlane> planes) {
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        // Most triangles lie wholly on one side of every plane, and come out whole or not at all.
        const std::array corners{&other.vertices[other.indices[i]], &other.vertices[other.indices[i + 1]],
                                 &other.vertices[other.indices[i + 2]]};
        bool inside = true, outside = false;
        for (const HalfPlane& plane : planes) {
            const int in = (plane.distance(corners[0]->position) >= 0) + (plane.distance(corners[1]->position) >= 0) +
                           (plane.distance(corners[2]->position) >= 0);
            inside = inside && in == 3;
            outside = outside || in == 0;
        }
        // Being beyond a single plane is enough to drop a triangle. One that lies past the meeting
        // point of two planes can slip through, and is cut down to nothing below.
        if (outside)
            continue;
        if (inside) {
            const auto first = static_cast<uint32_t>(vertices.size());
            for (const PixelVertex* corner : corners)
                vertices.push_back(*corner);
            indices.insert(indices.end(), {first, first + 1, first + 2});
            continue;
        }
        Polygon polygon;
        for (size_t corner = 0; corner < 3; ++corner)
            polygon.add(other.vertices[other.indices[i + corner]]);
        for (const HalfPlane& plane : planes)
            cut(polygon, plane);

        const auto first = static_cast<uint32_t>(vertices.size());
        bool added = false;
        // Five corners give three triangles around corner 0; fewer than three give none.
        for (uint32_t corner = 2; corner < polygon.count; ++corner) {
            // A cut along a line that the triangle only touches leaves a piece without area, which shows no pixel
            // but would still be set up, compared and drawn.
            const Vec2 a = polygon.corners[0].position;
            const Vec2 along = polygon.corners[corner - 1].position - a, next = polygon.corners[corner].position - a;
            if (along.x * next.y - along.y * next.x == 0)
                continue;
            // The corners go in once, with the first piece that has area, so a polygon without
            // such a piece leaves no unused vertices.
            if (!std::exchange(added, true))
                vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
            indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

void Triangles::addSmoothlyInside(const Triangles& other, const HalfPlane& plane) {
    // With offset 10, full colour starts at 10.5 and the fade at 9.5; a vertex at 10 keeps half
    // its colour.
    const HalfPlane solid{plane.normal, plane.offset + 0.5f};
    const HalfPlane faintest{plane.normal, plane.offset - 0.5f};
    addInside(other, std::array{solid});

    // Must be read between the two calls: vertices from here on belong to the faded band alone.
    const size_t firstFaded = vertices.size();
    addInside(other, std::array{faintest, solid.opposite()});
    for (PixelVertex& vertex : std::span(vertices).subspan(firstFaded))
        vertex.color = Pixel(Vec4(vertex.color) * std::clamp(faintest.distance(vertex.position), 0.0f, 1.0f) + 0.5f);
}

} // namespace engine
