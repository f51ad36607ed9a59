/*
 * Takes the .bgt scores in the content folder, writes their strum and broken-chord patterns as
 * practice text for each chord they use, and parses that text again. checkScore loads a score into
 * the shared RhythmUtil and slices its patterns, checkPattern writes and compares, and readBack
 * does the second parse. The bars read back must have the durations and dots of the source, and
 * their notes may lie only on strings the chord plays. The shared state has to be loaded before a
 * pattern is checked and released before the next score.
 */
#include "app/score/rhythm/PracticeScoreText.h"

#include "app/score/services/RhythmUtil.h"
#include "base/Paths.h"
#include "tests/support/EngineTest.h"

#include <filesystem>

using namespace engine;

namespace app {
namespace {

/// Every pattern of the catalogue's scores, on each of its chords, written as practice text and read back.
class PracticeScoreRoundTripTest : public EngineTest {
protected:
    // Repeats the release at the end of checkScore, because an exception thrown there would skip
    // it and leave the shared state filled for later tests.
    ~PracticeScoreRoundTripTest() override {
        RhythmUtil::Instance().Release();
        BGTParse::bgt_free();
    }

    static MusicScoreRender readBack(const std::string& text) {
        // Reads the text under a handle of its own, since checkScore still has the original score
        // open at this point.
        const BgtRenderHandle handle = BGTParse::newBgtRender();
        BGTParse::parseStrWithNewBgtRender(text, handle);
        MSRenderPtr pointer = nullptr;
        return BGTParse::_render(pointer, handle, {.spaceHeight = 26, .baseNoteWidth = 44});
    }

    void checkScore(const std::filesystem::path& path) {
        // The two calls after this one take no path: they work on the score parsed here, so
        // parsing must come first.
        const BgtInfor summary = BGTParse::parse(path.string());
        const MusicScoreRender whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        const TrackRender excavated = BGTParse::excavete(0).trackRenderArr[0];
        RhythmUtil& rhythms = RhythmUtil::Instance();
        rhythms.Init(summary, 0, whole, excavated, 16, 26);
        for (const int type : {0, 1}) {
            const List<int>& patterns = type == 0 ? excavated.strokeTypeIndexArr : excavated.resolveTypeIndexArr;
            // Slices the patterns of this type before checkPattern asks for the render of single
            // measures.
            rhythms.sliceMusicScores(patterns);
            for (const int measure : patterns)
                checkPattern(path.filename().string(), type, measure);
        }
        rhythms.Release();
        BGTParse::bgt_free();
    }

    void checkPattern(const std::string& score, int type, int measure) {
        RhythmUtil& rhythms = RhythmUtil::Instance();
        const PracticeScoreText writer{.stringNum = rhythms.StringNum(), .capo = rhythms.Capo()};
        const List<BeatRender> source = rhythms.getMusicScoreRender(measure).trackRenderArr[0].beatRenderArr;
        const RSTypeChords chords = rhythms.getRSTypeChords(type, measure);
        for (int c = 0; c < chords.length1; ++c) {
            // Without fingers or base fret, the chord carries just the name and the frets.
            const ChordNodeInfor chord{.name = chords.nameArr1[c], .fretArr = chords.fretArrArr1[c]};
            const std::string where = fmt::format("{} measure {} chord {}", score, measure, chord.name);
            const MusicScoreRender back = readBack(writer._generateGrammer(5, rhythms.getRSModelStr(measure), chord));
            ASSERT_FALSE(back.trackRenderArr.empty()) << where;
            const List<MeasureRender>& bars = back.trackRenderArr[0].measureRenderArr;
            // Asking for 5 repeats yields six bars. Bar 0 is not compared, so the loop below
            // starts at 1.
            ASSERT_EQ(bars.size(), 6) << where;
            for (int bar = 1; bar < bars.size(); ++bar) {
                const List<BeatRender>& beats = bars[bar].beatRenderArr;
                // Beats are compared by index, so a differing count must end this pattern before
                // source is read past its end. The assertion leaves checkPattern only, and
                // checkScore goes on with the next pattern.
                ASSERT_EQ(beats.size(), source.size()) << where << " bar " << bar;
                for (int b = 0; b < beats.size(); ++b) {
                    EXPECT_EQ(beats[b].duration, source[b].duration) << where;
                    EXPECT_EQ(beats[b].isDotted, source[b].isDotted) << where;
                    for (const NoteRender& note : beats[b].noteRenderArr) {
                        // The note index counts strings from zero, as fretArr does, and the
                        // message adds 1 to give the string number. A rest has no notes and passes
                        // this loop unchecked.
                        const int* fret = chord.fretArr.find(note.index);
                        EXPECT_TRUE(fret && *fret != -1) << where << " beat " << b << " string " << note.index + 1;
                    }
                }
            }
            // Reached only when no fatal assertion has ended the function, so it counts chords
            // that were compared to the end.
            ++checked;
        }
    }

    int checked = 0;
};

TEST_F(PracticeScoreRoundTripTest, EveryCataloguePatternReadsBackAsItsBars) {
    for (const auto& entry : std::filesystem::directory_iterator(base::contentFolder() / "scores"))
        if (entry.path().extension() == ".bgt")
            checkScore(entry.path());
    // Without this floor, a folder holding no scores or scores without patterns would let the test
    // pass having compared nothing.
    EXPECT_GT(checked, 40);
}

} // namespace
} // namespace app
