/*
 * Cuts single triangles by two half-planes and compares the area left over, so the checks hold
 * however a cut splits or orders its pieces.
 */
#include "engine/render/Triangles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Triangles triangle(Vec2 a, Vec2 b, Vec2 c) {
    const Pixel white(255);
    return {{{a, {0, 0}, white}, {b, {0, 0}, white}, {c, {0, 0}, white}}, {0, 1, 2}};
}

float areaOf(const Triangles& triangles) {
    float area = 0;
    for (size_t i = 0; i < triangles.indices.size(); i += 3) {
        const Vec2 a = triangles.vertices[triangles.indices[i]].position;
        const Vec2 along = triangles.vertices[triangles.indices[i + 1]].position - a;
        const Vec2 next = triangles.vertices[triangles.indices[i + 2]].position - a;
        // The cross product is twice the signed area. It is tested here because an empty piece
        // would not show in the sum, and made absolute below so that winding does not matter.
        EXPECT_NE(along.x * next.y - along.y * next.x, 0) << "a piece without area";
        area += std::abs(along.x * next.y - along.y * next.x) / 2;
    }
    return area;
}

TEST(TrianglesTest, ACutKeepsWhatLiesInsideAndNoPieceWithoutArea) {
    const HalfPlane rightOfZero = HalfPlane::through({0, 0}, {1, 0});
    const struct {
        const char* name;
        Triangles triangle;
        float area;
    } cases[] = {
        {"inside", triangle({0, 0}, {10, 0}, {0, 10}), 50},
        {"outside", triangle({-1, 0}, {-10, 0}, {-1, 10}), 0},
        {"across", triangle({-10, 0}, {10, 0}, {-10, 10}), 25},
        // Outside but for an edge on the line, which a cut would keep as a sliver.
        {"touching", triangle({0, 0}, {0, 10}, {-5, 5}), 0},
    };
    for (const auto& [name, input, area] : cases) {
        Triangles cut;
        // The second half-plane keeps y >= 0, where the inputs already lie, so x >= 0 alone
        // decides. For "across" the slanted edge meets x = 0 at y = 5, leaving (0, 0), (10, 0),
        // (0, 5) with area 25.
        cut.addInside(input, std::array{rightOfZero, HalfPlane::through({0, 0}, {0, 1})});
        EXPECT_NEAR(areaOf(cut), area, 1e-4f) << name;
    }
}

} // namespace
} // namespace engine
