/*
 * Checks the fitting of wrist poses to reference chords and the text form in which the results are
 * packaged. A fit starts from a wrist position and angles, takes one or more chords and a first
 * turn, and returns a pose that is judged by its strain or by where the idle fingertips end up.
 * The packaged text is compared with freshly fitted poses, so it depends on the same fitting code
 * and instrument metrics.
 */
#include "app/hands/rig/WristPoseFit.h"
#include "Chords.h"
#include "app/hands/LeftHandData.h"
#include "app/hands/LeftHandPose.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/WristPoses.h"
#include "base/Files.h"
#include "base/Paths.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace app {
namespace {

TEST(WristPoseFit, TheThumbShapesStrainTheFittedPoseFarLessThanTheHandsOwn) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const InstrumentMetrics& metrics = instrumentMetrics(type);
        const auto shapes = LeftHandData::referenceChords(type, WristPoses::count);
        // These two pose numbers index the reference chords as well as the hand's own shifts and
        // angles, so the three must keep the same numbering.
        for (const int pose : {22, 23}) {
            const WristPoseFit::WristPose start{HandGeometry::wristAtFirstFret(metrics) +
                                                    HandGeometry::wristPoseShift(pose),
                                                HandGeometry::wristPoseAngles(pose)};
            const ChordInfor& chord = shapes[size_t(pose)];
            const float before = WristPoseFit::strain(metrics, chord, start);
            // The chord is passed as a list of one, and the last argument is the turn the fit
            // tries from, here 75 on the first axis.
            const WristPoseFit::WristPose fitted = WristPoseFit::fit(metrics, {&chord, 1}, start, {75, 0, 0});
            // The hand's own pose cannot reach with the thumb; the fitted one comes near enough that its chains reach.
            const float after = WristPoseFit::strain(metrics, chord, fitted);
            // The bound is relative: a strain of 0.8 before must fall below 0.2 after.
            EXPECT_LT(after, before / 4) << pose << " " << before << " " << after;
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(fitted.eulerAngles[axis]), 180.0f) << pose;
        }
    }
}

TEST(WristPoses, ThePackagedPosesAreTheFittedOnesAndReadBack) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const auto text = base::readTextFile(base::packagedFile(WristPoses::fileOf(type)));
        // Asserted and not just expected, since the text is dereferenced next.
        ASSERT_TRUE(text) << WristPoses::fileOf(type);
        // An exact text comparison: any change to the fit, the metrics or the reference chords
        // that alters a written digit requires the packaged file to be written again.
        EXPECT_EQ(*text, WristPoses::write(WristPoses::fitted(instrumentMetrics(type)))) << WristPoses::fileOf(type);
        const auto poses = WristPoses::read(*text);
        ASSERT_TRUE(poses);
        // Writing what was read must give the same text, so the rounding to a fixed number of
        // decimals loses nothing on a second pass.
        EXPECT_EQ(WristPoses::write(*poses), *text);
    }
}

TEST(WristPoses, ATextWithoutEveryPoseOnceOrWithABadNumberIsNotRead) {
    // The poses are value-initialized, which is what makes the last written line all zeros.
    std::vector<WristPoseFit::WristPose> poses(WristPoses::count);
    const std::string whole = WristPoses::write(poses);
    EXPECT_TRUE(WristPoses::read(whole));
    EXPECT_TRUE(WristPoses::read("\n" + whole + "\n"));
    // Must match the written form of pose 33 character for character, because its length decides
    // where the text is cut.
    const std::string lastLine = "33 0.00000 0.00000 0.00000 0.000 0.000 0.000\n";
    const std::string withoutLast = whole.substr(0, whole.size() - lastLine.size());
    // In order: pose 33 missing, pose 5 given twice, one number too few, a word in place of a
    // number, an index past the end, a fractional index, and an index too large for an int. The
    // later cases put their line in place of the removed one, so the number of lines alone cannot
    // give them away.
    for (const std::string& bad :
         {withoutLast, whole + "5 0 0 0 0 0 0\n", withoutLast + "33 0 0 0 0 0\n", withoutLast + "33 0 0 x 0 0 0\n",
          withoutLast + "34 0 0 0 0 0 0\n", withoutLast + "32.5 0 0 0 0 0 0\n", withoutLast + "1e20 0 0 0 0 0 0\n"})
        EXPECT_FALSE(WristPoses::read(bad)) << bad;
}

TEST(WristPoseFit, TheFingersThatPressNothingHoverOverTheFretboardWhereverTheFitTurnsTheWrist) {
    struct Case {
        GuitaType type;
        ChordInfor chord;
        // Passed on to the fit: zero for the ordinary shape, 75 on the first axis for the thumb
        // shapes.
        Vec3 firstTurn;
    };
    // A shape that leaves three fingers free, and the thumb shapes, whose wrist turns far round the neck.
    const auto guitarThumb = LeftHandData::referenceChords(GuitaType::Guita, WristPoses::count)[23];
    const auto ukuleleThumb = LeftHandData::referenceChords(GuitaType::Ukulele, WristPoses::count)[22];
    const std::vector<Case> cases{
        {GuitaType::Ukulele, chordOf({3, 0, 0, 0}, {3, -1, -1, -1}, 1), Vec3(0)},
        {GuitaType::Guita, guitarThumb, {75, 0, 0}},
        {GuitaType::Ukulele, ukuleleThumb, {75, 0, 0}},
    };
    for (const Case& c : cases) {
        const InstrumentMetrics& metrics = instrumentMetrics(c.type);
        // Gives both the pose number to start the fit from and the core fret. The fitted position
        // belongs to core fret 1, so a core fret of 3 moves it by two mean steps and a core fret
        // of 1 by none.
        const auto wrist = LeftHandPose::wristOf(c.chord);
        ASSERT_TRUE(wrist);
        const WristPoseFit::WristPose fitted =
            WristPoseFit::fit(metrics, {&c.chord, 1}, WristPoses::unfitted(metrics, wrist->pose), c.firstTurn);
        // Moved up the neck to the chord's core fret by the first frets' mean step, as the fit moves it.
        const Vec3 at =
            fitted.position + (fretPoint(metrics, 0, 6) - fretPoint(metrics, 0, 1)) / 5.0f * (wrist->coreFret - 1);
        const auto presses = LeftHandPose::pressesOf(c.chord);
        // Finger 0 is left out, and fingers that press a string are skipped because they have to
        // touch the board.
        for (int finger = 1; finger < LeftHandPose::fingerCount; ++finger) {
            if (presses[size_t(finger)])
                continue;
            // The resting tip is given relative to the wrist, so it is turned by the fitted angles
            // before the wrist's position is added.
            const Vec3 rest = at + base::fromEulerAngles(fitted.eulerAngles) * HandGeometry::restTip(finger);
            const std::string what = fmt::format("pose {} finger {}", wrist->pose, finger);
            // A thumb shape's may come to the treble edge, where the wrist under the neck brings its knuckles.
            EXPECT_GT(rest.z - metrics.action, 0.004f) << what;
            EXPECT_LT(rest.z - metrics.action, 0.03f) << what;
            // The half width is taken at the tip's own x, with 0.005 allowed beyond the edge.
            EXPECT_LT(std::abs(rest.y), boardHalfWidth(metrics, rest.x) + 0.005f) << what;
            // Its skin clears the nut.
            EXPECT_GT(rest.x - HandGeometry::leftFingers()[size_t(finger)].radius * 0.67f, 0.001f) << what;
        }
    }
}

TEST(WristPoseFit, AChordWithNothingPressedStrainsNothing) {
    const InstrumentMetrics& metrics = instrumentMetrics(GuitaType::Guita);
    ChordInfor open;
    // Fret 0 on each string with finger -1 is an open chord; no finger has a target, so the strain
    // is exactly zero and needs no tolerance.
    open.fretArr = List<int8_t>({0, 0, 0, 0, 0, 0});
    open.fingerArr = List<int8_t>({-1, -1, -1, -1, -1, -1});
    EXPECT_EQ(WristPoseFit::strain(metrics, open, {}), 0.0f);
}

} // namespace
} // namespace app
