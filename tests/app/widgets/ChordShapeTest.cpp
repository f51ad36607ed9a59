/*
 * Checks which frets a chord diagram shows and which finger, if any, is drawn as a barre.
 */
#include "app/widgets/chord/ChordShape.h"

#include <gtest/gtest.h>

namespace app {

TEST(ChordShape, TheWindowHoldsEveryFret) {
    const struct {
        std::vector<int> frets;
        int declared;
        FretWindow expected;
    } cases[] = {
        {{0, 1, 0, 2, 3, -1}, 1, {1, 4}}, {{1, 2, 3, 4, -1, -1}, 1, {1, 5}}, {{2, 3, 4, 4, 2, -1}, 1, {2, 4}},
        {{7, 7, 8, 9, 9, 7}, 1, {7, 4}},  {{3, 3, 4, 5, 5, 3}, 5, {3, 4}},   {{0, 0, 0, 0}, 3, {3, 4}},
        {{0, 0, 0, 2, 2, 0}, 0, {1, 4}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(fretWindowOf(each.frets, each.declared), each.expected) << testing::PrintToString(each.frets);
}

TEST(ChordShape, TheBusiestFingerMakesTheBarre) {
    const struct {
        std::vector<int> frets;
        std::vector<int> fingers;
        std::optional<Barre> expected;
    } cases[] = {
        {{1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}, Barre{1, 0, 5}},
        {{2, 4, 4, 4, 2, -1}, {1, 3, 3, 3, 1, 0}, Barre{4, 1, 3}},
        {{1, 1, 3, 3}, {1, 1, 3, 3}, Barre{3, 2, 3}},
        {{0, 1, 0, 2, 3, -1}, {0, 1, 0, 2, 3, 0}, std::nullopt},
        {{1, 1, 1, 1}, {}, std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(barreOf(each.frets, each.fingers), each.expected) << testing::PrintToString(each.frets);
}

} // namespace app
