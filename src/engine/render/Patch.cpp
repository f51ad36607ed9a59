/*
 * Turns a four-cornered patch into coloured, textured triangles, appended to whatever the caller's
 * list already holds. Everything inside the patch is worked out in fractions of its width and
 * height and then mapped to pixels through its four corners, so turned and slanted patches take
 * the same path as upright ones. Snapping rewrites the corners and may pale the colours, so it has
 * to come before the calls that add triangles. Rounded shapes are rings of equal vertex counts,
 * joined from the outside in, with the last one optionally filled.
 */
#include "engine/render/Patch.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {

constexpr std::array<Vec2, 4> cornerFractions{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
constexpr int mostArcSteps = 32;

// Fractions outside 0 to 1 extrapolate, which places rings that lie outside the patch.
template <class T>
T bilinear(const std::array<T, 4>& corners, Vec2 fraction) {
    return glm::mix(glm::mix(corners[0], corners[3], fraction.x), glm::mix(corners[1], corners[2], fraction.x),
                    fraction.y);
}

/// Enough steps for a quarter circle to stray less than a tenth of a pixel.
int arcSteps(float radius) {
    // A radius of 16 pixels gives 1.8 * 4 = 7.2, so 8 steps. Zero steps stands for a square
    // corner.
    return radius > 0 ? std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * 1.8f)), 2, mostArcSteps) : 0;
}

/// The directions of a quarter circle from +x to +y.
std::span<const Vec2> arc(int steps) {
    static const auto arcs = [] {
        std::array<std::vector<Vec2>, mostArcSteps + 1> all;
        for (int count = 0; count <= mostArcSteps; ++count) {
            for (int step = 0; step <= count; ++step) {
                // With a count of 0 the divisor is still 1, which leaves the single direction (1,
                // 0): one vertex for a square corner.
                const float angle = std::numbers::pi_v<float> / 2 * step / std::max(count, 1);
                all[count].emplace_back(std::cos(angle), std::sin(angle));
            }
        }
        return all;
    }();
    return arcs[steps];
}

/// Cuts off ears in ever longer strides. That leaves a few large triangles where a fan would have many slivers, which
/// software rendering is slow at.
void fillConvex(std::vector<uint32_t>& indices, uint32_t first, uint32_t count) {
    // With 8 vertices, stride 1 cuts 012, 234, 456 and 670, and stride 2 cuts 024 and 460 from the
    // square that is left.
    for (uint32_t stride = 1; stride * 2 < count; stride *= 2) {
        for (uint32_t i = 0; i + stride < count; i += stride * 2) {
            const uint32_t last = i + stride * 2 < count ? i + stride * 2 : 0;
            indices.insert(indices.end(), {first + i, first + i + stride, first + last});
        }
    }
}

// The inner ring's vertices must directly follow the outer ring's and match them in number.
void joinRings(std::vector<uint32_t>& indices, uint32_t outer, uint32_t count) {
    const uint32_t inner = outer + count;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = i + 1 < count ? i + 1 : 0;
        indices.insert(indices.end(), {outer + i, outer + next, inner + next, outer + i, inner + next, inner + i});
    }
}

} // namespace

Vec2 Patch::extent() const {
    const Vec2 across = (corners[3] - corners[0] + corners[2] - corners[1]) / 2.0f;
    const Vec2 up = (corners[1] - corners[0] + corners[2] - corners[3]) / 2.0f;
    // The parallelogram's area divided by one side's length is the distance across to the opposite
    // side. A collapsed patch has no area and gives zero, without dividing by a zero length.
    const float area = std::abs(across.x * up.y - across.y * up.x);
    return area > 0 ? area / Vec2(glm::length(up), glm::length(across)) : Vec2(0);
}

bool Patch::isAligned() const {
    constexpr float tolerance = 0.02f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = glm::abs(corners[(i + 1) % 4] - corners[i]);
        // An edge passes if either of its components is tiny, so quarter turns count as aligned
        // too.
        if (std::min(edge.x, edge.y) > tolerance)
            return false;
    }
    return true;
}

void Patch::snap(float keepLengthBelow) {
    // Off the exact half, so that float noise cannot round two meeting edges apart.
    const auto nearest = [](float value) { return std::floor(value + 0.503f); };
    for (int axis = 0; axis < 2; ++axis) {
        // Corners 0 and 2 are diagonal, so they bound both axes even when the patch is mirrored or
        // turned by a quarter.
        const float low = std::min(corners[0][axis], corners[2][axis]);
        const float length = std::abs(corners[2][axis] - corners[0][axis]);
        const float middle = low + length / 2;
        float from = nearest(low);
        float to = nearest(low + length);
        if (length < keepLengthBelow) {
            // A length of 1.4 becomes 1 wherever it lies, while rounding both edges would give 2
            // from 10.3 but 1 from 10.6.
            const float whole = std::max(nearest(length), 1.0f);
            from = nearest(middle - whole / 2);
            to = from + whole;
            // A hairline keeps its weight by being paler.
            for (Vec4& color : colors)
                color *= std::clamp(length, 0.5f, 1.0f);
        }
        for (Vec2& corner : corners)
            corner[axis] = corner[axis] < middle ? from : to;
    }
}

void Patch::addQuad(Triangles& triangles) const {
    std::array<PixelVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i)
        quad[i] = {corners[i], uv.min + uv.size() * cornerFractions[i], Pixel(colors[i] + 0.5f)};
    triangles.addQuad(quad);
}

void Patch::addRings(Triangles& triangles, std::span<const Ring> rings, const std::array<Vec2, 4>& radii,
                     bool filled) const {
    const Vec2 size = extent();
    const float narrowest = std::min(size.x, size.y);
    if (narrowest <= 0)
        return;
    // Thinner than a pixel, the shape never gets to full strength.
    const float strength = std::min(2 * narrowest / (narrowest + 1), 1.0f);

    uint32_t count = 0;
    for (const Ring& ring : rings) {
        const auto first = static_cast<uint32_t>(triangles.vertices.size());
        // The cap of one half makes a deep ring collapse onto the middle instead of crossing over
        // itself.
        const Vec2 inset = glm::min(ring.inset / size, 0.5f);
        for (size_t corner = 0; corner < corners.size(); ++corner) {
            const Vec2 radiusPixels = radii[corner] * size;
            // Steps come from the patch's own radius, not the ring's, so that all rings get the
            // same number of vertices.
            const int steps = arcSteps(std::max(radiusPixels.x, radiusPixels.y));
            const Vec2 radius = steps > 0 ? glm::max(radii[corner] - inset, 0.0f) : Vec2(0);
            const Vec2 outwards = cornerFractions[corner] * 2.0f - 1.0f;
            // While the inset is below the radius, the two add up to the original radius, so the
            // rings' arcs share one centre.
            const Vec2 center = cornerFractions[corner] - outwards * (inset + radius);
            for (const Vec2 direction : arc(steps)) {
                // Clockwise, the even corners turn from the vertical to the horizontal.
                const Vec2 turned = corner % 2 == 0 ? Vec2(direction.y, direction.x) : direction;
                const Vec2 fraction = center + outwards * turned * radius;
                // Outside the patch, colour and texture stay at their edge values.
                const Vec2 within = glm::clamp(fraction, 0.0f, 1.0f);
                triangles.vertices.push_back({bilinear(corners, fraction), uv.min + uv.size() * within,
                                              Pixel(bilinear(colors, within) * (ring.opacity * strength) + 0.5f)});
            }
        }
        count = static_cast<uint32_t>(triangles.vertices.size()) - first;
        if (&ring != rings.data())
            joinRings(triangles.indices, first - count, count);
    }
    if (filled)
        fillConvex(triangles.indices, static_cast<uint32_t>(triangles.vertices.size()) - count, count);
}

} // namespace engine
