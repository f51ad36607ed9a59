/*
 * Checks how chord names, fingerings and JSON song records are turned into text and chord tables,
 * above all with input that is incomplete or partly wrong. Bad entries are to be dropped without
 * losing the good ones.
 */
#include "app/records/ChordTools.h"
#include "app/records/OrvescoScoreData.h"
#include "app/records/RSChordMapUtil.h"

#include <gtest/gtest.h>

namespace app {

using base::Json;

TEST(ChordTools, DropsOnlyATrailingPosition) {
    // One pair of brackets goes, and only from the end and with digits or nothing inside: C(3)(5)
    // keeps its (3), and b9 belongs to the name.
    const std::pair<const char*, const char*> cases[] = {
        {"C(3)", "C"}, {"Am()", "Am"}, {"C(3)(5)", "C(3)"}, {"G7(b9)", "G7(b9)"}, {"D(2)sus", "D(2)sus"}, {"C(", "C("}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(ChordTools::dealChordNameDisplay(name), shown);
}

TEST(ChordTools, FindsABarreAmongUnfingeredStrings) {
    const List<int> frets{1, 1, 2, 0, -1, -1};
    const List<int> fingers{1, 1, 2, -1, -1, -1};
    // std::identity leaves the text keys unchanged, so the expected list shows them as they are.
    EXPECT_EQ(ChordTools::getChordFingerText(frets, fingers, std::identity()),
              (std::vector<std::string>{"fingerIndex", "chord_finger_connection1", "1弦", "to", "2弦", "up", "empty400",
                                        "fingerMiddle", "chord_finger_connection0", "3弦", "2品上", "empty400"}));
    EXPECT_EQ(ChordTools::findCrossFinger({1, 1, 3, 3}, {1, 1, 3, 3}).crossFringer, 3);
    // The two open strings share the 0 of an unused finger, which is no barre.
    EXPECT_EQ(ChordTools::findCrossFinger({0, 1, 0, 2}, {0, 1, 0, 2}).crossFringer, -1);
}

TEST(OrvescoScoreData, ReadsARecordAndSkipsBadEntries) {
    const auto score = OrvescoScoreData::JSONNode2OrvescoScoreData(Json::parse(R"({
        "lyrics": "a\n\n\n\nb", "score_info": {"capo": 2},
        "chords": [{"name": "G", "fretArr": [2,3,2,0], "fingerArr": [2,3,1,0]},
                   {"name": "C", "fretArr": [3,0,0,0], "fingerArr": [3,0,0,0]}],
        "all_rhy_chords": [0, 9, 1, 0],
        "rhy_chords": {"0": {"all_chords": [0, -1]}, "2": {}, "two": {"all_chords": [1]}}})"),
                                                                   true);
    EXPECT_EQ(score.lyrics, "a\nb");
    EXPECT_EQ(score.grammar, R"(@Tab {\name "test" \string 4 \capo 2 }@M{ \time 4/4 \key C \tempo 80 },`1`,o;)");
    // The list 0, 9, 1, 0 holds one change between known chords, from 1 to 0, so C and G. Skipping
    // the unknown 9 must not make up a change from G to C.
    EXPECT_EQ(score.tabChords->nameArr2, (List<std::string>{"C", "G"}));
    EXPECT_EQ(score.rhythmChordsDict, (OrvescoScoreData::RhythmChords{{0, {0}}, {2, {1, 0}}}));
    EXPECT_EQ(score.rhythmChordChhangeDict->at(2), (List<int>{1, 0}));

    // Even an empty record yields a tabChords to read, with length 0.
    EXPECT_EQ(OrvescoScoreData::JSONNode2OrvescoScoreData({}, true).tabChords->length1, 0);
}

TEST(RSChordMapUtil, ReadsTheChosenGrade) {
    const std::string document = R"({"error": 0, "data": {"rs_arr": ["r"], "rule_arr": [0], "master_list": [],
        "chords_list": [["{}"], ["{\"name\":\"C\",\"fretArr\":[3,0,0,0]}"], []]}})";
    const RSChordData map = RSChordMapUtil::dealRSChordData(document, 1);
    EXPECT_TRUE(map.isComplete());
    EXPECT_EQ(map.fretArrArr[0], (List<int>{3, 0, 0, 0}));
    // Grade 0 has a chord without frets, 2 has no chords, and -1 and 3 are outside the list.
    for (const int grade : {-1, 0, 2, 3})
        EXPECT_FALSE(RSChordMapUtil::dealRSChordData(document, grade).isComplete()) << grade;
}

} // namespace app
