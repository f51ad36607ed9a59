/*
 * Runs the hand solver on an artificial neck, without an engine scene, and compares fingers, arm
 * and chosen rules with values worked out by hand. A rig bundles the neck, its grid and the memory
 * that solves leave behind, so consecutive solves on one rig influence each other, and a test that
 * wants a clean start makes a new rig. Tables number frets from 1, with 0 for an open string,
 * while solved finger poses number them from 0. The last test feeds the solver with the shapes of
 * the chord book for both instruments.
 */
#include "app/handsolver/HandSolver.h"

#include "platform/score/chords/ChordBook.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using Outcome = HandSolve::Outcome;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// A straight neck: fret rows run along -x, strings along +z. It counts every look-up outside the grid.
struct FakeNeck {
    int strings = 6;
    // Mutable because the look-up counts through a const neck.
    mutable int outside = 0;
    // Takes the points of fret 1 away. The look-up reads it at call time, so a test can set it
    // after the grid was made.
    bool hole = false;
    HandGrid grid() const {
        HandGrid neck;
        // The look-up keeps a pointer to this neck, so the neck must outlive the grid and stay at
        // its address; a copied rig would go on reading the neck of the first.
        neck.point = [this](int fret, int string) -> std::optional<Vec3> {
            // The range check comes before the hole, so a missing point inside the grid is not
            // counted as a look-up outside it.
            if (fret < 0 || fret > 17 || string < 0 || string >= strings) {
                ++outside;
                return std::nullopt;
            }
            if (hole && fret == 1)
                return std::nullopt;
            return at(fret, string);
        };
        return neck;
    }
    // Fret 5 on string 5 lies at (-0.15, 0, 0.05).
    static Vec3 at(int fret, int string) { return {-0.03f * float(fret), 0, 0.01f * float(string)}; }
};

/// A table written string 0 first: "fret:finger" or "-" for an open string.
ChordTable table(std::initializer_list<std::array<int, 2>> rows) {
    return ChordTable(rows);
}

// Finger 0 is the thumb, so a string that nobody presses needs -1.
constexpr std::array<int, 2> open{0, -1};

// One instrument with its neck and the memory that carries finger poses from one solve to the
// next.
struct Rig {
    GuitaType type = GuitaType::Guita;
    RigPolicy policy = leftHandPolicy;
    FakeNeck neck;
    HandGrid grid;
    HandMemory memory;

    explicit Rig(GuitaType instrument = GuitaType::Guita, RigPolicy rigPolicy = leftHandPolicy)
        : type(instrument), policy(rigPolicy) {
        neck.strings = stringCountOf(type);
        grid = neck.grid();
    }
    HandSolve solve(const ChordTable& chord, std::vector<int> lift = {}, int special = 0) {
        // The parameters are those of the left hand whatever the policy, so a rig with another
        // policy differs in its rules alone.
        return solveHand(leftHandParams(type), type, policy, &grid, chord, lift, special, memory);
    }
    // Reads the pose kept in memory, which can differ from what the solve read out of the table.
    const FingerPose& finger(int k) const { return memory.fingers[size_t(k)]; }
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(HandSolver, ABarreKeepsEveryStringOfTheIndexFinger) {
    Rig rig;
    const HandSolve solve = rig.solve(table({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}));
    ASSERT_TRUE(solve.result);
    // A finger's strings are packed as decimal digits. A leading 0 would be lost in an int, so
    // string 0 appears as the 6 in front of 1 to 5.
    EXPECT_EQ(rig.finger(1)._chord, 612345);
    EXPECT_EQ(solve.read[1]._chord, 612345);
    EXPECT_TRUE(solve._hasPressureFinger);
    EXPECT_EQ(solve._pressureMaxChordNum, 5);
    EXPECT_EQ(solve._maxChord, 5);
    EXPECT_EQ(solve._minChord, 0);
    // The barre lies at fret 0 in the solver's count and no other finger presses, yet the span is
    // 3, because the free fingers are given the frets after it.
    EXPECT_EQ(solve.fretSpan, 3);
    EXPECT_THAT(solve.rules, ElementsAre("G1"));
    EXPECT_EQ(solve._maxFret, 2);
    expectNear(solve.armAngles, guitaParams.artificeStartRot);
    EXPECT_EQ(solve.motion, HandMotion::Plain);
}

TEST(HandSolver, SeveralStringsOnAnotherFingerAreReducedToTheLast) {
    Rig rig;
    // The middle finger is asked to hold strings 3 and 4. The solve still reports 34 as read, but
    // the pose in memory keeps just string 4.
    const HandSolve solve = rig.solve(table({open, open, {2, 3}, {2, 2}, {2, 2}, open}));
    ASSERT_TRUE(solve.result);
    EXPECT_TRUE(solve.reduced);
    EXPECT_FALSE(solve._hasPressureFinger);
    EXPECT_EQ(rig.finger(2)._chord, 4);
    EXPECT_EQ(solve.read[2]._chord, 34);
    EXPECT_EQ(solve._pressureMaxChordNum, 6);
}

TEST(HandSolver, AnIndexFingerAloneLendsItsFretToTheOthers) {
    Rig rig;
    const HandSolve solve = rig.solve(table({open, open, {3, 1}, open, open, open}));
    ASSERT_TRUE(solve.result);
    // Table fret 3 is fret 2 to the solver, and the free fingers take the following ones: 3, 4 and
    // 5. The span is 5 - 2 = 3.
    EXPECT_EQ(rig.finger(2)._fret, 3);
    EXPECT_EQ(rig.finger(3)._fret, 4);
    EXPECT_EQ(rig.finger(4)._fret, 5);
    EXPECT_EQ(solve.fretSpan, 3);
    EXPECT_TRUE(solve.rules.empty());
    // The arm aims at the middle between the little finger's fret 5 and the index finger's fret 2
    // on string 5, which is (-0.105, 0, 0.05) before the two offsets are added.
    const Vec3 expected = 0.5f * (FakeNeck::at(5, 5) + FakeNeck::at(2, 5)) + guitaParams.artificeAndGuitaDisDamping +
                          guitaParams.PressureFingerDisDamping[0];
    expectNear(solve.artificeTargetPosition, expected);
}

TEST(HandSolver, TwoFingersOnOneFretMoveApart) {
    Rig rig;
    const HandSolve solve = rig.solve(table({open, open, {2, 2}, {2, 1}, open, open}));
    ASSERT_TRUE(solve.result);
    EXPECT_TRUE(solve.twoFingerInOneFret);
    EXPECT_EQ(solve.twoFingerInOneFretType, 1);
    // The two fingers share solver fret 1 on neighbouring strings. One gets the push added and the
    // other subtracted, so the gap between them changes by twice the push.
    const Vec3 push = guitaParams.doubleFingerInSimPinDamping * guitaParams.twoFingerInOneFretMultiple;
    expectNear(rig.finger(2).fingerPos, FakeNeck::at(1, 2) + push);
    expectNear(rig.finger(1).fingerPos, FakeNeck::at(1, 3) - push);
    EXPECT_THAT(solve.diagnostics, testing::Contains("222"));
}

// No layout places the fingers that press nothing between two fingers more than four frets apart; they hover over
// the frets and strings they were given, rather than stay where the last chord, or nothing, left them.
TEST(HandSolver, AFingerNoRulePlacesHoversOverItsOwnFret) {
    // The index finger is at solver fret 0 and the little finger at 5 or 8, so both spans exceed
    // the 4 frets the layouts cover.
    for (const int top : {6, 9}) {
        Rig rig;
        // A chord far up the neck first, whose places the fingers could otherwise keep.
        ASSERT_TRUE(rig.solve(table({open, open, {14, 2}, {14, 1}, open, open})).result);
        const HandSolve solve = rig.solve(table({{1, 1}, open, open, open, open, {top, 4}}));
        ASSERT_TRUE(solve.result) << top;
        EXPECT_GT(solve.fretSpan, 4) << top;
        for (const int k : {2, 3}) {
            // The fingers count as pressing nothing, yet they still carry a fret and a string, and
            // the expected place is worked out from those.
            EXPECT_TRUE(rig.finger(k).isNull) << top;
            expectNear(rig.finger(k).fingerPos,
                       FakeNeck::at(rig.finger(k)._fret, rig.finger(k)._chord) + guitaParams.raisingHandDamping);
        }
    }
}

TEST(HandSolver, TheLiftListIsReadPerPosition) {
    const ChordTable chord = table({open, open, {1, 1}, open, open, {2, 0}});
    Rig plain;
    plain.solve(chord);
    Rig none;
    // A 5 in the first place matches no finger there, so the result must equal that of a solve
    // without a list.
    none.solve(chord, {5});
    for (int k = 0; k < 5; ++k)
        expectNear(none.finger(k).fingerPos, plain.finger(k).fingerPos);

    Rig lifted;
    // The place in the list names the finger: two zeros raise the thumb and the index finger, not
    // the thumb twice. The middle finger, beyond the end of the list, stays as it was.
    lifted.solve(chord, {0, 0});
    const HandGrid& grid = lifted.grid;
    // The thumb's table fret 2 is solver fret 1. Its lift follows the grid's own forward and up
    // axes, which this neck leaves at their defaults, while the index finger's lift comes from the
    // parameters and a fixed shift.
    expectNear(lifted.finger(0).fingerPos, FakeNeck::at(1, 5) + 0.008f * grid.forward + 0.015f * grid.up);
    expectNear(lifted.finger(1).fingerPos, FakeNeck::at(0, 2) + guitaParams.raisingHandDamping + Vec3{-0.025f, 0, 0});
    expectNear(lifted.finger(2).fingerPos, plain.finger(2).fingerPos);
}

TEST(HandSolver, OpenChordsLiftTheFingersOnceAfterAChord) {
    Rig rig;
    const ChordTable allOpen = table({open, open, open, open, open, open});
    HandSolve first = rig.solve(allOpen);
    EXPECT_FALSE(first.result);
    // Nothing has been solved on this rig, so there is no pose to lift the fingers from.
    EXPECT_EQ(first.outcome, Outcome::NothingSolvedYet);

    rig.solve(table({open, {1, 1}, {2, 2}, open, open, open}));
    // A copy, because the next solve overwrites the poses in memory.
    const std::array<FingerPose, 5> chord = rig.memory.fingers;
    HandSolve lift = rig.solve(allOpen);
    EXPECT_TRUE(lift.result);
    EXPECT_EQ(lift.outcome, Outcome::OpenedUp);
    EXPECT_EQ(lift.motion, HandMotion::Plain);
    // The thumb keeps its place; the four other fingers rise.
    expectNear(rig.finger(0).fingerPos, chord[0].fingerPos);
    for (int k = 1; k < 5; ++k)
        expectNear(rig.finger(k).fingerPos, chord[size_t(k)].fingerPos + guitaParams.raisingHandDamping);

    const std::array<FingerPose, 5> lifted = rig.memory.fingers;
    HandSolve again = rig.solve(allOpen);
    EXPECT_TRUE(again.result);
    // A second open chord still counts as a result but must not add the lift again, or the hand
    // would climb with each repeat.
    EXPECT_EQ(again.outcome, Outcome::StillOpen);
    for (int k = 0; k < 5; ++k)
        expectNear(rig.finger(k).fingerPos, lifted[size_t(k)].fingerPos);
}

TEST(HandSolver, ChordsThatCannotBeSolvedMoveNothing) {
    Rig rig;
    rig.solve(table({open, {1, 1}, {2, 2}, open, open, open}));
    const std::array<FingerPose, 5> before = rig.memory.fingers;

    // A thumb on its own has no other finger to take a fret from. The solve fails and must leave
    // the poses of the chord before it untouched.
    HandSolve thumb = rig.solve(table({open, open, open, open, open, {3, 0}}));
    EXPECT_FALSE(thumb.result);
    EXPECT_EQ(thumb.outcome, Outcome::NoNeighbour);
    EXPECT_EQ(thumb.motion, HandMotion::None);
    for (int k = 0; k < 5; ++k)
        expectNear(rig.finger(k).fingerPos, before[size_t(k)].fingerPos);

    // Called directly, because the rig's own helper passes its grid each time.
    HandSolve noGrid = solveHand(guitaParams, GuitaType::Guita, leftHandPolicy, nullptr,
                                 table({open, {1, 1}, open, open, open, open}), {}, 0, rig.memory);
    EXPECT_FALSE(noGrid.result);
    EXPECT_EQ(noGrid.outcome, Outcome::NoGrid);

    rig.neck.hole = true;
    // Table fret 2 is solver fret 1, the one whose points have just been taken away.
    HandSolve hole = rig.solve(table({open, {2, 1}, open, open, open, open}));
    EXPECT_FALSE(hole.result);
    EXPECT_EQ(hole.outcome, Outcome::GridHole);
    // Checks the poses after both failures, the missing grid and the hole.
    for (int k = 0; k < 5; ++k)
        expectNear(rig.finger(k).fingerPos, before[size_t(k)].fingerPos);
}

TEST(HandSolver, TheHandTestRigIgnoresTheThumb) {
    Rig rig(GuitaType::Guita, handTestPolicy);
    HandSolve thumb = rig.solve(table({open, open, open, open, open, {3, 0}}));
    // With the thumb's row ignored the table looks fully open, so the outcome is the one for an
    // empty memory and not the missing neighbour of the left hand policy.
    EXPECT_EQ(thumb.outcome, Outcome::NothingSolvedYet);
    HandSolve chord = rig.solve(table({{1, 1}, open, open, open, open, {3, 0}}));
    ASSERT_TRUE(chord.result);
    EXPECT_TRUE(chord.read[0].isNull);
    // String 0 counts towards the range here, so the unpressed fingers hover over it.
    EXPECT_EQ(chord._minChord, 0);
    EXPECT_EQ(rig.finger(2)._chord, 0);
}

TEST(HandSolver, LookUpsStayOnTheGrid) {
    // Only string 0 pressed leaves the string range unset; a ring finger at the first fret puts the index finger two
    // frets below the nut; a barre high up is widened past the last fret.
    const ChordTable chords[] = {
        table({{1, 1}, open, open, open, open, open}),
        table({open, open, {1, 3}, open, open, open}),
        table({{17, 1}, {17, 1}, {17, 1}, {17, 1}, {18, 4}, {17, 1}}),
        table({{0, 7}, {2, -3}, {1, 1}, open, open, open}),
    };
    for (const ChordTable& chord : chords) {
        // A new rig for each table, so the count of outside look-ups starts at 0 and no earlier
        // pose can hide a finger that was not placed.
        Rig rig;
        // The full lift list sends the five fingers through the lifting code as well. The last
        // table also names fingers 7 and -3, which no hand has; the solve must get by with the
        // index finger.
        const HandSolve solve = rig.solve(chord, {0, 1, 2, 3, 4});
        EXPECT_TRUE(solve.result);
        EXPECT_EQ(rig.neck.outside, 0);
        for (const FingerPose& finger : rig.memory.fingers) {
            EXPECT_TRUE(base::isFinite(finger.fingerPos));
            EXPECT_TRUE(base::isFinite(finger.fingerRot));
        }
    }
}

TEST(HandSolver, RangeRulesFollowTheLayout) {
    // A chord with the layout rule it should trigger and the highest fret that rule leaves behind.
    struct Case {
        GuitaType type;
        ChordTable chord;
        std::vector<std::string> rules;
        // This follows from the rule rather than from the pressed frets: for G2 the highest
        // pressed solver fret is 3 and 4 is expected, for G10 it is 1 and 0 is expected.
        int maxFret;
    };
    const Case cases[] = {
        {GuitaType::Guita, table({open, {1, 1}, open, {4, 4}, open, open}), {"G2"}, 4},
        {GuitaType::Guita, table({open, {1, 1}, open, {2, 2}, {2, 4}, open}), {"G4"}, 3},
        {GuitaType::Guita, table({open, {1, 1}, {2, 2}, {2, 3}, {2, 4}, open}), {"G22"}, 1},
        {GuitaType::Guita, table({open, open, {2, 4}, {2, 3}, {2, 2}, {1, 1}}), {"G11"}, 1},
        {GuitaType::Guita, table({open, {2, 4}, {1, 3}, {2, 2}, {1, 1}, open}), {"G10"}, 0},
        {GuitaType::Guita, table({{1, 1}, {1, 1}, {1, 1}, {4, 4}, {1, 1}, {1, 1}}), {"G1"}, 2},
        {GuitaType::Ukulele, table({{1, 1}, {1, 1}, {1, 1}, {1, 1}}), {"U8"}, 2},
        {GuitaType::Ukulele, table({{1, 1}, {1, 1}, {1, 1}, {3, 4}}), {"U6"}, 1},
        {GuitaType::Ukulele, table({{1, 1}, {1, 1}, {1, 2}, {1, 4}}), {"U1"}, 3},
    };
    for (const Case& c : cases) {
        Rig rig(c.type);
        const HandSolve solve = rig.solve(c.chord);
        ASSERT_TRUE(solve.result);
        EXPECT_THAT(solve.rules, ElementsAreArray(c.rules)) << c.rules[0];
        EXPECT_EQ(solve._maxFret, c.maxFret) << c.rules[0];
    }
}

TEST(HandSolver, TheArmFollowsTheFingersStrings) {
    Rig rig;
    // C: ring on string 4 at fret 3, middle on 3 at fret 2, index on 1 at fret 1.
    const HandSolve solve = rig.solve(table({open, {1, 1}, open, {2, 2}, {3, 3}, open}));
    ASSERT_TRUE(solve.result);
    // The little finger presses nothing in this chord, so its string is whatever the solver lent
    // it; reading the strings back keeps the formulas below independent of that choice.
    const float s1 = float(rig.finger(1)._chord), s2 = float(rig.finger(2)._chord);
    const float s3 = float(rig.finger(3)._chord), s4 = float(rig.finger(4)._chord);
    const Vec2 x = guitaParams.artificeXAngleRange, y = guitaParams.artificeYAngleRange;
    const Vec2 z = guitaParams.artificeZAngleRange;
    // The little finger's string picks a point in the range: string 3 would land halfway, as 3 / 6
    // = 0.5.
    EXPECT_NEAR(solve.armAngles.x, x[0] + s4 / 6 * (x[1] - x[0]), 1e-3f);
    // Ring and little finger pull one way, middle and index the other. With strings 1, 3 and 4 for
    // fingers 1 to 3 the weighted sum is 0.21 * s4 - 1.1, divided by 6.
    EXPECT_NEAR(solve.armAngles.y, y[0] + (y[1] - y[0]) * (0.3f * (0.7f * s4 + s3) - 0.6f * s2 - 0.5f * s1) / 6, 1e-3f);
    // Here the four weights add up in one direction: 1.3 + 0.1 * s4 for this chord, again divided
    // by 6.
    EXPECT_NEAR(solve.armAngles.z, z[0] + (z[1] - z[0]) * (0.2f * s1 + 0.1f * s2 + 0.2f * (0.5f * s4 + s3)) / 6, 1e-3f);
    EXPECT_LT(base::angleBetween(solve.artificePressureRotation,
                                 base::fromEulerAngles(guitaParams.PressureFingerAngleList[0])),
              0.01f);
}

TEST(HandSolver, TheLastDigitOfTheSituationPicksTheTechnique) {
    struct Case {
        int special;
        HandMotion motion;
        int amount;
    };
    // 21 splits into the amount 2 and the digit 1. A negative number keeps its sign in the amount,
    // and its digit is read without it, so -25 gives -2 and 5. A digit with no technique still
    // reports its amount, as -23 shows.
    for (const Case& c :
         {Case{0, HandMotion::Plain, 0}, Case{21, HandMotion::Paddle, 2}, Case{-25, HandMotion::Pizzicato, -2},
          Case{-23, HandMotion::None, -2}, Case{3, HandMotion::None, 0}}) {
        Rig rig;
        const HandSolve solve = rig.solve(table({open, {1, 1}, open, open, open, open}), {}, c.special);
        EXPECT_EQ(solve.motion, c.motion) << c.special;
        EXPECT_EQ(solve.amount, c.amount) << c.special;
    }
}

TEST(HandSolver, TheHandTestSetDiffersOnlyWhereItSays) {
    const HandParams guitar = handTestParams(GuitaType::Guita);
    expectNear(guitar.doubleFingerInSimPinDamping, {0.015f, -0.005f, -0.002f});
    expectNear(guitar.thumbAndGuitaDisDamping, {0.02f, 0.02f, 0.02f});
    expectNear(guitar.raisingHandDamping, {0, 0, 0.02f});
    expectNear(guitar.fingerTipRotates[2], {10, 10, 0});
    expectNear(guitar.artificeAndGuitaDisDamping, guitaParams.artificeAndGuitaDisDamping);
    // The ukulele takes over the changed lift but keeps its own thumb offset and fingertip
    // rotation.
    const HandParams ukulele = handTestParams(GuitaType::Ukulele);
    expectNear(ukulele.raisingHandDamping, {0, 0, 0.02f});
    expectNear(ukulele.thumbAndGuitaDisDamping, ukuleleParams.thumbAndGuitaDisDamping);
    expectNear(ukulele.fingerTipRotates[2], ukuleleParams.fingerTipRotates[2]);
}

/// The book's shape turned into a table: the book writes the lowest string first, the rig the thumb's string last.
ChordTable tableOf(const platform::score::chords::Shape& shape) {
    ChordTable rows(shape.frets.size());
    // The order is reversed: on six strings the first entry of the shape lands in row 5 and the
    // last in row 0. A negative fret becomes 0, because the table has no other way to write a
    // string that is not pressed.
    for (size_t i = 0; i < shape.frets.size(); ++i)
        rows[shape.frets.size() - 1 - i] = {std::max(shape.frets[i], 0), shape.fingers[i]};
    return rows;
}

TEST(HandSolver, SolvesEveryShapeOfTheChordBook) {
    using namespace platform::score::chords;
    const std::vector<int> tunings[] = {{40, 45, 50, 55, 59, 64}, {67, 60, 64, 69}};
    for (const std::vector<int>& tuning : tunings) {
        // The number of strings decides both the kind of book and the kind of rig.
        const bool isGuitar = tuning.size() == 6;
        const ChordBook book(tuning, isGuitar);
        for (const char* root : {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"}) {
            for (const char* quality : {"", "m", "7", "m7", "maj7", "sus2", "sus4", "6", "m6", "dim", "dim7", "m7b5",
                                        "aug", "add9", "9", "7sus4", "5"}) {
                const std::string name = std::string(root) + quality;
                const std::optional<Frets> frets = book.usualShape(*ChordName::parse(name));
                // The book may have no shape for a name; such chords are passed over.
                if (!frets)
                    continue;
                // A new rig per chord matters here: with a pose left in memory an all-open shape
                // would be lifted from it and report another outcome than the one allowed below.
                Rig rig(isGuitar ? GuitaType::Guita : GuitaType::Ukulele);
                const HandSolve solve = rig.solve(tableOf(fingered(*frets)), {0, 1, 2, 3, 4});
                // An all-open shape (the ukulele's Am7) is no chord to the solver, and the thumb alone finds no fret.
                const bool unsolvable =
                    solve.outcome == Outcome::NothingSolvedYet || solve.outcome == Outcome::NoNeighbour;
                EXPECT_TRUE(solve.result || unsolvable) << name;
                // Holds for the unsolvable shapes too: giving up is no excuse for leaving the
                // grid.
                EXPECT_EQ(rig.neck.outside, 0) << name;
                for (const FingerPose& finger : rig.memory.fingers) {
                    EXPECT_TRUE(base::isFinite(finger.fingerPos)) << name;
                    EXPECT_TRUE(base::isFinite(finger.fingerRot)) << name;
                }
            }
        }
    }
}

} // namespace
} // namespace app
