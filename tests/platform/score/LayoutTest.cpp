/*
 * Lays out short scores and compares the numbers in the render with values worked out by hand. One
 * broad test runs the shared soundness check over every sample in many views; the others each fix
 * one rule, such as timing, beams, signs, stems or spans. The fixture keeps the score whose render
 * is being read, so a reference from one layout ends with the next.
 */
#include "platform/score/Codes.h"
#include "tests/platform/score/OpenScore.h"

#include <gmock/gmock.h>

#include <numeric>

namespace platform::score {
namespace {

using raw::BeatRender;
using testing::ElementsAre;

class Layout : public testing::Test {
protected:
    // Text without a leading @ is put into a plain guitar track. The returned track belongs to
    // _score, so anything read from it must be read before the next call replaces that score.
    const raw::TrackRender& layOut(const std::string& text, const View& view = {}) {
        _score.emplace(text.starts_with('@') ? text : "@Tab @M " + text);
        return _score->render(view).trackRenderArr[0];
    }

    std::span<const BeatRender> pianoBeats(const std::string& bars) {
        return beatsOf(layOut("@Tab {\\piano} @M " + bars));
    }

private:
    std::optional<OpenScore> _score;
};

TEST_F(Layout, KeepsEveryRuleForEverySampleAndView) {
    const auto samples = sampleScores();
    ASSERT_FALSE(samples.empty());
    for (const auto& [name, text] : samples) {
        const OpenScore score(text, {.headNum = 1});
        ASSERT_TRUE(score.summary()) << name;
        std::vector<int> all(score.summary()->trackNum);
        // Filled from the back, so three tracks give 2 1 0. The views thus ask for the tracks in
        // descending order, and all[0] is the last one.
        std::iota(all.rbegin(), all.rend(), 0);
        for (const View& view :
             {View{.type = 0}, View{all, 0}, View{all, 2}, View{all, 1}, View{{all[0]}, 1, 710}, View{all, 1, 710},
              View{all, 1, 710, 1}, View{all, 1, 90}, View{{0}, 0, -1, 0, 0, 0}}) {
            SCOPED_TRACE(testing::Message() << name << ", type " << view.type << ", width " << view.lineWidth);
            const raw::MusicScoreRender& render = score.render(view);
            // The duration belongs to the score and its lead-in, so neither the tracks shown nor
            // the line width may change it.
            EXPECT_EQ(render.totalTime, score.summary()->totalTime);
            expectSoundLayout(render, view);
        }
    }
}

TEST_F(Layout, TimesALeadInARepeatAndATempoChangeAndSingsEachVerse) {
    const OpenScore score("@Tab {\\capo 2} @M {\\time 3/4 \\key Bm \\tempo 60 \\pickup}, `4`, 1:0;"
                          "{\\repeat \\times 2}, `4/3*3 4`, 1 2 3 4, C; {\\tempo 120}, `1`, o;"
                          "@Tab @M `4`, o; `2.`, B4, \"一\", \"二\";",
                          {.headNum = 1});
    const raw::MusicScoreRender& render = score.render({{0, 1}});
    // The lead-in comes first, and bar 1 stands twice because it is repeated.
    EXPECT_THAT(listOf(render.linearIndexArr, render.linearLength), ElementsAre(leadInMeasure, 0, 1, 1, 2));
    // At tempo 60 a quarter lasts one second: three for the lead-in, one for the pickup and three
    // for each pass of bar 1. The last bar's three quarters take 1.5 seconds at tempo 120.
    EXPECT_FLOAT_EQ(render.totalTime, 3 + 1 + 3 + 3 + 1.5);
    EXPECT_EQ(render.key, 12);
    EXPECT_EQ(render.lyricsTrackIndex, 1);
    // The two passes of bar 1 sing one verse each, and the text joins them in playing order.
    EXPECT_STREQ(render.lyrics, "一 二");

    const raw::TrackRender& guitar = render.trackRenderArr[0];
    EXPECT_TRUE(guitar.measureRenderArr[0].length == 1 && guitar.beatRenderArr[0].isEmpty);
    const raw::MeasureRender& pickup = guitar.measureRenderArr[1];
    EXPECT_TRUE(pickup.isWeak && pickup.numerator == 1 && pickup.numerator1 == 3);
    // The open first string is 64, and the capo at 2 raises it to 66.
    EXPECT_EQ(pickup.beatRenderArr[0].pitchArr[0], 66);
    // Beat 0 is the lead-in and beat 1 the pickup, so beat 2 is the first triplet quarter: two
    // thirds of a second.
    EXPECT_FLOAT_EQ(guitar.beatTimeArr[2], 2.0 / 3);
    // Counts quarters and not seconds, so the last bar adds 3 here although it added 1.5 to the
    // time.
    EXPECT_EQ(guitar.tempoRenderLength, 3 + 1 + 3 + 3 + 3);
}

TEST_F(Layout, GroupsBeatsForBeamsAndTuplets) {
    // Each case gives the beats per beam group, where a beat without a partner counts as 1, and
    // then the beats per tuplet. In the 3/4 pickup, five eighths begin half a quarter into the
    // bar, so the first stands alone and the rest pair up. In the last case a triplet of a quarter
    // and an eighth has just two beats, hence the 2.
    const std::tuple<std::string, std::vector<int>, std::vector<int>> cases[] = {
        {"`8`, 1 1 1 1 1 1 1 1;", {2, 2, 2, 2}, {}},
        {"`8 4 8 8. 16 16 8 16`, 1 1 1 1 1 1 1 1;", {1, 1, 1, 2, 3}, {}},
        {"`8 8 8 8 2`, o o o 1 1;", {1, 1, 2, 1}, {}},
        {"{\\time 6/8}, `8*3 4 8`, 1 1 1 1 1;", {3, 1, 1}, {}},
        {"{\\time 7/8}, `8`, 1 1 1 1 1 1 1;", {2, 2, 3}, {}},
        // A pickup is the end of a bar, and its beams keep to the beats of the whole bar.
        {"{\\time 3/4 \\pickup}, `8`, 1 1 1 1 1;", {1, 2, 2}, {}},
        {"{\\pickup}, `16`, 1 1 1 1 1;", {1, 4}, {}},
        {"{\\time 6/8 \\pickup}, `8`, 1 1;", {2}, {}},
        {"`8/3*6 4/3 8/3 16/6*6`, 1 1 1 1 1 1 1 1 1 1 1 1 1 1;", {3, 3, 1, 1, 6}, {3, 3, 2, 6}},
    };
    for (const auto& [text, groups, tuplets] : cases) {
        const raw::MeasureRender& measure = layOut(text).measureRenderArr[0];
        EXPECT_EQ(listOf(measure.lineGroupArr, measure.lineGroupLength), groups) << text;
        EXPECT_EQ(listOf(measure.tupletCountArr, measure.tupletLength), tuplets) << text;
    }

    const raw::MeasureRender& measure = layOut("`4 8 8 4 8 8`, d d u d - u;").measureRenderArr[0];
    ASSERT_EQ(measure.lineGroupTypeLength, 3);
    EXPECT_THAT(listOf(measure.lineGroupTypeIndexArrArr[0], 2), ElementsAre(0, 2));
}

TEST_F(Layout, PutsNotesOnTheStaffWithTheSignsThatTheBarNeeds) {
    const auto position = [](const BeatRender& beat) { return beat.noteRenderArr[0].positionIndex; };
    // Positions count lines and spaces up from the bottom line, which is E4 in the treble clef and
    // G2 in the bass. A sharp does not move a note, so B#3 sits at -3, and C6 under 8va is drawn
    // as C5, at 5.
    EXPECT_THAT(each(pianoBeats("`4`, E4 F5 B#3 C6(8va); {\\clef bass}, `1`, G2; {\\clef alto}, `1`, C4;"
                                "{\\clef tenor}, `1`, C4;"),
                     position),
                ElementsAre(0, 8, -3, 5, 0, 4, 6));
    // Guitar is written an octave above its sound: the open first string E4 stands where E5 does,
    // at 7, and the sixth, E2, where E3 does, at -7.
    EXPECT_THAT(each(beatsOf(layOut("`2`, 1:0 6:0;")), position), ElementsAre(7, -7));

    const auto sign = [](const BeatRender& beat) {
        const raw::NoteRender& note = beat.noteRenderArr[0];
        return note.isAsc1 ? '#' : note.isDesc1 ? 'b' : note.isReset1 ? 'n' : note.isHeavyAsc1 ? 'x' : '-';
    };
    const std::vector<char> signs =
        each(pianoBeats("{\\key G}, `8`, F#4 F4 F4 F5 F#4 p70 C##5 p68; `2`, - p68;"), sign);
    // F#4 is in the key and needs no sign. F4 gets a natural that holds for the next F4 but not
    // for F5, and F#4 then needs its sharp back. In the second bar the tied p68 has no sign, so
    // the new p68 after it must show one again.
    EXPECT_EQ(std::string(signs.begin(), signs.end()), "-n-n#bx#-#");
}

TEST_F(Layout, NumbersNotesFromTheKey) {
    const auto digit = [](const BeatRender& beat) {
        const raw::NoteRender& note = beat.noteRenderArr[0];
        return std::tuple<int, int, int>(note.numbered, note.isAsc - note.isDesc, note.octave);
    };
    using Digit = std::tuple<int, int, int>;
    // In G major G4 is 1 and the octave counts from it, so D4 is 5 an octave down. F5 is a half
    // step below the key's seventh, F#, hence 7 with a flat.
    EXPECT_THAT(each(pianoBeats("{\\key G}, `4`, D4 G4 F5 G5;"), digit),
                ElementsAre(Digit(5, 0, -1), Digit(1, 0, 0), Digit(7, -1, 0), Digit(1, 0, 1)));
}

TEST_F(Layout, TurnsStemsAndEndsABeamOnOneLine) {
    auto beats = pianoBeats("`4 4 16*4 4`, A4 B4 C4 A4 D4 F4 C4+D4;");
    EXPECT_THAT(each(beats, &BeatRender::direction), ElementsAre(1, -1, 1, 1, 1, 1, 1));
    // Heights grow upwards, ten for each staff step, and a plain stem is 70 long. A4 below the
    // middle line points up, B4 on the line points down.
    EXPECT_EQ(std::pair(beats[0].startY, beats[0].endY), std::pair(30.f, 100.f));
    EXPECT_EQ(std::pair(beats[1].startY, beats[1].endY), std::pair(40.f, -30.f));
    const float slope = (beats[5].endY - beats[2].endY) / (beats[5].beatOffsetWidth - beats[2].beatOffsetWidth);
    EXPECT_GT(slope, 0);
    // The four sixteenths end on the straight line from the first stem to the last. No stem may be
    // shorter than 70, so the high A4 inside the group pushes the whole beam up.
    for (const BeatRender& beat : beats.subspan(2, 4)) {
        EXPECT_NEAR(beat.endY, beats[2].endY + slope * (beat.beatOffsetWidth - beats[2].beatOffsetWidth), 0.01);
        EXPECT_GE(beat.endY - beat.startY, 69.99);
        EXPECT_EQ(beat.groupNum, beats[2].groupNum);
    }
    // C4 and D4 are neighbours on the staff, so their heads cannot share one side of the stem and
    // the second goes to the other.
    EXPECT_EQ(beats[6].noteRenderLinearArr[1]->direction, -1);

    // This replaces the score that beats points into, so it has to come after the checks above.
    // With two voices the first points up and the second down, whatever their pitch: G5 alone
    // would point down and C4 up.
    const raw::MeasureRender& voiced = layOut("@Tab {\\piano} @M `1`, G5, `2`, C4 D4;").measureRenderArr[0];
    EXPECT_EQ(voiced.beatRenderArr[0].direction, 1);
    EXPECT_EQ(voiced.voiceArr[0].beatRenderArr[1].direction, -1);
}

TEST_F(Layout, GivesTheTablatureItsChordsAndArrows) {
    const raw::TrackRender& track = layOut("@Tab {\\string 4} @M `4`, d u - w, C; `2`, 1 1:3; `1`, 1:3;");
    const auto beats = beatsOf(track);
    EXPECT_THAT(listOf(track.measureRenderArr[0].directionArr, 4), ElementsAre(1, -1, -1, 1));
    EXPECT_THAT(each(beats.first(4), &BeatRender::upStroke), ElementsAre(strumStroke, 0, 0, rollStroke));
    // Frets are listed from the first string. The instrument has four, so the last two of the six
    // places hold -1.
    EXPECT_THAT(listOf(beats[4].fretArr, 6), ElementsAre(3, 0, 0, 0, -1, -1));
    EXPECT_STREQ(beats[5].text, ownFretsText);
    EXPECT_EQ(beats[6].fretArr, nullptr);
    EXPECT_EQ(track.chordRenderLength, 3);
    EXPECT_TRUE(track.measureRenderArr[0].isStroke && track.measureRenderArr[2].isMono);
}

TEST_F(Layout, StartsTheFirstBeatOfATablatureClearOfItsTimeSignatureWhereItIsDrawn) {
    // Tablature draws the first bar's signature inside the bar, half the stave high; a staff draws it before the bar,
    // and the game's board draws none.
    const std::tuple<std::string, int, bool> cases[] = {
        {"`4`, 1 1 1 1;", 0, true},
        {"`4`, 1 1 1 1;", 1, true},
        {"`4`, 1 1 1 1;", 2, false},
        {"@Tab {\\piano} @M `4`, C4 C4 C4 C4;", 0, false},
    };
    for (const auto& [text, type, leavesRoom] : cases) {
        const View view{.type = type};
        const float first = layOut(text, view).beatWidthOffsetArr[0];
        // Where no room is needed the offset must be exactly 0, not merely small.
        EXPECT_TRUE(leavesRoom ? first >= 2 * view.spaceHeight : first == 0)
            << text << ", type " << type << ": " << first;
    }
}

TEST_F(Layout, CutsASpanAtALineBreak) {
    const std::string text = "`4`, 1 1 1(+cresc) 1; `4`, 1 1(-cresc) 1(dim) 1;";
    const auto rangesOf = [](const raw::TrackRender& track) {
        return each(std::span(track.crescendoRenderArr, track.crescendoRenderLength), [](const raw::SpanRender& span) {
            return std::vector<int>{span.value, span.beatRenderStartIndex, span.beatRenderEndIndex};
        });
    };
    using Ranges = std::vector<std::vector<int>>;
    // Beats are numbered through the whole track and both ends belong to the span: the crescendo
    // runs from beat 2 to 5, and the dim covers beat 6 alone.
    EXPECT_EQ(rangesOf(layOut(text)), (Ranges{{1, 2, 5}, {2, 6, 6}}));
    // At this width the second bar starts a new line, so the crescendo is split between beats 3
    // and 4 into two spans of the same value.
    EXPECT_EQ(rangesOf(layOut(text, {.lineWidth = 220})), (Ranges{{1, 2, 3}, {1, 4, 5}, {2, 6, 6}}));
    EXPECT_EQ(layOut(text, {.lineWidth = 220, .noTail = 1}).multipleLength, 1);
}

TEST_F(Layout, MakesRoomForLongSyllables) {
    EXPECT_GT(layOut("`16 16 8 4 2`, 1 1 1 1 1, \"through it\";").beatWidthArr[0], 90);
    // Each syllable is centred under its beat, so half of a short one and half of the long one after it stand
    // between their beats.
    const std::span<const BeatRender> beats = beatsOf(layOut("`4. 8 2`, 1 1 1, \"nev- er brought\";"));
    EXPECT_GT(beats[1].beatWidth, 60) << beats[0].beatWidth;
}

} // namespace
} // namespace platform::score
