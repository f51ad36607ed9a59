/*
 * Checks how a range of notes is put into words and when the two halves of a measure count as
 * alike. Both tests build their measures with measureOf, which parses a bar and releases the
 * parser before returning.
 */
#include "app/score/rhythm/explain/GroupWords.h"

#include "app/native/score/BGTParse.h"

#include <gmock/gmock.h>

namespace app::explain {
namespace {

rhythm::Measure measureOf(const std::string& bar) {
    BGTParse::parseStr("@Tab @M " + bar + ";");
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    rhythm::Measure measure = rhythm::Measure::of(render.trackRenderArr[0].measureRenderArr[0], 6, false);
    BGTParse::bgt_free();
    return measure;
}

TEST(GroupWords, NamesRangesByTheirPlaceInTheMeasure) {
    // In a bar of four quarters, note indices and beats coincide, and the end index is exclusive:
    // {1, 3} covers notes 1 and 2, which are beats 2 and 3.
    const rhythm::Measure quarters = measureOf("`4`, d d d d, C");
    const struct {
        int start, end;
        const char* words;
    } cases[] = {
        {0, 4, "beat_all"},  {0, 1, "beat1"},      {0, 2, "beat_front2"},    {0, 3, "beat_front3"},
        {3, 4, "beat_last"}, {2, 4, "beat_back2"}, {1, 3, "beat2|to|beat3"}, {2, 3, "beat3"},
    };
    for (const auto& [start, end, words] : cases)
        EXPECT_EQ(groupBeatWords(quarters, start, end), words) << start << " " << end;

    // A dotted eighth is no whole beat.
    const rhythm::Measure dotted = measureOf("`8. 16 4 2`, d u d d, C");
    EXPECT_EQ(groupBeatWords(dotted, 0, 1), "thisSetOfNotes");
    // A dotted eighth is 3/16, and the sixteenth after it brings the range to 4/16, exactly one
    // beat.
    EXPECT_EQ(groupBeatWords(dotted, 0, 2), "beat1");

    rhythm::Measure broken = quarters;
    // The clone gives broken a list of its own, so the zero written next cannot reach quarters.
    broken.beatRenderArr = quarters.beatRenderArr.clone();
    broken.beatRenderArr[1].duration = 0;
    // With a zero duration in the range its length cannot be worked out, so the neutral phrase is
    // expected.
    EXPECT_EQ(groupBeatWords(broken, 0, 2), "thisSetOfNotes");
}

TEST(GroupWords, FindsHalvesAlikeBeatByBeat) {
    EXPECT_TRUE(getIsHalfAndHalf(measureOf("`4 8 8 4 8 8`, d d u d d u, C"), true, true));
    EXPECT_FALSE(getIsHalfAndHalf(measureOf("`4 8 8 4 4`, d d u d d, C"), true, false));
    // The rhythm of both halves is the same but the strums are d d u against u d u. The last
    // argument decides: true compares the directions and finds a difference, false, as in the next
    // check, ignores them.
    EXPECT_FALSE(getIsHalfAndHalf(measureOf("`4 8 8 4 8 8`, d d u u d u, C"), true, true));
    EXPECT_TRUE(getIsHalfAndHalf(measureOf("`4 8 8 4 8 8`, d d u u d u, C"), true, false));
    // The same strings with the accent on another note are played otherwise.
    EXPECT_FALSE(getIsHalfAndHalf(measureOf("`2`, >1+2 1+>2, C"), false, false));
    // Halves that begin alike but go on otherwise, and halves with rests in the same places.
    EXPECT_FALSE(getIsHalfAndHalf(measureOf("`8`, d u d u d d d d, C"), false, true));
    // The halves hold four notes and two notes, though both last two beats.
    EXPECT_FALSE(getIsHalfAndHalf(measureOf("`4 8/3 8/3 8/3 4 4`, d d u d d d, C"), false, true));
    EXPECT_TRUE(getIsHalfAndHalf(measureOf("`8`, o u d u o u d u, C"), false, true));
}

} // namespace
} // namespace app::explain
