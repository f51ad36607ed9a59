/*
 * Checks the text form of hand gestures in both directions. Lines before the # mark fill keyframes
 * and lines after it fill pluck points; a line that does not fit its section leaves the zeros in
 * place, so one bad line does not spoil the others.
 */
#include "app/hands/GestureText.h"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(GestureText, ReadsBothSectionsWithoutTabsOrCarriageReturns) {
    // A keyframe line is three indices, a position and three angles, nine fields in all. A pluck
    // line is two indices and a position. The tab and carriage returns must go before the numbers
    // are read.
    const GestureData data = readGestureText("2_1_0_0.1_0.2_0.3_10_20_30\r\n"
                                             "6_3_5\t_-0.5_0_1.25_0_0_359.5\r\n"
                                             "#\r\n"
                                             "5_1_0.01_-0.02_0.03\n");
    EXPECT_EQ(data.gestureDataArr[2][1][0], (PointData{{0.1f, 0.2f, 0.3f}, {10, 20, 30}}));
    EXPECT_EQ(data.gestureDataArr[6][3][5], (PointData{{-0.5f, 0, 1.25f}, {0, 0, 359.5f}}));
    EXPECT_EQ(data.chordKeySubPosis[5][1], base::Vec3(0.01f, -0.02f, 0.03f));
    EXPECT_EQ(data.gestureDataArr[0][0][0], PointData{});
    EXPECT_EQ(data.ignoredLines, 0);
}

TEST(GestureText, PassesOverLinesOfAnotherShapeAndKeepsTheRestZero) {
    const GestureData data = readGestureText("1_0_0_1_1_1_0_0\n"     // eight fields
                                             "1_0_0_1_1_1_0_0_0_0\n" // ten
                                             "1_0_1_2_2_2_0_0_0\n"   // good
                                             "7_0_0_1_1_1_0_0_0\n"   // no such signal
                                             "1_0_x_1_1_1_0_0_0\n"   // a point that does not read
                                             "3_0_1_0.5_0.5_0.5\n"   // a pluck line before the mark
                                             "#\n1_0_1_1_1_1_1_1_1\n0_2_1_1_1\n0_0_1_2_3\n");
    EXPECT_EQ(data.gestureDataArr[1][0][1].posi, base::Vec3(2));
    EXPECT_EQ(data.gestureDataArr[1][0][0], PointData{});
    EXPECT_EQ(data.chordKeySubPosis[3][0], base::Vec3(0));
    EXPECT_EQ(data.chordKeySubPosis[0][0], base::Vec3(1, 2, 3));
    EXPECT_EQ(data.chordKeySubPosis[0][1], base::Vec3(0));
    // Seven lines are passed over but the count is 3. That matches the lines with the right number
    // of fields and an unusable index: 7_0_0, 1_0_x and 0_2.
    EXPECT_EQ(data.ignoredLines, 3);
}

TEST(GestureText, WithoutTheMarkGivesKeyframesButNoPluckPoints) {
    const GestureData data = readGestureText("0_0_0_1_2_3_4_5_6\n0_0_1_2_3_4");
    EXPECT_EQ(data.gestureDataArr[0][0][0], (PointData{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(data.chordKeySubPosis[0][1], base::Vec3(0));
}

TEST(GestureText, WhatIsWrittenReadsBack) {
    GestureData data;
    data.gestureDataArr[4][2][3] = {{0.125f, -0.25f, 0.5f}, {12.5f, 90, 180}};
    data.chordKeySubPosis[2][0] = {0.01f, 0.02f, -0.03f};
    const GestureData read = readGestureText(writeGestureText(data));
    // Whole arrays are compared exactly, so the writer must keep enough digits for each float, and
    // the untouched zeros must come back as zeros.
    EXPECT_EQ(read.gestureDataArr, data.gestureDataArr);
    EXPECT_EQ(read.chordKeySubPosis, data.chordKeySubPosis);
}

} // namespace
} // namespace app
