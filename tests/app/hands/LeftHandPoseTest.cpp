/*
 * Checks the arithmetic that turns a chord into a left-hand pose, without an engine or a scene:
 * timing, wrist, spread, presses, cursors and placement steps. The chords list a fret for each
 * string, then a finger for each string, then in some cases a hand type. Finger 0 is the thumb,
 * finger -1 is none, and fret 0 is an open string.
 */
#include "app/hands/LeftHandPose.h"

#include "Chords.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace LeftHandPose;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::Pointwise;

TEST(LeftHandPose, AnimationTimesDoubleShortOnesAndCapBoth) {
    struct Case {
        float requested, fingers, wrist;
    };
    // A request of 0.2 is doubled and one of 0.3 is not, so the shorter request gives the fingers
    // the longer time, 0.4. The wrist stops at 0.3 and the fingers at 0.5.
    for (const Case& c : {Case{0.001f, 0.002f, 0.002f}, Case{0.1f, 0.2f, 0.2f}, Case{0.2f, 0.4f, 0.3f},
                          Case{0.3f, 0.3f, 0.3f}, Case{0.45f, 0.45f, 0.3f}, Case{0.8f, 0.5f, 0.3f}}) {
        const Times times = animTimes(c.requested);
        EXPECT_FLOAT_EQ(times.fingers, c.fingers) << c.requested;
        EXPECT_FLOAT_EQ(times.wrist, c.wrist) << c.requested;
    }
}

TEST(LeftHandPose, CoreFretAndPoseFollowTheFrettingFingers) {
    struct Case {
        const char* what;
        ChordInfor chord;
        float coreFret;
        int pose;
    };
    // The core fret is a mean over fingers, not strings: the F barre's index counts once, so (1 +
    // 2 + 3 + 3) / 4 = 2.25. A lone finger gives half its fret, 3 becoming 1.5. The pose is the
    // chord's hand type unless a thumb or a barre replaces it.
    const std::vector<Case> cases{
        {"one finger at fret 3", chordOf({0, 0, 3, 0, 0, 0}, {-1, -1, 2, -1, -1, -1}, 7), 1.5f, 7},
        {"fingers at 1, 2, 3", chordOf({0, 1, 0, 2, 3, -1}, {-1, 1, -1, 2, 3, -1}, 4), 2, 4},
        {"C", chordOf({0, 1, 0, 2, 3, -1}, {-1, 1, -1, 2, 3, -1}, 1), 2, 1},
        {"thumb at or below the core", chordOf({0, 1, 0, 0, 3, 1}, {-1, 1, -1, -1, 3, 0}, 9), 5.0f / 3, 22},
        {"thumb above the core", chordOf({0, 2, 0, 0, 0, 4}, {-1, 2, -1, -1, -1, 0}, 9), 3, 23},
        {"F barre, barre fret below the core", chordOf({1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}, 5), 2.25f, 24},
        {"partial barre above the core", chordOf({4, 4, 2, 3, 4, 4}, {4, 4, 2, 3, 4, 4}, 5), 3, 25},
        {"a 0 finger on an open string is nothing", chordOf({0, 2, 0}, {0, 1, -1}, 3), 1, 3},
    };
    for (const Case& c : cases) {
        const auto wrist = wristOf(c.chord);
        ASSERT_TRUE(wrist) << c.what;
        EXPECT_FLOAT_EQ(wrist->coreFret, c.coreFret) << c.what;
        EXPECT_EQ(wrist->pose, c.pose) << c.what;
    }
    // Here fingers are named just for strings without a fret to press, so there is no wrist to
    // place, as with an empty chord.
    EXPECT_FALSE(wristOf(chordOf({0, 0, -1, 0}, {0, -1, 1, 2})));
    EXPECT_FALSE(wristOf({}));
}

TEST(LeftHandPose, ThumbPoseTurnsOnTheThumbsFret) {
    // Core fret 2 in both: at or above the thumb's fret it is pose 22, below it 23, whatever the hand type.
    EXPECT_EQ(wristOf(chordOf({0, 0, 0, 0, 3, 1}, {-1, -1, -1, -1, 2, 0}, 5))->pose, 22);
    EXPECT_EQ(wristOf(chordOf({0, 0, 0, 0, 1, 3}, {-1, -1, -1, -1, 2, 0}, 5))->pose, 23);
    // The thumb is level with the core, (2 + 2) / 2 = 2, and the tie goes to pose 22.
    EXPECT_EQ(wristOf(chordOf({0, 0, 0, 0, 2, 2}, {-1, -1, -1, -1, 2, 0}, 5))->pose, 22);
}

TEST(LeftHandPose, SpreadOffsetsShareAFretAndLeanTowardsTheCore) {
    struct Case {
        const char* what;
        ChordInfor chord;
        std::vector<float> offsets;
    };
    // Two fingers in one fret split it in string order, 0.5 - 0.5 / 2 = 0.25 and 0.5 - 1.5 / 2 =
    // -0.25. A finger alone in its fret moves 0.2 towards the core: with a core of 2, fret 1 gets
    // 0.2 and fret 3 gets -0.2. A chord's only finger stays put, although its core fret is half
    // its own.
    const std::vector<Case> cases{
        {"two fingers in fret 2", chordOf({0, 2, 0, 2, -1, -1}, {-1, 1, -1, 2, -1, -1}), {0, 0.25f, 0, -0.25f, 0, 0}},
        {"frets 1 and 3", chordOf({1, 0, 3, 0}, {1, -1, 3, -1}), {0.2f, 0, -0.2f, 0}},
        {"one finger", chordOf({0, 0, 3, 0}, {-1, -1, 2, -1}), {0, 0, 0, 0}},
        {"a fret at the core stays", chordOf({1, 2, 3, 0}, {1, 2, 3, -1}), {0.2f, 0, -0.2f, 0}},
        {"a barre's strings all share its fret",
         chordOf({1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}),
         {0.2f, 0.2f, 0.2f, 0.5f - 0.5f / 2, 0.5f - 1.5f / 2, 0.2f}},
        {"a barre beside another finger in its fret keeps to its own slot",
         chordOf({3, 3, 3, 2, 3, -1}, {3, 3, 3, 1, 2, -1}),
         {0.25f, 0.25f, 0.25f, 0.2f, -0.25f, 0}},
    };
    for (const Case& c : cases) {
        const auto wrist = wristOf(c.chord);
        EXPECT_THAT(spreadOffsets(c.chord, wrist ? wrist->coreFret : 0), Pointwise(FloatEq(), c.offsets)) << c.what;
    }
}

TEST(LeftHandPose, ABarreFingerGoesToItsHighestStringAndCountsItsStrings) {
    // The result is indexed by finger. Finger 1 holds strings 0, 1 and 5, which gives string 5 and
    // a count of 3; the unused thumb has no press.
    const auto presses = pressesOf(chordOf({1, 1, 2, 3, 3, 1}, {1, 1, 2, 4, 3, 1}));
    ASSERT_TRUE(presses[1]);
    EXPECT_EQ(presses[1]->string, 5);
    EXPECT_EQ(presses[1]->pressCount, 3);
    EXPECT_EQ(presses[3]->string, 4);
    EXPECT_EQ(presses[3]->pressCount, 1);
    EXPECT_FALSE(presses[0]);
}

TEST(LeftHandPose, CursorsMarkEveryPressedStringAndRepeatABarresLaterOnes) {
    EXPECT_THAT(cursorStrings(chordOf({3, 3, 0, 0, 2, 3}, {3, 2, -1, -1, 1, 4})), ElementsAre(0, 1, 4, 5));
    // String 1 is the second string under finger 1, so it comes twice, while string 0, the barre's
    // first, comes once.
    EXPECT_THAT(cursorStrings(chordOf({1, 1, 2, 0}, {1, 1, 2, -1})), ElementsAre(0, 1, 1, 2));
}

TEST(LeftHandPose, TimedPlacementAddsTheSmallestFingerAStep) {
    const ChordInfor chord = chordOf({1, 1, 2, 3, 0, -1}, {1, 1, 2, 3, -1, -1}, 6);
    const auto steps = placementSteps(chord);
    ASSERT_EQ(steps.size(), 4u);
    // Step 0 has the fretted strings open and keeps the unplayed one at -1. Finger 1 then brings
    // both its strings in one step, so three fingers make four steps.
    const std::vector<std::vector<int8_t>> frets{
        {0, 0, 0, 0, 0, -1}, {1, 1, 0, 0, 0, -1}, {1, 1, 2, 0, 0, -1}, {1, 1, 2, 3, 0, -1}};
    for (int step = 0; step < 4; ++step) {
        EXPECT_THAT(steps[step].fretArr, ElementsAreArray(frets[step])) << step;
        EXPECT_EQ(steps[step].handType, 6);
    }
    // Fingers still to come are -1, not just their frets 0.
    EXPECT_THAT(steps[1].fingerArr, ElementsAre(1, 1, -1, -1, -1, -1));
}

TEST(LeftHandPose, TimedPlacementSpendsAStepOnAThumbOfAnOpenStringAndNoneOnNoFingers) {
    // The starting step, the thumb and finger 1 make three, though the thumb changes no fret.
    EXPECT_EQ(placementSteps(chordOf({0, 2, 0}, {0, 1, 0})).size(), 3u);
    EXPECT_TRUE(placementSteps(chordOf({0, 0, 0}, {-1, -1, -1})).empty());
}

} // namespace
} // namespace app
