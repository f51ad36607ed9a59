#include "engine/render/DrawList.h"
#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

/// Squares of 10 pixels side by side along the bottom, each two triangles; those in `red` are red, and those in
/// `left` are left out.
DrawList squaresInARow(int count, std::initializer_list<int> red = {}, std::initializer_list<int> left = {}) {
    DrawList list;
    list.begin({2000, 100}, Color::white());
    for (int i = 0; i < count; ++i) {
        if (std::ranges::find(left, i) != left.end())
            continue;
        Triangles square;
        const Pixel ink = std::ranges::find(red, i) != red.end() ? Pixel(255, 0, 0, 255) : Pixel(0, 0, 0, 255);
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

/// Where each square lies once whole pixels are drawn: a pixel that touches it too.
Rect aroundSquares(int first, int last) {
    return {{std::max(first * 10.0f - 1, 0.0f), 0}, {last * 10.0f + 11, 11}};
}

TEST(DrawListTest, OnlyWhatChangedAnywhereInALongListIsDrawnAgain) {
    const DrawList before = squaresInARow(150);
    const struct {
        DrawList now;
        std::vector<Rect> changed;
    } cases[] = {
        {squaresInARow(150, {0}), {aroundSquares(0, 0)}},
        {squaresInARow(150, {15}), {aroundSquares(15, 15)}},
        {squaresInARow(150, {16, 100}), {aroundSquares(16, 16), aroundSquares(100, 100)}},
        {squaresInARow(150, {149}), {aroundSquares(149, 149)}},
        {squaresInARow(150, {}, {70}), {aroundSquares(70, 70)}},
        {squaresInARow(151), {aroundSquares(150, 150)}},
        {squaresInARow(150), {}},
    };
    for (const auto& [now, changed] : cases) {
        std::vector<Rect> areas = now.changedAreas(before);
        std::ranges::sort(areas, {}, [](const Rect& area) { return area.min.x; });
        EXPECT_EQ(areas, changed) << (changed.empty() ? -1 : changed.front().min.x);
    }
}

} // namespace
} // namespace engine
