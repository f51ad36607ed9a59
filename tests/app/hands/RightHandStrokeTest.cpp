/*
 * Checks how a pair of string numbers and a signal type become a timed stroke plan, and how a
 * running stroke turns its progress into the strings it crosses. Planning reads and updates a
 * StrokeState passed by reference, so consecutive calls on one state form a sequence and their
 * order matters. StringSweep also remembers what it has passed between calls, so its progress
 * values are fed in rising order.
 */
#include "app/hands/RightHandStroke.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using enum SignalType;
using Kind = StrokePlan::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// Last argument of planStroke, half a unit here; the expected stroke times below are fractions of
// it.
constexpr float s = 0.5f;

// Dereferences the optional result unchecked, so it must not be given an empty string list, for
// which planStroke returns no plan.
StrokePlan plan(std::vector<int> strings, SignalType signal, StrokeState& state, GuitaType type = GuitaType::Guita) {
    return *planStroke(std::move(strings), signal, state, type, stringCountOf(type), s);
}

TEST(RightHandStroke, ADownStrumPlaysOverItsSpanOfTheStrings) {
    StrokeState state;
    const StrokePlan down = plan({5, 0}, e2_Sweep, state);
    EXPECT_EQ(down.kind, Kind::Stroke);
    EXPECT_FALSE(down.isUpElastic);
    // The list runs from 5 to 0, but the range is stored low to high; the direction is kept in
    // isUpElastic.
    EXPECT_EQ(down.stringIndexRange, (std::array<int, 2>{0, 5}));
    EXPECT_EQ(down.prepare, (KeyframeRef{2, 0}));
    EXPECT_EQ(down.play, (KeyframeRef{2, 1}));
    EXPECT_FLOAT_EQ(down.prepareTime, s * 0.4f);
    // The play time shrinks with the span: five string steps on six strings give 5/6 * 0.1 * 0.5,
    // about 0.042.
    EXPECT_FLOAT_EQ(down.playTime, 5.0f / 6 * 0.1f * s);
    EXPECT_FALSE(down.start);
    EXPECT_EQ(state.lastSignalType, e2_Sweep);
}

TEST(RightHandStroke, EachKindHasItsTimes) {
    struct Case {
        SignalType signal;
        float prepare, play;
    };
    for (const Case& c : {Case{e1_Arp, 0.35f, 0.35f}, Case{e4_Cutting, 0.4f, 0.1f}, Case{e5_Muting, 0.4f, 0.1f},
                          Case{e3_NullSweep, 0.4f, 0.1f}, Case{e6_BeatTone, 0.05f, 0.4f}}) {
        StrokeState state;
        const StrokePlan up = plan({0, 3}, c.signal, state, GuitaType::Ukulele);
        EXPECT_TRUE(up.isUpElastic);
        // Unlike the play time, the prepare time does not depend on how many strings are crossed.
        EXPECT_FLOAT_EQ(up.prepareTime, s * c.prepare) << static_cast<int>(c.signal);
        // On four strings, 0 to 3 is three steps, so the first case plays for 3/4 * 0.35 * 0.5,
        // about 0.131.
        EXPECT_FLOAT_EQ(up.playTime, 3.0f / 4 * c.play * s) << static_cast<int>(c.signal);
    }
}

TEST(RightHandStroke, AnEmptyStrumOnStringZeroRestsAndTheNextUpStrokeStartsFromRest) {
    StrokeState state;
    const StrokePlan rest = plan({0, 0}, e3_NullSweep, state);
    EXPECT_EQ(rest.kind, Kind::Rest);
    EXPECT_FLOAT_EQ(rest.restTime, 0.3f);
    EXPECT_FALSE(rest.stringIsShock);
    EXPECT_TRUE(state.lastIsDefGesture);
    // The state does not keep e3_NullSweep as its last signal after a rest.
    EXPECT_EQ(state.lastSignalType, e0_Single);

    // The first stroke after the rest gets a start keyframe and clears the flag, so the next one
    // on the same state has none.
    EXPECT_EQ(plan({0, 5}, e2_Sweep, state).start, (KeyframeRef{0, 2}));
    EXPECT_FALSE(state.lastIsDefGesture);
    EXPECT_FALSE(plan({5, 0}, e2_Sweep, state).start);
}

TEST(RightHandStroke, StartKeyframesAfterRest) {
    struct Case {
        std::vector<int> strings;
        SignalType signal;
        KeyframeRef start;
    };
    // For the first two cases the start keyframe goes with the direction; the cutting case runs
    // down and the muting one up, yet both expect {0, 3}.
    for (const Case& c :
         {Case{{5, 0}, e2_Sweep, {0, 1}}, Case{{0, 5}, e1_Arp, {0, 2}}, Case{{5, 0}, e4_Cutting, {0, 3}},
          Case{{0, 5}, e5_Muting, {0, 3}}, Case{{5, 0}, e6_BeatTone, {6, 0}}}) {
        StrokeState state{e0_Single, true};
        EXPECT_EQ(plan(c.strings, c.signal, state).start, c.start) << static_cast<int>(c.signal);
    }
    // With the rest flag off, a beat tone that follows a sweep still gets a start, the same
    // keyframe it plays to.
    StrokeState state{e2_Sweep, false};
    const StrokePlan slap = plan({5, 0}, e6_BeatTone, state);
    EXPECT_EQ(slap.start, (KeyframeRef{6, 0}));
    EXPECT_EQ(slap.prepare, (KeyframeRef{6, 1}));
    EXPECT_EQ(slap.play, (KeyframeRef{6, 0}));
}

TEST(RightHandStroke, APluckGoesToRestFirstOnlyAfterAnotherKind) {
    StrokeState state;
    // A fresh state counts as another kind, so this pluck rests for 0.2 first, while the second
    // pluck on the same state does not.
    const StrokePlan first = plan({4, 2}, e0_Single, state);
    EXPECT_EQ(first.kind, Kind::Pluck);
    EXPECT_FLOAT_EQ(first.restTime, s * 0.4f);
    EXPECT_THAT(first.strings, ElementsAre(4, 2));
    EXPECT_FLOAT_EQ(plan({1}, e0_Single, state).restTime, 0);
    // The finger number falls as the string number rises and stops at 0, so string 5 gives 0 and
    // not -2.
    EXPECT_EQ(std::vector<int>({pluckFinger(0), pluckFinger(1), pluckFinger(2), pluckFinger(3), pluckFinger(5)}),
              std::vector<int>({3, 2, 1, 0, 0}));
}

TEST(RightHandStroke, AStrokePastTheLastStringStopsAtIt) {
    StrokeState state;
    EXPECT_EQ(plan({0, 6}, e2_Sweep, state).stringIndexRange, (std::array<int, 2>{0, 5}));
    // String 9 is cut to the ukulele's last index, 3, and the ends are then in ascending order.
    EXPECT_EQ(plan({9, 1}, e2_Sweep, state, GuitaType::Ukulele).stringIndexRange, (std::array<int, 2>{1, 3}));
}

TEST(RightHandStroke, AnEmptyListPlaysNothingAndAnUnknownKindOnlyStops) {
    StrokeState state;
    // Calls planStroke directly because the helper above would dereference the missing plan.
    EXPECT_FALSE(planStroke({}, e2_Sweep, state, GuitaType::Guita, 6, s));
    // An unknown signal still yields a plan, of kind Nothing, in contrast to the empty list.
    EXPECT_EQ(plan({5, 0}, static_cast<SignalType>(9), state).kind, Kind::Nothing);
}

TEST(StringSweep, ADownStrokeReachesTheStringsFromTheLastDown) {
    StringSweep sweep(6);
    const std::array<int, 2> range{0, 5};
    EXPECT_THAT(sweep.advance(0, false, range, false, true), ElementsAre(5));
    EXPECT_THAT(sweep.advance(0.45f, false, range, false, true), ElementsAre(3, 4)); // x 2.75: 3, and 4 behind it
    // Position 5 - 5 * 0.5 = 2.5 has not reached string 2, and a string already returned is not
    // returned again.
    EXPECT_THAT(sweep.advance(0.5f, false, range, false, true), IsEmpty());
    EXPECT_THAT(sweep.advance(1, true, range, false, true), ElementsAre(0, 1, 2));
}

TEST(StringSweep, StringsOutsideTheRangeOrOfASilentStrokeAreMarkedButStayStill) {
    StringSweep sweep(6);
    EXPECT_THAT(sweep.advance(1, false, {0, 2}, true, true), ElementsAre(0, 1, 2));
    StringSweep silent(6);
    // Position 0.6 * 5 = 3 passes strings 0 to 3 without sounding them; they stay marked, so the
    // sounding call after it returns just 4 and 5.
    EXPECT_THAT(silent.advance(0.6f, false, {0, 5}, true, false), IsEmpty());
    EXPECT_THAT(silent.advance(1, true, {0, 5}, true, true), ElementsAre(4, 5));
}

} // namespace
} // namespace app
