/*
 * Checks how a rendered bar is turned into prompt keys for speech and into marks on the stave. The
 * sentence tests pass beats and runs to the functions that choose the keys, which are mostly
 * joined with a bar sign. The highlight tests check box and tag positions worked out from the
 * beats, then count the nodes placed on a real stave. Their bars come from trackOf, which parses,
 * renders and frees the parser in one call.
 */
#include "app/score/rhythm/explain/Sentence.h"
#include "app/score/rhythm/explain/Highlights.h"

#include "app/native/score/BGTParse.h"
#include "app/score/rhythm/RhythmStaveManager.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::explain {
namespace {

using testing::ElementsAre;

TrackRender trackOf(const std::string& bar, int stringNum = 6) {
    // Doubled braces come out of fmt as single ones, so 4 strings give "@Tab {\string 4}".
    BGTParse::parseStr(fmt::format("@Tab {{\\string {}}} @M {};", stringNum, bar));
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    BGTParse::bgt_free();
    return render.trackRenderArr[0];
}

// Expected values use the same lookup as the code under test, so the checks cover the shape of a
// sentence and not the wording of its numbers.
std::string count(int n) {
    return AITLocalizationConfig::GetCountNumbersKey(fmt::format("{}个", n));
}

TEST(Sentence, SaysTheTimeSignature) {
    // 4/4 has a key for the whole phrase, while 5/4 is put together from numbers, with the lower
    // one, 4, spoken first.
    EXPECT_THAT(timeSignatureSentence(4, 4), ElementsAre("rhythm_group_text2", "beat_duration4", "empty400"));
    EXPECT_THAT(timeSignatureSentence(5, 4), ElementsAre("rhythm_group_text2", "number4", "rhythm_group_text3",
                                                         "number5", "rhythm_group_text4", "empty400"));
}

TEST(Sentence, NamesBeatsByStrokeStringAndMark) {
    const TrackRender track = trackOf("`8`, d u >.d xu 3 x3 - o, C");
    const List<BeatRender>& beats = track.beatRenderArr;
    const struct {
        int beat;
        const char* analysis;
    } cases[] = {{0, "down_stroke"}, {1, "up_stroke"},    {2, "down_statcato"}, {3, "up_dead"},
                 {4, "number3"},     {5, "number3|dead"}, {6, "tied"},          {7, "empty"}};
    for (const auto& [beat, analysis] : cases)
        EXPECT_EQ(getAnalyzeWrods(beats[beat]), analysis) << beat;

    BeatRender arpeggio = beats[0];
    // Only upStroke differs from the plain down stroke copied above: 16 makes it an arpeggio, and
    // 17 leaves it a stroke.
    arpeggio.upStroke = 16;
    EXPECT_EQ(getAnalyzeWrods(arpeggio), "down_arpeggio");
    arpeggio.upStroke = 17;
    EXPECT_EQ(getAnalyzeWrods(arpeggio), "down_stroke");

    const TrackRender plucked = trackOf("`2`, 23 x3, C");
    EXPECT_EQ(getBeatTone(plucked.beatRenderArr[0]), "strings2|strings3|more");
    EXPECT_EQ(getBeatTone(plucked.beatRenderArr[1]), "strings3|dead");
    EXPECT_EQ(getBeatTone(beats[1]), "up_stroke");
}

TEST(Sentence, SpeaksRunListsEntryByEntry) {
    const std::vector<rhythm::Run> runs{{"down_stroke", 2}, {"up_stroke", 1}};
    // The ending depends on place and layout. In RhythmRow the first of two entries ends with
    // empty200 and the last with buildup, but in StrumColumn the last one ends with empty200 as
    // well.
    EXPECT_EQ(runListSentence(runs, 0, RhythmRow), count(2) + "|down_stroke|empty200");
    EXPECT_EQ(runListSentence(runs, 1, RhythmRow), count(1) + "|up_stroke|buildup");
    EXPECT_EQ(runListSentence(runs, 1, StrumColumn), count(1) + "|up_stroke|empty200");
    // If the lookup returned nothing, both sides of the comparisons above would lack the number
    // and still agree.
    EXPECT_FALSE(count(2).empty());
    EXPECT_EQ(getLocalCountNumbers("100"), "");
    EXPECT_THAT(sentenceKeys("|a||b|"), ElementsAre("a", "b"));
}

TEST(Highlights, BoxesAndTagsSitOnTheNamedBeats) {
    const TrackRender track = trackOf("`4 8/3 8/3 8/3 2`, 123456 d d d d, E");
    const std::array<BoxBar, 4> span = boxBars(track.beatRenderArr, 0, 1, NoteSpan, 6);
    // Six strings 26 apart make a stave 130 high. The box reaches 15 past it on both sides, from
    // -15 to 145, which gives the side bars their height of 160.
    EXPECT_FLOAT_EQ(span[2].centre.y + 1.5f, -15);
    EXPECT_FLOAT_EQ(span[3].centre.y + 1.5f, 145);
    EXPECT_FLOAT_EQ(span[0].size.y, 160);
    EXPECT_FLOAT_EQ(span[1].centre.x - span[0].centre.x, 30 - 3);

    const std::array<BoxBar, 4> row = boxBars(track.beatRenderArr, 1, 3, RhythmRow, 6);
    // The box over the three triplet beats is 65 high, against 52 for the plain quarter.
    EXPECT_FLOAT_EQ(row[0].size.y, 26 * 2.5f);
    EXPECT_FLOAT_EQ(boxBars(track.beatRenderArr, 0, 1, RhythmRow, 6)[0].size.y, 26 * 2.0f);

    EXPECT_EQ(tagLabel(track.beatRenderArr[0]), "123456");
    EXPECT_EQ(tagLabel(track.beatRenderArr[1]), "下");
    const Vec2 above = tagPosition(track.beatRenderArr[1], StrumColumn, DirectionTag, 6, false);
    EXPECT_FLOAT_EQ(above.x, track.beatRenderArr[1].beatOffsetWidth);
    EXPECT_FLOAT_EQ(above.y, 26 * 6 + 15);
    EXPECT_FLOAT_EQ(tagPosition(track.beatRenderArr[1], StrumColumn, Arrow, 6, false).y, -15 - 60);

    // Four strings are spaced wider, with wider margins pulled left.
    const StaveGeometry uke = StaveGeometry::of(4);
    // The height stays 130, so four strings leave three gaps of about 43.3 where six leave five of
    // 26.
    EXPECT_FLOAT_EQ(uke.s, 130.f / 3);
    EXPECT_FLOAT_EQ(uke.h, 10);
}

class HighlightLayerTest : public engine::EngineTest {};

TEST_F(HighlightLayerTest, ClearsArrowsAloneOrAllTags) {
    Node& stave = Node::create("stave", canvas());
    stave.setSizeDelta({600, 130});
    stave.addComponent<RhythmStaveManager>();
    const TrackRender track = trackOf("`4`, d u d u, C");
    Highlights::Templates templates{Node::create("arrow"), Node::create("direction"), Node::create("strings")};
    Highlights highlights;
    // A count of 0 beats still creates the layer but puts no tag on it.
    highlights.showTab(stave, track, templates, 0, 0, StrumColumn, Arrow);
    ASSERT_TRUE(highlights.layer());
    EXPECT_TRUE(highlights.layer()->children().empty());

    highlights.showTab(stave, track, templates, 0, 4, StrumColumn, Arrow);
    highlights.showTab(stave, track, templates, 0, 2, StrumColumn, DirectionTag);
    highlights.showBeatHighlight(stave, track, 0, 2, StrumColumn);
    // Four arrows, two direction tags and the four bars of one box make 10. The calls below take
    // away the arrows, then the tags, then the box, leaving 6, 4 and 0.
    EXPECT_EQ(highlights.layer()->children().size(), 10);
    highlights.clearTag(true);
    // Frames run before each count because cleared nodes need not leave the layer at once.
    runFrames();
    EXPECT_EQ(highlights.layer()->children().size(), 6);
    highlights.clearTag(false);
    runFrames();
    EXPECT_EQ(highlights.layer()->children().size(), 4);
    highlights.clearAllBeatHighlight();
    runFrames();
    EXPECT_TRUE(highlights.layer()->children().empty());
}

} // namespace
} // namespace app::explain
