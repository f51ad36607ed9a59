/*
 * Checks how syllables are gathered into lines of two measures, when the shown line changes during
 * play, and what a seek restores. LyricsLine gets its text widths from a function passed in, so
 * the expected positions follow from byte counts.
 */
#include "app/game/LyricsLine.h"

#include <gmock/gmock.h>

namespace app {
namespace {

/// Beats of one syllable each, `perMeasure` a measure; an empty syllable is a beat without words.
List<BeatRender> sung(const std::vector<std::string>& syllables, int perMeasure = 2) {
    List<BeatRender> beats = List<BeatRender>::ofSize(syllables.size());
    for (int i = 0; i < beats.size(); ++i) {
        beats[i].measureRenderIndex = i / perMeasure;
        beats[i].lyrics = syllables[i];
        beats[i].beatTime = 0.5f;
    }
    return beats;
}

/// Every byte is 10 wide.
float width(std::string_view text) {
    return 10.0f * text.size();
}

TEST(LyricsLineTest, TwoMeasuresMakeALineAndTheLineSwitchesAtTheThird) {
    // The first measure is silent, so the lines are "ab", "cdef" and "gh".
    LyricsLine lyrics(sung({"", "", "a", "b", "c", "d", "e", "f", "g", "h"}), width);
    ASSERT_EQ(lyrics.lineCount(), 3);
    EXPECT_EQ(lyrics.text(0), "ab");
    EXPECT_EQ(lyrics.firstTexts()->plain, "ab");

    const auto first = lyrics.reach(0);
    ASSERT_TRUE(first.line);
    EXPECT_EQ(first.line->next, "cdef");
    EXPECT_FLOAT_EQ(first.maskWidth, 10 + 420);
    EXPECT_FALSE(first.moveTo);

    EXPECT_FALSE(lyrics.reach(1).line);
    const auto b = lyrics.reach(3);
    // The mask starts at 430 and moves back by the widths of "a" and "b". Beat 2 was never reached
    // here, yet its syllable counts, so a skipped beat doesn't upset the position.
    EXPECT_FLOAT_EQ(*b.moveTo, 430 - 10 - 10);
    EXPECT_FLOAT_EQ(b.seconds, 0.46f);

    const auto switched = lyrics.reach(4);
    ASSERT_TRUE(switched.line);
    EXPECT_EQ(switched.line->highlighted, "cdef");
    // The last two lines show no next line.
    EXPECT_EQ(switched.line->next, "");
}

TEST(LyricsLineTest, ATrackWithoutWordsChangesNothing) {
    LyricsLine lyrics(sung({"", "", "", ""}), width);
    EXPECT_FALSE(lyrics.firstTexts());
    const auto reach = lyrics.reach(2);
    EXPECT_FALSE(reach.line);
    EXPECT_FALSE(reach.moveTo);
}

TEST(LyricsLineTest, ASeekGreysOnlyTheSungBeginningAndEscapesTheWords) {
    LyricsLine lyrics(sung({"", "", "啦", "啦", "<i>", "啦"}, 4), width);
    // Beat 4 is the "<i>" itself and is not yet grey. Its brackets are escaped so that they show
    // as text rather than act as a tag.
    EXPECT_EQ(lyrics.seek(4), "<color=#C9C9C9FF>啦啦</color>&lt;i&gt;啦");
    EXPECT_FLOAT_EQ(lyrics.restoredMaskWidth(), 840);

    LyricsLine later(sung({"", "", "a", "b", "c", "d", "e", "f"}), width);
    EXPECT_EQ(later.seek(5), "<color=#C9C9C9FF>c</color>def");
    // Half of the line's width of 40, plus 480, minus 10 for the sung "c" gives 490. The first
    // line's "ab" plays no part.
    EXPECT_FLOAT_EQ(later.restoredMaskWidth(), 40 * 0.5f + 480 - 10);
}

} // namespace
} // namespace app
