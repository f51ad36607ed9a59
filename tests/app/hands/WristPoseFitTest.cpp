#include "app/hands/rig/WristPoseFit.h"
#include "app/hands/LeftHandData.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/WristPoses.h"
#include "base/Files.h"
#include "base/Paths.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(WristPoseFit, TheThumbShapesStrainTheFittedPoseFarLessThanTheHandsOwn) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const InstrumentMetrics& metrics = instrumentMetrics(type);
        const auto shapes = LeftHandData::referenceChords(type, WristPoses::count);
        for (const int pose : {22, 23}) {
            const WristPoseFit::WristPose start{HandGeometry::wristAtFirstFret(metrics) +
                                                    HandGeometry::wristPoseShift(pose),
                                                HandGeometry::wristPoseAngles(pose)};
            const ChordInfor& chord = shapes[size_t(pose)];
            const float before = WristPoseFit::strain(metrics, chord, start);
            const WristPoseFit::WristPose fitted = WristPoseFit::fit(metrics, {&chord, 1}, start, {75, 0, 0});
            // The hand's own pose cannot reach with the thumb; the fitted one comes near enough that its chains reach.
            const float after = WristPoseFit::strain(metrics, chord, fitted);
            EXPECT_LT(after, before / 4) << pose << " " << before << " " << after;
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(fitted.eulerAngles[axis]), 180.0f) << pose;
        }
    }
}

TEST(WristPoses, ThePackagedPosesAreTheFittedOnesAndReadBack) {
    for (const GuitaType type : {GuitaType::Guita, GuitaType::Ukulele}) {
        const auto text = base::readTextFile(base::packagedFile(WristPoses::fileOf(type)));
        ASSERT_TRUE(text) << WristPoses::fileOf(type);
        EXPECT_EQ(*text, WristPoses::write(WristPoses::fitted(instrumentMetrics(type)))) << WristPoses::fileOf(type);
        const auto poses = WristPoses::read(*text);
        ASSERT_TRUE(poses);
        EXPECT_EQ(WristPoses::write(*poses), *text);
    }
}

TEST(WristPoses, ATextWithoutEveryPoseOnceOrWithABadNumberIsNotRead) {
    std::vector<WristPoseFit::WristPose> poses(WristPoses::count);
    const std::string whole = WristPoses::write(poses);
    EXPECT_TRUE(WristPoses::read(whole));
    EXPECT_TRUE(WristPoses::read("\n" + whole + "\n"));
    const std::string lastLine = "33 0.00000 0.00000 0.00000 0.000 0.000 0.000\n";
    const std::string withoutLast = whole.substr(0, whole.size() - lastLine.size());
    for (const std::string& bad :
         {withoutLast, whole + "5 0 0 0 0 0 0\n", withoutLast + "33 0 0 0 0 0\n", withoutLast + "33 0 0 x 0 0 0\n",
          withoutLast + "34 0 0 0 0 0 0\n", withoutLast + "32.5 0 0 0 0 0 0\n", withoutLast + "1e20 0 0 0 0 0 0\n"})
        EXPECT_FALSE(WristPoses::read(bad)) << bad;
}

TEST(WristPoseFit, AChordWithNothingPressedStrainsNothing) {
    const InstrumentMetrics& metrics = instrumentMetrics(GuitaType::Guita);
    ChordInfor open;
    open.fretArr = List<int8_t>({0, 0, 0, 0, 0, 0});
    open.fingerArr = List<int8_t>({-1, -1, -1, -1, -1, -1});
    EXPECT_EQ(WristPoseFit::strain(metrics, open, {}), 0.0f);
}

} // namespace
} // namespace app
