/*
 * Parses short scores and checks what BGTParse and BGTSubset work out from them: track roles,
 * playing patterns, chords, rhythm models and scores rewritten by a map. BGTParse holds the
 * current score between calls, so parseStr comes first and sniff, excavete and render read what it
 * left. map makes a further score and returns its index, which setBGTIndex makes current.
 */
#include "app/native/score/BGTParse.h"
#include "app/native/score/BGTSubset.h"
#include "base/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace app::com::brisolt::BGT {
namespace {

using testing::ElementsAre;

// Track 0 has eight measures, four plucked and four strummed, with the chords C, Am, F, G, C, Am,
// F G, C; track 1 is the melody with the words.
constexpr auto song = R"(@Tab @M
    `8`, T 3 2 3 1 3 2 3, C; Am; F; G;
    `4 8 8 8 8 8 8`, d d u - u >d u, C; Am; F G; C;
    @Tab {\instrument 73} @M
    `4`, C4 C4 G4 G4, "一闪一闪"; `2`, A4 G4; `2`, F4 E4; `2`, D4 C4;)";

class AnalysisTest : public testing::Test {
    void TearDown() override {
        BGTParse::bgt_freeRender();
        BGTParse::bgt_freeBgtInfor();
    }

protected:
    static TrackRender laidOut() {
        return BGTParse::render({.spaceHeight = 26, .baseNoteWidth = 44}).trackRenderArr[0];
    }
};

TEST_F(AnalysisTest, FindsTheTracksPatternsChordsAndChangesOfASong) {
    const BgtInfor summary = BGTParse::parseStr(song);
    const SniffInfor roles = BGTParse::sniff();
    EXPECT_EQ(roles.chordTrackIndex, 0);
    EXPECT_EQ(roles.melodyTrackIndex, 1);
    EXPECT_EQ(roles.lyricsTrackIndex, 1);

    const TrackRender track = BGTParse::excavete(0).trackRenderArr[0];
    EXPECT_THAT(track.resolveTypeIndexArrArr, ElementsAre(ElementsAre(0, 1, 2, 3)));
    EXPECT_THAT(track.strokeTypeIndexArrArr, ElementsAre(ElementsAre(4, 5, 6, 7)));

    const ChordData chords = BGTParse::calChordData(summary, 0, {});
    EXPECT_THAT(chords.nameArr1, ElementsAre("C", "Am", "F", "G"));
    // The names go in pairs, one pair for each different change of chord: C to Am, Am to F, F to
    // G, G to C. Changes that come back later in the song aren't listed again.
    EXPECT_THAT(chords.nameArr2, ElementsAre("C", "Am", "Am", "F", "F", "G", "G", "C"));
    EXPECT_EQ(BGTParse::calChordData(summary, 7, {}).length1, 0);
}

TEST_F(AnalysisTest, ARhythmModelPlayedOnAnotherChordKeepsItsDurations) {
    const struct {
        int strings;
        std::string bar, chord;
        std::vector<int> frets;
    } cases[] = {
        {6, "`4 8 8 8/3 8/3 8/3 8. 16`, d d u xd - u s w, G", "D:2320xx", {2, 3, 2, 0, -1, -1}},
        {6, "{\\time 6/8}, `8`, T 3 2 12 o 3, G", "D:2320xx", {2, 3, 2, 0, -1, -1}},
        {4, "{\\time 3/4}, `4 8`, d d u d u, C", "F:0102", {0, 1, 0, 2}},
        {4, "`8`, 4 3 2 1 4 3 2 1, C", "F:0102", {0, 1, 0, 2}},
    };
    for (const auto& [strings, bar, chord, frets] : cases) {
        SCOPED_TRACE(bar);
        const std::string header = fmt::format(R"(@Tab {{\name "test" \string {} \capo 0 }} @M )", strings);
        BGTParse::parseStr(header + bar + ";");
        // Must be laid out before the next parseStr, which replaces the score that render reads.
        const TrackRender source = laidOut();
        const std::string model = BGTParse::rsModelToString(BGTParse::calRSModel(0, 0));

        ASSERT_EQ(BGTParse::parseStr(header + model + "," + chord + ";").trackNum, 1) << model;
        const TrackRender replayed = laidOut();
        EXPECT_THAT(replayed.beatTimeArr, testing::ElementsAreArray(source.beatTimeArr));
        // D leaves strings 5 and 6 unplayed (-1), so a pattern taken from a six-string G has to
        // keep to the strings that D sounds.
        for (const BeatRender& beat : replayed.beatRenderArr)
            for (const NoteRender& note : beat.noteRenderArr)
                EXPECT_NE(frets[note.index], -1);
    }
}

TEST_F(AnalysisTest, MappingChangesChordsAndRhythmsOnlyInTheNewScore) {
    const BgtInfor summary = BGTParse::parseStr(song);
    const TrackRender original = laidOut();
    const RSMap rhythms = BGTParse::calRSMap(0, summary.measureInforLength);
    // The list picks measures, not chords: measure 2 is F alone, and {6} further down is the
    // measure with both F and G.
    const List<int> barre = BGTParse::calChordData(summary, 0, {2}).fretArrArr1[0];
    const ChordMap easier = BGTParse::calChordMap(0, {barre}, {List<int>{0, 1, 2, 3, -1, -1}}, {"Fmaj7"});

    BGTParse::setBGTIndex(BGTParse::map(0, rhythms.rsStrArr, rhythms.ruleArr, easier));
    EXPECT_THAT(laidOut().beatTimeArr, testing::ElementsAreArray(original.beatTimeArr));
    EXPECT_THAT(BGTParse::calChordData(summary, 0, {}).nameArr1, ElementsAre("C", "Am", "Fmaj7", "G"));

    // One rhythm serves all eight measures with two strokes each, hence 16 beats. Fmaj7 is still
    // there though no chord map is passed, as map works from the current score and not from the
    // parsed one.
    BGTParse::setBGTIndex(BGTParse::map(0, {"{\\time 4/4},`2`,d d"}));
    EXPECT_EQ(laidOut().beatRenderLength, 16);
    EXPECT_THAT(BGTParse::calChordData(summary, 0, {6}).nameArr1, ElementsAre("Fmaj7", "G"));

    BGTParse::setBGTIndex(0);
    EXPECT_EQ(laidOut().beatRenderLength, original.beatRenderLength);
}

TEST_F(AnalysisTest, AccompanimentFilesAreReadWithoutDisturbingTheOpenScore) {
    const base::TemporaryFolder folder;
    const std::string path = folder.path() / "drums.bgt";
    base::writeFile(path, R"(@Tab {\drums} @M {\tempo 120}, `2 4 4`, p36(velocity=90) o p38+p42;)");
    BGTParse::parseStr(song);

    const auto drums = BGTSubset::BGTSubset::createStreamMidiWithBgt(path, 1).trackMidiArr[0];
    // At tempo 120 a quarter lasts 0.5, so the half note puts the rest at 1 and the last beat at
    // 1.5.
    EXPECT_THAT(drums.beatTimeOffsetArr, ElementsAre(0, 1, 1.5));
    EXPECT_THAT(drums.noteArrLen, ElementsAre(1, 0, 2));
    EXPECT_THAT(drums.dynamicArrArr[0], ElementsAre(90));

    const auto beats = BGTSubset::BGTSubset::createStrumRhythmWithBgt(path, 0, {0}).measureRhythmArr[0].beatRhythmArr;
    EXPECT_EQ(beats[0].denominator, 2);
    EXPECT_EQ(beats[1].isEmpty, 1);
    EXPECT_EQ(BGTSubset::BGTSubset::createStreamMidiWithBgt(path + ".missing", 1).trackNum, 0);
    // Eight measures show that the song, not the one-measure drum score, is still current.
    EXPECT_EQ(laidOut().measureRenderLength, 8);
}

} // namespace
} // namespace app::com::brisolt::BGT
