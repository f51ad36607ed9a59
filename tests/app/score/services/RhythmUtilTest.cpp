/*
 * Exercises RhythmUtil on small scores written in the tab text format. Text is parsed to a
 * summary, rendered as a whole score and handed to Init together with the excavated track;
 * sliceMusicScores then cuts single measures out of it, and the tests read those slices or the
 * exercises built from them. RhythmUtil is a singleton and BGTParse keeps global render state, so
 * each fixture releases both when it ends. The last test needs neither, since changeBeatChord
 * works on one beat and a list of frets.
 */
#include "app/score/services/RhythmUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using testing::ElementsAre;

// These are the type numbers that the pattern lookups take as first argument; the measure number
// beside them picks the pattern within that type.
constexpr int strum = 0, brokenChord = 1;
// Entry 0 of fretArr belongs to string 1, and -1 leaves a string out of the sound. chordD below
// therefore sounds as the pairs 1-2, 2-3, 3-2, 4-0, and its strings 5 and 6 give no pair.
const ChordNodeInfor chordC{.name = "C", .fretArr = {0, 1, 0, 2, 3, -1}, .fingerArr = {-1, 1, -1, 2, 3, -1}};
const ChordNodeInfor chordD{.name = "D", .fretArr = {2, 3, 2, 0, -1, -1}, .fingerArr = {2, 3, 1, -1, -1, -1}};

/// Measures 0 to 2 are one broken chord; 3, 5 and 7 one strum, and 4, 6 and 8 another.
class RhythmUtilTest : public EngineTest {
protected:
    RhythmUtilTest() {
        const auto summary = BGTParse::parseStr("@Tab {\\capo 2} @M `8`, T 3 2 3 T 3 2 3, G; C; D;"
                                                "`4 8 8 4 4`, d d u d o, G; `4`, d d d d, C;"
                                                "`4 8 8 4 4`, d d u d o, G; `4`, d d d d, C;"
                                                "`4 8 8 4 4`, d d u d o, D; `4`, d d d d, C;");
        whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        rhythms.Init(summary, 0, whole, BGTParse::excavete(0).trackRenderArr[0], 16, 26);
        // One measure of each of the three patterns is enough: 0 for the broken chord, 3 and 4 for
        // the strums. With the whole score this makes the four renders counted in the first test.
        rhythms.sliceMusicScores({0, 3, 4});
    }
    // The width limit is a static that one test raises, so it goes back to 0 here; otherwise it
    // would carry over into whichever test runs next.
    ~RhythmUtilTest() override {
        rhythms.Release();
        BGTParse::bgt_free();
        RhythmUtil::LINE_RHYTHM_MAX_WIDTH = 0;
    }

    // The result refers into render, so when render is a temporary the beat has to be read within
    // the same statement.
    static const BeatRender& beatOf(const MusicScoreRender& render, int index) {
        return render.trackRenderArr[0].beatRenderArr[index];
    }
    // Names are joined without a separator in the order of the chord marks, so "DC" stands for a D
    // mark followed by a C mark.
    static std::string chordNames(const MusicScoreRender& render) {
        std::string names;
        for (const ChordRender& entry : render.trackRenderArr[0].chordRenderArr)
            names += entry.markName;
        return names;
    }

    RhythmUtil& rhythms = RhythmUtil::Instance();
    MusicScoreRender whole;
};

TEST_F(RhythmUtilTest, SubstitutesInACopyAndClearsDownToTheWholeScore) {
    const MusicScoreRender source = rhythms.getMusicScoreRender(3);
    // A clone keeps the earlier sounds apart from the render, so a substitution that wrote into
    // the source could not change both sides of the later comparison.
    const List<int> sounds = beatOf(source, 0).soundArr.clone();
    const MusicScoreRender changed = rhythms.changeRSTypeChord(source, 3, chordD);
    EXPECT_THAT(beatOf(changed, 0).soundArr, ElementsAre(1, 2, 2, 3, 3, 2, 4, 0));
    EXPECT_EQ(chordNames(changed), "D");
    EXPECT_EQ(beatOf(source, 0).soundArr, sounds);
    EXPECT_EQ(beatOf(source, 0).noteRenderArr[0].fret, 3);
    EXPECT_EQ(chordNames(source), "G");

    EXPECT_EQ(BGTParse::getMusicScoreRenderCount(), 4);
    EXPECT_TRUE(rhythms.hasMeasureDataCache(3));
    rhythms.clearRhythmRenderPtr();
    EXPECT_EQ(BGTParse::getMusicScoreRenderCount(), 1);
    EXPECT_FALSE(rhythms.hasMeasureDataCache(3));
    EXPECT_EQ(rhythms.getMusicRenderPtr(3), nullptr);
}

TEST_F(RhythmUtilTest, KnowsThePatternsTheirChordsAndWhereTheyMeet) {
    // Asking with measure 5, which was never sliced, still finds its whole group. The width of
    // measure 7 is likewise the one filed under 3, the first measure of the pattern.
    EXPECT_THAT(rhythms.getTypeIndexArrWithTypeIndex(strum, 5), ElementsAre(3, 5, 7));
    EXPECT_EQ(rhythms.getMusicScoreRenderWidth(strum, 7), rhythms.RhyrhmWidthDict().at(3));
    // The two strums meet at 3-4, 5-6 and 7-8, but 5-6 repeats the change from G to C of 3-4, so
    // only 3-4 and 7-8, which goes from D to C, are returned.
    EXPECT_THAT(rhythms.calRSTypeChangeSection(strum, 3, 4), ElementsAre(ElementsAre(3, 4), ElementsAre(7, 8)));
    // Measures 3, 5 and 7 carry G, G and D; a repeated chord is listed once, in order of first
    // appearance.
    EXPECT_THAT(rhythms.getRSTypeChords(strum, 3).nameArr1, ElementsAre("G", "D"));
    EXPECT_THAT(rhythms.getRSTypeChords(brokenChord, 0).nameArr1, ElementsAre("G", "C", "D"));
    EXPECT_NE(rhythms.getRSModelStr(3), rhythms.getRSModelStr(4));

    rhythms.logStudyedTypeIndex(strum, 3);
    EXPECT_TRUE(rhythms.hasSameRhythm(strum, 3));
    EXPECT_FALSE(rhythms.hasSameRhythm(strum, 4));
}

TEST_F(RhythmUtilTest, BuildsExercisesFromMeasuresThatAlreadyHaveTheChords) {
    int used = -1;
    rhythms.getMusicScoreRenderWithChord(brokenChord, 0, chordD, 0, used);
    // Measure 2 already holds a D in this pattern, so it is chosen although the request names
    // measure 0.
    EXPECT_EQ(used, 2);

    // Room for one and a half measures is too little for the two of a chord change, so the width
    // handed back has to be the limit itself.
    RhythmUtil::LINE_RHYTHM_MAX_WIDTH = 1.5f * rhythms.getMusicScoreRenderWidth(brokenChord, 0);
    float width = 0;
    int first = -1, second = -1;
    const auto change = rhythms.getChordChangeRender(brokenChord, 0, chordD, chordC, 0, 0, width, first, second);
    EXPECT_EQ(width, RhythmUtil::LINE_RHYTHM_MAX_WIDTH);
    // D is found in measure 2 and C in measure 1, hence the pair runs against the order of the
    // score.
    EXPECT_EQ(std::pair(first, second), std::pair(2, 1));
    EXPECT_EQ(chordNames(change), "DC");
    EXPECT_EQ(chordNames(rhythms.getRSTypeChangeRender(strum, 3, 4, width)), "GC");

    const MusicScoreRender bare = rhythms.getMusicScoreRenderWithRhythm(3);
    // Beat 4 is the one written `o` in the pattern; in the render of the bare rhythm it still
    // counts as a beat but carries nullSoundArr.
    EXPECT_FALSE(beatOf(bare, 4).isEmpty);
    EXPECT_EQ(beatOf(bare, 4).soundArr, rhythms.nullSoundArr);
}

TEST_F(RhythmUtilTest, TakesStrumDirectionsFromTheScore) {
    // The edit comes after Init and after measure 4 was first sliced, so it shows up only once the
    // measure is sliced again. Two directions for four beats also leave beats without an entry.
    whole.trackRenderArr[0].measureRenderArr[4].directionArr = {-1, 1};
    const uint8_t stroke = beatOf(rhythms.getMusicScoreRender(4), 0).upStroke;
    rhythms.sliceMusicScores({4});
    const MusicScoreRender render = rhythms.getMusicScoreRender(4);
    // Direction -1 moves the stroke value from upStroke to downStroke, and 1 keeps it in upStroke.
    // Beat 2 lies past the end of the list and stays as the score had it.
    EXPECT_EQ(beatOf(render, 0).upStroke, 0);
    EXPECT_EQ(beatOf(render, 0).downStroke, stroke);
    EXPECT_EQ(beatOf(render, 1).upStroke, stroke);
    EXPECT_EQ(beatOf(render, 2).upStroke, stroke);
}

class RhythmStaveLyricsTest : public EngineTest {
protected:
    ~RhythmStaveLyricsTest() override {
        RhythmUtil::Instance().Release();
        BGTParse::bgt_free();
    }
};

// A stave draws no words, so the words of the track must not widen the beats they fall on: in each measure the
// quarters stand as far apart as each other, and so do the eighths, wherever the syllables fall and however long.
TEST_F(RhythmStaveLyricsTest, SpacesEqualLengthsEquallyOnTheStaveOfASungTrack) {
    // Six beats a measure give five steps: 0 and 3 start on a quarter, 1, 2 and 4 on an eighth.
    // The words "From" and "this" fall on beats 4 and 5, so step 4 is the one that they widen in
    // the full score.
    const auto summary = BGTParse::parseStr("@Tab @M `4 8 8 4 8 8`, d d u d d u, G, \"_ _ _ _ From this\";"
                                            "G, \"val- ley they say you are\";");
    const MusicScoreRender whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40, .type = 1});
    // From each beat to the next; the last one's reaches the bar line, with room before it.
    const auto stepsOf = [](const MusicScoreRender& render, int measure) {
        const TrackRender& track = render.trackRenderArr[0];
        const MeasureRender& bar = track.measureRenderArr[measure];
        std::vector<float> steps;
        for (int beat = bar.beatOffsetLength; beat + 1 < bar.beatOffsetLength + bar.length; ++beat)
            steps.push_back(track.beatRenderArr[beat + 1].beatOffsetWidth - track.beatRenderArr[beat].beatOffsetWidth);
        return steps;
    };
    // The score itself, which shows its words, makes room for them.
    ASSERT_GT(stepsOf(whole, 0)[4], stepsOf(whole, 0)[1] * 1.2f);

    RhythmUtil& rhythms = RhythmUtil::Instance();
    rhythms.Init(summary, 0, whole, BGTParse::excavete(0).trackRenderArr[0], 16, 26);
    rhythms.sliceMusicScores({0, 1});
    for (const int measure : {0, 1}) {
        SCOPED_TRACE(measure);
        // A slice holds its measure at index 0, whatever number the measure has in the score.
        const std::vector<float> steps = stepsOf(rhythms.getMusicScoreRender(measure), 0);
        ASSERT_EQ(steps.size(), 5);
        EXPECT_FLOAT_EQ(steps[3], steps[0]);
        for (const int eighth : {2, 4})
            EXPECT_FLOAT_EQ(steps[eighth], steps[1]);
        EXPECT_LT(steps[1], steps[0]);
    }
}

TEST(ChangeBeatChord, FindsALoneNoteAString) {
    struct Case {
        uint8_t string, stroke;
        std::vector<int> frets, sounds;
    };
    // The note's index counts strings from 0 while the sounds count from 1. In the first case
    // string 4 is not fretted, so the note moves to the nearest one that is, string 2 at fret 2.
    // With no usable string the sound is empty. Stroke 64 yields two pairs: string 2 with string
    // 1, or string 2 twice when string 1 is left out.
    const Case cases[] = {
        {3, 0, {1, 2, -1, -1}, {2, 2}},      {0, 0, {-1, -1, 5, 0}, {3, 5}},        {1, 0, {-1, -1, -1, -1}, {}},
        {1, 64, {1, 2, 3, 4}, {2, 2, 1, 1}}, {1, 64, {-1, 2, -1, 4}, {2, 2, 2, 2}},
    };
    for (const auto& [string, stroke, frets, sounds] : cases) {
        BeatRender beat;
        beat.noteRenderArr = {NoteRender{.index = string}};
        beat.length = 1;
        beat.dynamicArr = {90};
        beat.upStroke = stroke;
        const BeatRender changed = RhythmUtil::changeBeatChord(beat, frets);
        EXPECT_EQ(changed.soundArr.toVector(), sounds);
        // Each string and fret pair needs its own dynamic, so the single 90 is repeated once per
        // pair, and an empty sound ends with no dynamics.
        EXPECT_EQ(changed.dynamicArr.toVector(), std::vector(sounds.size() / 2, 90));
    }
}

} // namespace
} // namespace app
