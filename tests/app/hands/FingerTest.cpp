/*
 * Checks the arithmetic behind the finger joints, using static functions that need no scene, and
 * the table of reference chords that belong to the hand poses.
 */
#include "app/hands/C_Finger.h"
#include "app/hands/LeftHandData.h"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(C_Finger, BendAngleWalksTheTableInItsOrder) {
    struct Case {
        float ratio;
        int angle;
    };
    // An upper bound belongs to its own row: 0.9 still gives 40 and 0.91 gives 30. Past the last
    // bound, 100, the angle is 0.
    for (const Case& c : {Case{0.1f, 95}, Case{0.45f, 95}, Case{0.5f, 85}, Case{0.6f, 80}, Case{0.62f, 70},
                          Case{0.7f, 65}, Case{0.75f, 50}, Case{0.85f, 45}, Case{0.9f, 40}, Case{0.91f, 30},
                          Case{1.5f, 30}, Case{100, 30}, Case{100.5f, 0}})
        EXPECT_EQ(C_Finger::bendAngle(c.ratio), c.angle) << c.ratio;
}

TEST(C_Finger, ATwoStringPressBendsFurtherAsTheTipArrives) {
    // With two strings the bend starts at 50 * 1.5 = 75 and eases evenly to 50, so halfway is
    // 62.5.
    EXPECT_FLOAT_EQ(C_Finger::bendZ(50, 2, 0), 75);
    EXPECT_FLOAT_EQ(C_Finger::bendZ(50, 2, 1), 50);
    EXPECT_FLOAT_EQ(C_Finger::bendZ(50, 2, 0.5f), 62.5f);
    EXPECT_FLOAT_EQ(C_Finger::bendZ(50, 3, 0), 50);
    EXPECT_FLOAT_EQ(C_Finger::bendZ(50, 1, 0), 50);
}

TEST(MidJointCtr, FollowsAShareOfItsParentsTurnButNotPastAHalfTurn) {
    // Above 180 only the offset remains, here 7. Otherwise the turn is divided and the offset
    // added: 50 / 2.5 + 7 = 27.
    EXPECT_FLOAT_EQ(MidJointCtr::followZ(200, 2.5f, 7), 7);
    EXPECT_FLOAT_EQ(MidJointCtr::followZ(50, 2.5f, 7), 27);
    EXPECT_FLOAT_EQ(MidJointCtr::followZ(180, 2, 0), 90);
}

TEST(LeftHandData, ReferenceChordsGiveTheirOwnShapesToTheirPoses) {
    const auto guitar = LeftHandData::referenceChords(GuitaType::Guita, 34);
    ASSERT_EQ(guitar.size(), 34u);
    EXPECT_THAT(guitar[0].fretArr, testing::ElementsAre(1, 1, 0, 1, 3, 1));
    EXPECT_EQ(guitar[0].handType, 0);
    EXPECT_THAT(guitar[23].fingerArr, testing::ElementsAre(-1, 2, -1, -1, -1, 0));
    EXPECT_EQ(guitar[25].handType, 25);
    // Entry 7 is all open strings with finger -1, so it still has six values to read.
    EXPECT_THAT(guitar[7].fretArr, testing::ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(guitar[7].fingerArr, testing::ElementsAre(-1, -1, -1, -1, -1, -1));
    const auto ukulele = LeftHandData::referenceChords(GuitaType::Ukulele, 26);
    EXPECT_THAT(ukulele[22].fretArr, testing::ElementsAre(0, 0, 3, 1));
    EXPECT_EQ(LeftHandData::referenceChords(GuitaType::Guita, 10).size(), 10u);
    EXPECT_EQ(LeftHandData::handDataDic().size(), 25u);
}

} // namespace
} // namespace app
