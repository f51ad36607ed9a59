#include "engine/render/DrawList.h"
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Squares of 10 pixels side by side along the bottom, each two triangles.
DrawList squaresInARow(int count) {
    DrawList list;
    list.begin({2000, 100}, Color::white());
    for (int i = 0; i < count; ++i) {
        Triangles square;
        const Pixel ink(0, 0, 0, 255);
        const auto corner = [&](float x, float y) { return PixelVertex{{x, y}, Atlas::whiteUv, ink}; };
        square.addQuad(
            {corner(i * 10.0f, 0), corner(i * 10.0f, 10), corner(i * 10.0f + 10, 10), corner(i * 10.0f + 10, 0)});
        list.add(square, {}, {{{0, 0}, {2000, 100}}, {}});
    }
    return list;
}

TEST(DrawListTest, ACoverDropsJustWhatLiesUnderItHoweverManyTrianglesComeBefore) {
    DrawList list = squaresInARow(150);
    // Squares 100 and 120, far beyond the first runs of triangles; the second cover follows the first's cuts.
    ASSERT_TRUE(list.cover({{1000, 0}, {1010, 10}}, Pixel(255, 0, 0, 255)));
    EXPECT_EQ(list.triangles().indices.size(), 149u * 6);
    ASSERT_TRUE(list.cover({{1200, 0}, {1210, 10}}, Pixel(255, 0, 0, 255)));
    EXPECT_EQ(list.triangles().indices.size(), 148u * 6);
    // One over the first square, which the earlier covers passed.
    ASSERT_TRUE(list.cover({{0, 0}, {10, 10}}, Pixel(255, 0, 0, 255)));
    EXPECT_EQ(list.triangles().indices.size(), 147u * 6);
    float leftmost = 2000;
    for (const uint32_t index : list.triangles().indices)
        leftmost = std::min(leftmost, list.triangles().vertices[index].position.x);
    EXPECT_EQ(leftmost, 10);
}

} // namespace
} // namespace engine
