/*
 * Checks which beats, measures and chords are laid out around a seek position. The index functions
 * find the item at that position and then hold the start back so that a full window still fits
 * before the end.
 */
#include "app/game/NodeWindow.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Beat i starts at i, so a position reads directly as a beat number.
List<float> starts(int count) {
    List<float> offsets = List<float>::ofSize(count);
    for (int i = 0; i < count; ++i)
        offsets[i] = i;
    return offsets;
}

TEST(NodeWindowTest, TheBeatWindowStartsOneBeatBeforeTheSeekAndNeverRunsPastTheEnd) {
    const List<float> beats = starts(100);
    // The window is 80 beats, so 100 beats allow a start of 20 at most. 2.5 lies in beat 2 and
    // gives 1; 50 would give 49 and is held at 20.
    const std::vector<std::pair<float, int>> cases = {{0, 0},      {0.9f, 0}, {1, 0},   {2, 1},   {2.5f, 1},
                                                      {19.5f, 18}, {20, 19},  {21, 20}, {50, 20}, {-3, 0}};
    for (const auto& [x, first] : cases)
        EXPECT_EQ(NodeWindow::firstBeatIndex(beats, x), first) << x;
    // A track no longer than the window always starts at its first beat.
    EXPECT_EQ(NodeWindow::firstBeatIndex(starts(80), 60), 0);
    EXPECT_EQ(NodeWindow::firstBeatIndex(starts(81), 60), 1);
}

TEST(NodeWindowTest, MeasureAndChordWindowsStartAtTheOneThatHoldsTheSeek) {
    List<MeasureRender> measures = List<MeasureRender>::ofSize(15);
    List<ChordRender> chords = List<ChordRender>::ofSize(25);
    for (int i = 0; i < 25; ++i) {
        if (i < 15)
            measures[i].measureOffsetWidth = 4.0f * i;
        chords[i].chordOffsetWidth = 2.0f * i;
    }
    // The windows are 10 measures and 20 chords, so both starts stop at 5. At 17 the measure is 4,
    // while chord 8 is already held at 5.
    const std::vector<std::tuple<float, int, int>> cases = {{0, 0, 0},     {3.9f, 0, 1}, {4, 1, 2},  {17, 4, 5},
                                                            {19.9f, 4, 5}, {20, 5, 5},   {400, 5, 5}};
    for (const auto& [x, measure, chord] : cases) {
        EXPECT_EQ(NodeWindow::firstMeasureIndex(measures, x), measure) << x;
        EXPECT_EQ(NodeWindow::firstChordIndex(chords, x), chord) << x;
    }
    EXPECT_EQ(NodeWindow::firstChordIndex(List<ChordRender>::ofSize(20), 100), 0);
    EXPECT_EQ(NodeWindow::firstMeasureIndex(List<MeasureRender>{}, 5), 0);
}

TEST(NodeWindowTest, TheWindowEdgeTrailsTheSeekByTenOnceThereIsRoom) {
    EXPECT_EQ(NodeWindow::beatPrefabRootPosX(9.9f), 0);
    EXPECT_EQ(NodeWindow::beatPrefabRootPosX(10), 0);
    EXPECT_EQ(NodeWindow::beatPrefabRootPosX(25), 15);
    EXPECT_EQ(NodeWindow::beatAt(starts(5), 2.5f, -1), 2);
    // The last beat has no later start to bound it, so the third argument comes back instead.
    EXPECT_EQ(NodeWindow::beatAt(starts(5), 4.5f, 7), 7);
}

} // namespace
} // namespace app
