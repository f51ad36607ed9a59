// The analysis of one rhythm-pattern measure that the spoken lesson reads: identical halves, beat groups of the same
// rhythm, strum and strum area, special beats, arpeggio runs and alternations. Plain functions over the beats and
// groups of a measure; `analyseMeasure` runs them in order and gathers the results in one record.
#pragma once

#include "app/score/rhythm/BeatTests.h"
#include "app/score/rhythm/model/Fraction.h"

#include <optional>
#include <string>
#include <vector>

namespace app::rhythm {

/// The beats [start, end).
struct BeatRange {
    int start = 0, end = 0;
    int count() const { return end - start; }
    bool operator==(const BeatRange&) const = default;
};
using Ranges = std::vector<BeatRange>;

/// A group's first beat and the number of beats up to the next group's.
struct Interval {
    int start = 0, count = 0;
    bool operator==(const Interval&) const = default;
};

/// A special beat, in the class of the beats played like it; `groupIndex` is the class leader's place among the
/// special beats.
struct BeatClass {
    int index = 0, groupIndex = 0;
    BeatRender beat;
};

/// A direction code, `downArpeggioCode` or `upArpeggioCode`, then the beats of the run.
using ArpeggioRun = std::vector<int>;
constexpr int downArpeggioCode = 32; ///< Each next note on a lower string index.
constexpr int upArpeggioCode = 64;

/// What the analysis reads of a measure.
struct Measure {
    List<BeatRender> beatRenderArr;
    List<int> startIndexArr, lineGroupArr;
    List<List<int>> lineGroupTypeIndexArrArr;
    int numerator = 4, denominator = 4;
    int stringNum = 6;
    bool isResolve = false; ///< A broken-chord pattern, which alone gets the arpeggio and alternation analyses.

    static Measure of(const MeasureRender& measure, int stringNum, bool isResolve);
    int beatCount() const { return beatRenderArr.size(); }
    /// The sum of the group lengths before `group`.
    int getGourpStartBeatIndex(int group) const;
    BeatRange groupRange(int group) const;
    /// The three group arrays describe the same groups, which cover the beats. When they do not, the group analyses
    /// find nothing and the lesson speaks the measure beat by beat.
    bool groupsAgree() const;
};

struct MeasureAnalysis {
    bool isAllBeatsStrokeAreaEqual = false;
    bool isAnalyzeDifficult = false;
    std::vector<std::vector<Interval>> _startIndexIntervalsArrArrArr;
    std::vector<Ranges> _continuousSameGroupsBeatsIndexsArrArrArr, _uncontinuousSameGroupsBeatsIndexsArrArrArr;
    std::vector<Ranges> _continuousSameGroupsStrokeIndexsArrArrArr, _uncontinuousSameGroupsStrokeIndexsArrArrArr;
    std::vector<Ranges> _continuousSameStrokeAreaIndexsArrArrArr, _uncontinuousSameStrokeAreaIndexsArrArrArr;
    std::vector<std::vector<BeatClass>> _specialAnalyzeArrArr;
    std::vector<ArpeggioRun> _arpeggioGroupsArrArr;
    std::vector<std::vector<ArpeggioRun>> _continuousArpeggioGroupsArrArrArr, _uncontinuousArpeggioGroupsArrArrArr;
    std::vector<std::vector<int>> _alternateGroupsArrArr;
};

/// Every analysis, in the order in which the later ones read the earlier ones.
MeasureAnalysis analyseMeasure(const Measure& measure);

std::vector<std::vector<Interval>> getStartIndexIntervalsArrArrArr(const Measure& measure);
/// Every beat of the range is a stroke over the same strings as the first.
bool getIsAreaEqual(const Measure& measure, int start, int end);
/// At least two of: a rest shorter than the measure, tied, dead or staccato notes, and more than one change of note
/// length between sounding beats.
bool getIsAnalyzeDifficult(const Measure& measure);
void prepareSameBeatsGroups(const Measure& measure, MeasureAnalysis& analysis);
void prepareSameStrokesGroups(const Measure& measure, MeasureAnalysis& analysis);
/// Appends to `out` the strum runs of `sameBeatsGroup` from `sameIndex` on. The walk ends at a range already recorded.
void originSortSameStrokesGroup1(const Measure& measure, const MeasureAnalysis& analysis, int sameIndex,
                                 const Ranges& sameBeatsGroup, std::vector<Ranges>& out);
/// The strum-area twin of `originSortSameStrokesGroup1`.
void originSortSameAreaGroup(const Measure& measure, const MeasureAnalysis& analysis, int sameIndex,
                             const Ranges& sameBeatsGroup, std::vector<Ranges>& out);
void prepareSameStrokesAreaGroups(const Measure& measure, MeasureAnalysis& analysis);
std::vector<std::vector<BeatClass>> getSpecialAnalyzeArrArrArr(const Measure& measure);
std::vector<ArpeggioRun> getArpeggioGroupsArrArr(const Measure& measure);
void prepareSameArpeggioGroups(const Measure& measure, MeasureAnalysis& analysis);
void prepareAlternateGroupsArrArr(const Measure& measure, MeasureAnalysis& analysis);

/// A strum over every string, or over exactly the strings that the range's chord diagram sounds.
bool getIsFullStroke(const Measure& measure, int start, int end);

/// The duration of the range as a fraction of a whole note. Throws `FractionError` for a beat of duration 0.
Fraction getTimeDomain(const Measure& measure, int startIndex, int endIndex);
/// The same, or nothing, logged, where a beat has no duration: the lesson then calls the range "this set of notes".
std::optional<Fraction> timeDomainOf(const Measure& measure, int startIndex, int endIndex);

/// A word and how many consecutive beats have it.
struct Run {
    std::string text;
    int count = 0;

    bool operator==(const Run&) const = default;
};
/// Folds consecutive equal words into runs, appended to `des`.
void deduplication(const std::vector<std::string>& res, std::vector<Run>& des);
/// The ranges in order, those that follow on from each other sharing a sub-list.
std::vector<Ranges> getInterval1(const Ranges& sorceArr);

} // namespace app::rhythm
