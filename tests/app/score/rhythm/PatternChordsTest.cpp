/*
 * Checks how the chords of a pattern are sorted onto its beats and the small queries a practice
 * score makes about them. The first test builds a table of three chords by hand; the second calls
 * the static helpers with plain values.
 */
#include "app/score/rhythm/PatternChords.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> names(const std::vector<ChordNodeInfor>& chords) {
    std::vector<std::string> result;
    for (const ChordNodeInfor& chord : chords)
        result.push_back(chord.name);
    return result;
}

TEST(PatternChords, ListsEachBeatsChordsInTeachingOrder) {
    RSTypeChords chords;
    chords.length1 = 3;
    chords.nameArr1 = {"C", "G", "Am"};
    chords.fretArrArr1 = {{0, 1, 0, 2, 3, -1}, {3, 0, 0, 0, 2, 3}, {0, 1, 2, 2, 0, -1}};
    chords.fingerArrArr1 = {{-1, 1, -1, 2, 3, -1}, {3, -1, -1, -1, 1, 2}, {-1, 1, 3, 2, -1, -1}};
    chords.chordBeatIndexArrArr1 = {{4, 0}, {4, 4}, {2}};
    // The order is G, then C, and 7 names no chord. Am is not listed, so its beat 2 gets no entry,
    // which leaves beats 0 and 4. G lists beat 4 twice but appears there once.
    chords.chordSortedIndex = {1, 0, 7};

    const PatternChords table = PatternChords::_dealChordsData(chords, 3);
    ASSERT_EQ(table._rsTypeChordDict.size(), 2);
    EXPECT_THAT(names(table._rsTypeChordDict.at(4)), ElementsAre("G", "C"));
    EXPECT_THAT(names(table._rsTypeChordDict.at(0)), ElementsAre("C"));
    // G sits only on beat 4 and is not in this list.
    EXPECT_THAT(names(table._rsTypeChordList), ElementsAre("C"));
    EXPECT_EQ(table._rsTypeChordList[0].baseFret, 1);
    EXPECT_EQ(table._rsTypeChordList[0].fingerArr, chords.fingerArrArr1[0]);

    EXPECT_THAT(PatternChords::_dealChordsData(RSTypeChords{}, 0)._rsTypeChordList, IsEmpty());
}

TEST(PatternChords, AnswersTheQueriesOfThePracticeScore) {
    // Frets are stored from string 1 upwards, and -1 marks a string that is not played, so index 0
    // is reported as string 1.
    EXPECT_THAT(PatternChords::getNonStringNumArr({.fretArr = {-1, 3, 2, 0, 1, 0}}), ElementsAre(1));
    EXPECT_THAT(PatternChords::getNonStringNumArr({.fretArr = {2, 3, 2, 0, -1, -1}}), ElementsAre(5, 6));

    EXPECT_EQ(PatternChords::getChordIndex(5, {0, 4}), 1);
    EXPECT_EQ(PatternChords::getChordIndex(2, {0, 4}), 0);
    // A beat before the first change takes the last chord, index 1 here, and an empty list of
    // changes gives -1.
    EXPECT_EQ(PatternChords::getChordIndex(0, {2, 4}), 1);
    EXPECT_EQ(PatternChords::getChordIndex(3, {}), -1);

    EXPECT_FALSE(PatternChords::GetIsStroke("o~-O"));
    EXPECT_TRUE(PatternChords::GetIsStroke("-d16"));
    EXPECT_FALSE(PatternChords::GetIsStroke("123"));
    // Takes a character, not a number; one that names no string from 1 to 6, such as 7, gives -1.
    EXPECT_EQ(PatternChords::getStrings('6'), 6);
    EXPECT_EQ(PatternChords::getStrings('7'), -1);
}

} // namespace
} // namespace app
