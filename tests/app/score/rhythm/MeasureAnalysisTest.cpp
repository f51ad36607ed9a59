/*
 * Checks the analysis that finds repetition in a measure: groups of equal rhythm, equal strumming,
 * special beats, arpeggios and alternating strings. Bars in the score grammar pass through
 * measureOf and then analyseMeasure, and the tests compare the resulting nested lists of ranges.
 * Adjacent repeats and repeats standing apart are kept in separate lists. Further tests call the
 * helpers directly for stroke area, time domain, folding and splitting.
 */
#include "app/score/rhythm/MeasureAnalysis.h"

#include "app/native/score/BGTParse.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace app::rhythm {
namespace {

using testing::ElementsAre;

// The string count goes into the grammar and into Measure::of, so the two always agree. Doubled
// braces are fmt escapes: with 6 the text starts with @Tab {\string 6}. Passing resolve as true
// has the bar treated as a broken chord instead of a strum pattern.
Measure measureOf(const std::string& bar, int stringNum = 6, bool resolve = false) {
    BGTParse::parseStr(fmt::format("@Tab {{\\string {}}} @M {};", stringNum, bar));
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    Measure measure = Measure::of(render.trackRenderArr[0].measureRenderArr[0], stringNum, resolve);
    BGTParse::bgt_free();
    return measure;
}

TEST(MeasureAnalysis, ClassesGroupsByBeatCount) {
    const Measure measure = measureOf("`8 8 8 8 4 4`, d u d u d d, C");
    ASSERT_THAT(measure.startIndexArr, ElementsAre(0, 2, 4, 5));
    // An Interval is a start and a count, unlike BeatRange, which is a start and an exclusive end.
    // The eighth pairs start at 0 and 2 with two notes each, and the quarters at 4 and 5 with one
    // each, which gives two classes.
    EXPECT_THAT(getStartIndexIntervalsArrArrArr(measure),
                ElementsAre(ElementsAre(Interval{0, 2}, Interval{2, 2}), ElementsAre(Interval{4, 1}, Interval{5, 1})));
}

TEST(MeasureAnalysis, FindsHalvesRunsAndSetsOfOneRhythm) {
    const MeasureAnalysis halves = analyseMeasure(measureOf("`4 8 8 4 8 8`, d d u d d u, C"));
    EXPECT_THAT(halves._continuousSameGroupsBeatsIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 3}, BeatRange{3, 6})));
    EXPECT_TRUE(halves._uncontinuousSameGroupsBeatsIndexsArrArrArr.empty());

    // An odd number of beats has no halves.
    const MeasureAnalysis odd = analyseMeasure(measureOf("{\\time 3/4}, `8 8 4 8 8`, d u d d u, C"));
    EXPECT_TRUE(odd._continuousSameGroupsBeatsIndexsArrArrArr.empty());
    // The pairs at notes 0-1 and 3-4 share a rhythm, but the quarter at note 2 lies between them,
    // so they belong to the list of repeats standing apart.
    EXPECT_THAT(odd._uncontinuousSameGroupsBeatsIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 2}, BeatRange{3, 5})));
    EXPECT_THAT(odd._uncontinuousSameGroupsStrokeIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 2}, BeatRange{3, 5})));

    // Groups 0, 1, 3 and 4 share a rhythm: one run list for both runs, and the set equal to it is dropped.
    const Measure apart = measureOf("{\\time 5/4}, `8 8 8 8 4 8 8 8 8`, d u d u d d u d u, C");
    // Guards the grouping the expectations rest on: nine notes in groups of 2, 2, 1, 2 and 2, so
    // that the lone quarter is group 2.
    ASSERT_THAT(apart.lineGroupArr, ElementsAre(2, 2, 1, 2, 2));
    const MeasureAnalysis sets = analyseMeasure(apart);
    EXPECT_THAT(sets._continuousSameGroupsBeatsIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 2}, BeatRange{2, 4}, BeatRange{5, 7}, BeatRange{7, 9})));
    EXPECT_TRUE(sets._uncontinuousSameGroupsBeatsIndexsArrArrArr.empty());
}

TEST(MeasureAnalysis, StrumRunsStopAtARecordedRange) {
    const MeasureAnalysis analysis = analyseMeasure(measureOf("`8`, d u d u d d d d, C"));
    EXPECT_THAT(analysis._continuousSameGroupsBeatsIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 2}, BeatRange{2, 4}, BeatRange{4, 6}, BeatRange{6, 8})));
    // R2 and R3 are strummed alike too, but the walk ends at R1, which is already in [R0, R1].
    EXPECT_THAT(analysis._continuousSameGroupsStrokeIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 2}, BeatRange{2, 4})));

    const MeasureAnalysis same = analyseMeasure(measureOf("`8`, d u d u d u d u, C"));
    // All four pairs are strummed alike, yet the result is the two halves, while the stroke area
    // below merges into a single range over the whole bar.
    EXPECT_THAT(same._continuousSameGroupsStrokeIndexsArrArrArr,
                ElementsAre(ElementsAre(BeatRange{0, 4}, BeatRange{4, 8})));
    EXPECT_THAT(same._continuousSameStrokeAreaIndexsArrArrArr, ElementsAre(ElementsAre(BeatRange{0, 8})));
    EXPECT_TRUE(same.isAllBeatsStrokeAreaEqual);
}

TEST(MeasureAnalysis, HalvesAreStrummedAlikeOnlyWithTheSameMarks) {
    // Notes 0-1 against 2-3 of a bar of four quarters.
    const Ranges halves{{0, 2}, {2, 4}};
    EXPECT_THAT(analyseMeasure(measureOf("`4`, d u d u, C"))._continuousSameGroupsStrokeIndexsArrArrArr,
                testing::Contains(halves));
    // The second half differs only by a mark on one beat: held, dead, staccato, accented or slapped.
    for (const char* bar :
         {"`4`, d u ~d u, C", "`4`, d u xd u, C", "`4`, d .u d u, C", "`4`, d u >d u, C", "`4`, s u d u, C"}) {
        EXPECT_THAT(analyseMeasure(measureOf(bar))._continuousSameGroupsStrokeIndexsArrArrArr,
                    testing::Not(testing::Contains(halves)))
            << bar;
    }
}

TEST(MeasureAnalysis, TestsStrokeAreaAndFullStrums) {
    const Measure measure = measureOf("`4`, o d d13 d, C");
    // Beat 0 is a rest and beat 1 a strum, so their areas differ. A range of one beat is equal to
    // itself, and the plain strum differs from d13, which covers three strings.
    EXPECT_FALSE(getIsAreaEqual(measure, 0, 2));
    EXPECT_TRUE(getIsAreaEqual(measure, 1, 2));
    EXPECT_FALSE(getIsAreaEqual(measure, 1, 3));
    // C sounds five strings: a strum over them is full on a guitar, a strum over three is not.
    EXPECT_TRUE(getIsFullStroke(measure, 1, 2));
    EXPECT_FALSE(getIsFullStroke(measure, 2, 3));
    EXPECT_TRUE(getIsFullStroke(measureOf("`4`, d d d d, G"), 0, 4));
}

TEST(MeasureAnalysis, ClassesSpecialBeatsPlayedAlike) {
    const MeasureAnalysis analysis = analyseMeasure(measureOf("`4 4 4 8 8`, o d o d -, C"));
    std::vector<std::vector<int>> classes;
    for (const auto& members : analysis._specialAnalyzeArrArr) {
        classes.emplace_back();
        for (const BeatClass& entry : members)
            classes.back().push_back(entry.index);
    }
    // Beats 0 and 2 are both written o and fall into one class; the last beat, written -, forms a
    // class of its own. The plain strums at 1 and 3 appear in neither.
    EXPECT_THAT(classes, ElementsAre(ElementsAre(0, 2), ElementsAre(4)));
    EXPECT_EQ(analysis._specialAnalyzeArrArr[0][1].groupIndex, 0);

    // An accent on a staccato note counts through the staccato.
    const Measure marked = measureOf("`4`, >.d d >d d, C");
    EXPECT_TRUE(isSpecialBeat(marked.beatRenderArr[0]));
    // The accent on beat 0 is combined with a staccato, so the beat is special without being
    // reported as accented; beat 2 carries the accent alone.
    EXPECT_FALSE(getIsAccented(marked.beatRenderArr[0].noteRenderArr));
    EXPECT_TRUE(getIsAccented(marked.beatRenderArr[2].noteRenderArr));
    EXPECT_FALSE(isSpecialBeat(marked.beatRenderArr[1]));
}

TEST(MeasureAnalysis, FindsArpeggiosAndAlternationsOfBrokenChords) {
    using Runs = std::vector<std::vector<int>>;
    // In an arpeggio list the first number is a marker and the rest are note indices. For strings
    // 5 4 3 4 5 the run 0, 1, 2 falls in string number and is marked 32, while 2, 3, 4 rises and
    // is marked 64; the turning note belongs to both. Alternation lists hold indices alone. A
    // repeated string gives no arpeggio, strings 1 and 3 are not neighbours and so do not
    // alternate, and a rest breaks a run.
    const struct {
        const char* bar;
        Runs arpeggios, alternations;
    } cases[] = {
        {"`8 8 8 8 2`, 5 4 3 4 5", {{32, 0, 1, 2}, {64, 2, 3, 4}}, {}},
        {"`8 8 8 8 2`, 5 4 3 2 1", {{32, 0, 1, 2, 3, 4}}, {}},
        {"`4 4 2`, 5 4 4", {}, {}},
        {"`4`, 2 3 2 3", {}, {{0, 1, 2, 3}}},
        {"`4`, 1 3 1 3", {}, {}},
        // Beats 1 to 4 alternate, but beats 1 and 2 close an arpeggio.
        {"`8 8 8 8 2`, 4 3 2 3 2", {{32, 0, 1, 2}}, {}},
        {"`4`, 3 2 o 1", {}, {}},
    };
    for (const auto& [bar, arpeggios, alternations] : cases) {
        const MeasureAnalysis analysis = analyseMeasure(measureOf(std::string(bar) + ", C", 6, true));
        EXPECT_EQ(analysis._arpeggioGroupsArrArr, arpeggios) << bar;
        EXPECT_EQ(analysis._alternateGroupsArrArr, alternations) << bar;
    }
    // A strum pattern is not searched for them.
    EXPECT_TRUE(analyseMeasure(measureOf("`8 8 8 8 2`, 5 4 3 2 1, C"))._arpeggioGroupsArrArr.empty());
}

TEST(MeasureAnalysis, ChainsArpeggiosOfTheSameShape) {
    // Strings 5 4 3 occur at notes 0-2 and again at 4-6. The repeated 3 between them does not keep
    // the two from forming one continuous chain.
    const MeasureAnalysis adjacent = analyseMeasure(measureOf("`8`, 5 4 3 3 5 4 3 3, C", 6, true));
    ASSERT_EQ(adjacent._arpeggioGroupsArrArr.size(), 2);
    EXPECT_EQ(adjacent._continuousArpeggioGroupsArrArrArr.size(), 1);
    EXPECT_TRUE(adjacent._uncontinuousArpeggioGroupsArrArrArr.empty());

    // The middle arpeggio, strings 1 2 3, runs the other way, so the first and third match only
    // across it and are recorded as standing apart.
    const MeasureAnalysis apart = analyseMeasure(measureOf("{\\time 6/4}, `8`, 5 4 3 3 1 2 3 3 5 4 3 3, C", 6, true));
    ASSERT_EQ(apart._arpeggioGroupsArrArr.size(), 3);
    EXPECT_TRUE(apart._continuousArpeggioGroupsArrArrArr.empty());
    ASSERT_EQ(apart._uncontinuousArpeggioGroupsArrArrArr.size(), 1);
    EXPECT_THAT(apart._uncontinuousArpeggioGroupsArrArrArr[0],
                ElementsAre(apart._arpeggioGroupsArrArr[0], apart._arpeggioGroupsArrArr[2]));
}

TEST(MeasureAnalysis, MeasuresRangesAsFractionsOfAWholeNote) {
    // Goes through isEqual so that an unreduced total still matches the expected value.
    const auto equals = [](const Fraction& fraction, double numerator, double denominator) {
        return Fraction::isEqual(fraction, Fraction(numerator, denominator));
    };
    const Measure triplets = measureOf("`8/3 8/3 8/3 4 4 4`, d d d d d d, C");
    // A triplet eighth is 1/8 times 2/3, or 1/12. Three of them make 1/4, and the three quarters
    // after them fill the whole note.
    EXPECT_TRUE(equals(getTimeDomain(triplets, 0, 1), 1, 12));
    EXPECT_TRUE(equals(getTimeDomain(triplets, 0, 3), 1, 4));
    EXPECT_TRUE(equals(getTimeDomain(triplets, 0, 6), 1, 1));
    // Among other lengths a triplet sixteenth counts 1/24.
    const Measure sixteenths = measureOf("`16/3 16/3 16/3 8 4 4 4`, d d d d d d d, C");
    // Three notes of 1/24 make 1/8, and the plain eighth after them brings the total to 1/4.
    EXPECT_TRUE(equals(getTimeDomain(sixteenths, 0, 4), 1, 4));
    const Measure dotted = measureOf("`4. 8 2`, d d d, C");
    EXPECT_TRUE(equals(getTimeDomain(dotted, 0, 1), 3, 8));
    // An empty range has length zero and is still a valid fraction.
    EXPECT_TRUE(equals(getTimeDomain(dotted, 2, 2), 0, 1));

    Measure broken = measureOf("`4`, d d d d, C");
    broken.beatRenderArr[1].duration = 0;
    // The zero duration sits on note 1, so a range that contains it has no length, while notes 2
    // and 3 can still be measured.
    EXPECT_EQ(timeDomainOf(broken, 0, 2), std::nullopt);
    EXPECT_TRUE(timeDomainOf(broken, 2, 4));
}

TEST(MeasureAnalysis, FoldsWordsAndSplitsGroups) {
    std::vector<rhythm::Run> runs;
    deduplication({"a", "a", "b", "a"}, runs);
    // Folding joins neighbours only, so the last a starts a new run instead of adding to the
    // first.
    EXPECT_THAT(runs, ElementsAre(rhythm::Run{"a", 2}, rhythm::Run{"b", 1}, rhythm::Run{"a", 1}));
    deduplication({}, runs);
    // An empty word list leaves the runs passed in as they were, so the three from the previous
    // call remain.
    EXPECT_EQ(runs.size(), 3);
    // The list is cut where a range does not start at the end of the one before: 2 meets 2, but 6
    // does not meet 4.
    EXPECT_THAT(getInterval1({{0, 2}, {2, 4}, {6, 8}}),
                ElementsAre(ElementsAre(BeatRange{0, 2}, BeatRange{2, 4}), ElementsAre(BeatRange{6, 8})));
}

TEST(MeasureAnalysis, CallsOnlyIrregularMeasuresDifficult) {
    EXPECT_FALSE(analyseMeasure(measureOf("`4 8 8 4 8 8`, d d u d d u, C")).isAnalyzeDifficult);
    EXPECT_FALSE(analyseMeasure(measureOf("`4`, o d d d, C")).isAnalyzeDifficult);
    // This bar has unlike halves, 4 8 8 against 4 4, together with a rest and a staccato note. The
    // two bars above have either equal halves or a single rest among quarters.
    EXPECT_TRUE(analyseMeasure(measureOf("`4 8 8 4 4`, o d u .d d, C")).isAnalyzeDifficult);
}

TEST(MeasureAnalysis, MeasuresWhoseGroupsDisagreeAreSpokenBeatByBeat) {
    Measure measure = measureOf("`8`, d u d u d u d u, C");
    // Eight eighths form four groups, numbered 0 to 3, so group 9 does not exist. The rhythm lists
    // must come out empty, while the stroke area is still worked out.
    measure.lineGroupTypeIndexArrArr = {{0, 1, 9}};
    const MeasureAnalysis analysis = analyseMeasure(measure);
    EXPECT_TRUE(analysis._continuousSameGroupsBeatsIndexsArrArrArr.empty());
    EXPECT_TRUE(analysis.isAllBeatsStrokeAreaEqual);
}

} // namespace
} // namespace app::rhythm
