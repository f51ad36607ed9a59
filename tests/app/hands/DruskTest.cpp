/*
 * Checks how Drusk turns comma-separated text into numbers and then into a six-string chord, with
 * gaps filled by 0.
 */
#include "app/hands/developer/Drusk.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;

TEST(Drusk, ReadsNumberListsLenientlyOrStrictly) {
    EXPECT_THAT(Drusk::StrToIntArr("3,3,0,0,2,3", ','), ElementsAre(3, 3, 0, 0, 2, 3));
    // Unreadable text becomes 0, and so does the empty piece after the last comma; the strict
    // reader refuses both.
    EXPECT_THAT(Drusk::StrToIntArr("3,x,-1,", ','), ElementsAre(3, 0, -1, 0));
    EXPECT_THAT(Drusk::StrToIntArr("", ','), ElementsAre(0));
    EXPECT_THAT(*Drusk::strictIntArr("5, 1", ','), ElementsAre(5, 1));
    EXPECT_FALSE(Drusk::strictIntArr("5,a", ','));
    EXPECT_FALSE(Drusk::strictIntArr("5,", ','));
}

TEST(Drusk, AShortFretListLeavesTheLastStringsOpenWithFingerZero) {
    const ChordInfor chord = Drusk::chordOf("3,3,0,0,2,3", "3,2,-1,-1,1,4");
    EXPECT_THAT(chord.fretArr, ElementsAre(3, 3, 0, 0, 2, 3));
    EXPECT_THAT(chord.fingerArr, ElementsAre(3, 2, -1, -1, 1, 4));
    EXPECT_EQ(chord.baseFret, 1);
    // Frets and fingers are padded separately, so string 2 keeps fret 2 although its finger falls
    // to 0.
    const ChordInfor shorter = Drusk::chordOf("1,2", "1");
    EXPECT_THAT(shorter.fretArr, ElementsAre(1, 2, 0, 0, 0, 0));
    EXPECT_THAT(shorter.fingerArr, ElementsAre(1, 0, 0, 0, 0, 0));
}

} // namespace
} // namespace app
