/*
 * Checks the text that PracticeScoreText writes for practice scores, and then that BGTParse reads
 * it back as the bars intended. The first tests compare strings: the rest bar, the filter that
 * moves notes off muted strings, the chord token and the whole score. The last test parses
 * generated scores and looks at the rendered bars, beats and frets. The parser holds its parse
 * between calls, so parseStr, render and bgt_free run in that order for each score.
 */
#include "app/score/rhythm/PracticeScoreText.h"

#include "app/native/score/BGTParse.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shapes written string 1 first: the first mutes string 1, the second strings 1 and 2.
const ChordNodeInfor mutesFirst{.name = "C", .fretArr = {-1, 3, 2, 0, 1, 0}};
const ChordNodeInfor mutesTwo{.name = "D", .fretArr = {-1, -1, 0, 2, 3, 2}};
const ChordNodeInfor chordC{.name = "C", .fretArr = {0, 1, 0, 2, 3, -1}};
const ChordNodeInfor chordG{.name = "G", .fretArr = {3, 0, 0, 0, 2, 3}};

TEST(PracticeScoreText, WritesARestBarInTheRhythmsTime) {
    // The rest bar takes its length from the time signature alone: five durations in 4/4 still
    // become four quarter rests.
    EXPECT_EQ(PracticeScoreText::_generateGrammer_EmptyBar("{\\time 4/4},`4 8 8 4 4`,d16 d16 u13 d16 o"),
              "{\\time 4/4},`4 4 4 4 `,o o o o ;");
    EXPECT_EQ(PracticeScoreText::_generateGrammer_EmptyBar("{\\time 3/4},`4`,1 2 3"), "{\\time 3/4},`4 4 4 `,o o o ;");
    EXPECT_EQ(PracticeScoreText::_generateGrammer_EmptyBar(""), "");
}

TEST(PracticeScoreText, MovesNotesAndStrumEndsOffMutedStrings) {
    const PracticeScoreText guitar;
    const auto filtered = [&](const std::string& tokens, const ChordNodeInfor& chord) {
        const std::string text = guitar._generateGrammer_filter("{\\time 4/4},`4`," + tokens, {chord}, {0});
        // The tokens start two characters after the last backtick, past the backtick itself and
        // its comma.
        return text.substr(text.rfind('`') + 2);
    };
    // With string 1 muted, d16 starts at 2, and u12 becomes u23, so it still covers two strings.
    // With 1 and 2 muted, both digits of 12 land on 3, which gives 33. A muted string 6 moves the
    // other way, to 5.
    const struct {
        const char* tokens;
        const ChordNodeInfor& chord;
        const char* expected;
    } cases[] = {
        {"1 d16 u12 o", mutesFirst, "2 d26 u23 o "},
        {"12 - 3 ~d16", mutesTwo, "33 - 3 ~d36 "},
        {"6 T 1 d15", chordC, "5 T 1 d15 "},
    };
    for (const auto& [tokens, chord, expected] : cases)
        EXPECT_EQ(filtered(tokens, chord), expected) << tokens;

    // A ukulele has no string 5 or 6 to move to.
    const PracticeScoreText ukulele{.stringNum = 4};
    const ChordNodeInfor mutesFourth{.name = "X", .fretArr = {0, 0, 0, -1}};
    const std::string uke = ukulele._generateGrammer_filter("{\\time 4/4},`4`,4 d14 u34 34", {mutesFourth}, {0});
    EXPECT_EQ(uke.substr(uke.rfind('`') + 2), "3 d13 u23 33 ");

    // Without a durations piece there is nothing to filter.
    EXPECT_EQ(guitar._generateGrammer_filter("{\\time 4/4},1 2", {mutesFirst}, {0}), "{\\time 4/4},1 2");
}

TEST(PracticeScoreText, WritesChordTokensAndScores) {
    EXPECT_EQ(PracticeScoreText::chordToken(chordC), "C:01023x");
    // Two-digit frets are joined with dashes, since packed digits could not be split into frets
    // again.
    EXPECT_EQ(PracticeScoreText::chordToken({.name = "D", .fretArr = {10, 10, 11, 12, -1, -1}}), "D:10-10-11-12-x-x");

    const PracticeScoreText text{.stringNum = 6, .capo = 2};
    const std::string model = "{\\time 4/4},`4`,d16 d16 u13 d16";
    // The rest bar comes first and carries no chord. The model's notes are written once, followed
    // by three chord tokens for the 3 bars. chordC mutes string 6, so d16 is written d15.
    EXPECT_EQ(text._generateGrammer(3, model, chordC),
              "@Tab {\\name \"test\" \\string 6 \\capo 2 } @M {\\time 4/4},`4 4 4 4 `,o o o o ;"
              "{\\time 4/4},`4`,d15 d15 u13 d15 ,C:01023x;C:01023x;C:01023x;");

    // Chords at beats 4 and 0 are written in beat order, and the second governs every beat.
    const std::string two =
        text._generateGrammer(1, "{\\time 4/4},`8`,d16 d16 u13 d16 d16 d16 u13 d16", model, chordC, mutesFirst, 4, 0);
    EXPECT_THAT(two, HasSubstr("d26 d26 u23 d26 d26 d26 u23 d26 ,C:x32010.0 C:01023x.4;"));
}

/// The texts read back through our parser.
TEST(PracticeScoreText, ParsesAsTheBarsItMeans) {
    const PracticeScoreText text;
    const std::string model = "{\\time 4/4},`4 8 8 4 4`,d16 d16 u13 d16 o";
    const BgtInfor one = BGTParse::parseStr(text._generateGrammer(5, model, chordC));
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    const TrackRender& track = render.trackRenderArr[0];
    ASSERT_EQ(track.measureRenderArr.size(), 6);
    EXPECT_EQ(track.measureRenderArr[0].beatRenderArr.size(), 4);
    for (int bar = 1; bar < 6; ++bar) {
        const MeasureRender& measure = track.measureRenderArr[bar];
        ASSERT_EQ(measure.beatRenderArr.size(), 5) << bar;
        EXPECT_EQ(measure.beatRenderArr[1].duration, 8);
        // Note indexes count from 0, so index 5 is string 6, which chordC mutes.
        for (const BeatRender& beat : measure.beatRenderArr)
            for (const NoteRender& note : beat.noteRenderArr)
                EXPECT_NE(note.index, 5) << bar;
    }
    BGTParse::bgt_free();

    BGTParse::parseStr(text._generateGrammer(5, model, model, chordC, chordG, 0, 0));
    // One rest bar and 5 bars for each of the two models make 11.
    EXPECT_EQ(BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40}).trackRenderArr[0].measureRenderArr.size(), 11);
    BGTParse::bgt_free();

    BGTParse::parseStr(text._generateGrammer(1, model, {.name = "D", .fretArr = {10, 10, 11, 12, 12, 10}}));
    const MusicScoreRender high = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    // Bar 0 is the rest bar, so the chord's frets are read from the first beat of bar 1.
    const BeatRender& first = high.trackRenderArr[0].measureRenderArr[1].beatRenderArr[0];
    ASSERT_TRUE(first.fretArr);
    EXPECT_THAT(std::vector<int>(first.fretArr.begin(), first.fretArr.begin() + 6),
                ElementsAre(10, 10, 11, 12, 12, 10));
    BGTParse::bgt_free();
}

} // namespace
} // namespace app
