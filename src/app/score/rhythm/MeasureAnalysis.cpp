/*
 * Finds what repeats in a measure: groups of the same rhythm, strokes or strum area, beats with
 * special marks, one-way arpeggio runs and alternating strings. `analyseMeasure` runs the passes
 * in order over one `MeasureAnalysis`, where later passes read earlier results: intervals feed the
 * rhythm groups, these feed the stroke groups, and arpeggios filter the alternations. Repeats are
 * kept as runs and as sets that lie apart; for rhythm, area and arpeggios, an entry equal to a run
 * is left out of the sets. Beat ranges are half-open. The last functions add up durations and fold
 * lists.
 */
#include "app/score/rhythm/MeasureAnalysis.h"

#include "base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

namespace app::rhythm {

namespace {

template <class T>
bool contains(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

template <class T>
void appendOnce(std::vector<T>& items, const T& item) {
    if (!contains(items, item))
        items.push_back(item);
}

/// The entries of `candidates` that are not also in `taken`.
template <class T>
std::vector<T> without(const std::vector<T>& candidates, const std::vector<T>& taken) {
    // Entries are compared whole and keep their order, so a candidate that merely contains a taken
    // entry, or is part of one, stays.
    std::vector<T> left;
    for (const T& entry : candidates)
        if (!contains(taken, entry))
            left.push_back(entry);
    return left;
}

// There is no range check here; an index that may lie outside the measure has to pass `inMeasure`
// first.
const BeatRender& beatAt(const Measure& measure, int index) {
    return measure.beatRenderArr[index];
}

bool inMeasure(const Measure& measure, int index) {
    return index >= 0 && index < measure.beatCount();
}

/// Beats `a + i` and `b + i` for every i below `count` exist and pass `alike`.
template <class Alike>
bool alikeFrom(const Measure& measure, int a, int b, int count, Alike alike) {
    // A count of 0 passes without a comparison, which is why `halvesAlike` rules out an empty
    // measure itself.
    for (int i = 0; i < count; ++i) {
        if (!inMeasure(measure, a + i) || !inMeasure(measure, b + i) ||
            !alike(beatAt(measure, a + i), beatAt(measure, b + i)))
            return false;
    }
    return true;
}

/// The first half of the measure against the second, beat by beat; false for an odd or empty measure.
template <class Alike>
bool halvesAlike(const Measure& measure, Alike alike) {
    const int n = measure.beatCount();
    return n > 0 && n % 2 == 0 && alikeFrom(measure, 0, n / 2, n / 2, alike);
}

Ranges halves(const Measure& measure) {
    // Callers have already passed `halvesAlike`, so n is even: 8 beats give 0-4 and 4-8.
    const int n = measure.beatCount();
    return {{0, n / 2}, {n / 2, n}};
}

bool sameRhythm(const BeatRender& a, const BeatRender& b) {
    return a.numbered == b.numbered && a.denominator == b.denominator && a.isEmpty == b.isEmpty &&
           a.isDotted == b.isDotted && a.isDoubleDotted == b.isDoubleDotted;
}

/// Strummed alike, over whatever strings: the halves' strum areas are told apart afterwards. A tied, slapped, dead,
/// staccato or accented beat is played otherwise than a plain one.
bool sameMarksAndRhythm(const BeatRender& a, const BeatRender& b) {
    // The strings are left out on purpose of this test alone; `isTheSameWayPlayTwoBeats` is the
    // stricter one that compares them too.
    return a.upStroke == b.upStroke && a.downStroke == b.downStroke && a.upArpeggio == b.upArpeggio &&
           a.downArpeggio == b.downArpeggio && sameRhythm(a, b) && sameMarks(a, b);
}

bool sameRestAndWay(const BeatRender& a, const BeatRender& b) {
    // A rest without a note list matches nothing here, not even another such rest, because the
    // second test needs notes on both beats.
    return a.isEmpty == b.isEmpty && isTheSameWayPlayTwoBeats(a, b);
}

bool recorded(const std::vector<Ranges>& entries, const BeatRange& range) {
    return std::ranges::any_of(entries, [&](const Ranges& entry) { return contains(entry, range); });
}

/// The run walk shared by the strum runs and their strum-area twin: `alike` compares two beats at the same offset,
/// `halvesAlike` the two halves of the measure.
template <class Alike, class HalvesAlike>
void sortRuns(const Measure& measure, const MeasureAnalysis& analysis, int k, const Ranges& group,
              std::vector<Ranges>& out, Alike alike, HalvesAlike halvesMatch) {
    for (; k < static_cast<int>(group.size()); ++k) {
        // The shortcut needs exactly one rhythm run, so in the stroke pass `out` is still empty on
        // arrival and holds an entry after the test only if the halves matched. The return then
        // keeps shorter runs from being listed beside the halves.
        if (measure.startIndexArr.size() >= 2 && analysis._continuousSameGroupsBeatsIndexsArrArrArr.size() == 1) {
            if (halvesMatch())
                out.push_back(halves(measure));
            if (k == 0 && !out.empty())
                return;
        }
        // A range that is already part of an entry ends the walk as a whole, rather than being
        // skipped.
        if (recorded(out, group[k]))
            return;
        Ranges run{group[k]};
        // Each later range is compared with the run's first one, and the first mismatch ends the
        // run, so a run has no gaps within its group. Unequal lengths count as a mismatch before a
        // beat is read.
        for (int j = k + 1; j < static_cast<int>(group.size()); ++j) {
            if (group[j].count() != group[k].count() ||
                !alikeFrom(measure, group[k].start, group[j].start, group[k].count(), alike))
                break;
            run.push_back(group[j]);
        }
        if (run.size() >= 2)
            out.push_back(std::move(run));
    }
}

/// The first string index of each beat of a run, after its direction code.
bool sameShape(const Measure& measure, const ArpeggioRun& a, const ArpeggioRun& b) {
    // Equal sizes make it valid to index both runs with one counter.
    if (a.size() != b.size())
        return false;
    // Starts at 1 because entry 0 is the direction code, not a beat. Runs over strings 4, 3, 2 at
    // beats 0-2 and 4-6 have the same shape, since strings are compared and beat numbers are not.
    for (size_t i = 1; i < a.size(); ++i) {
        const Notes &first = beatAt(measure, a[i]).noteRenderArr, &second = beatAt(measure, b[i]).noteRenderArr;
        if (first.empty() || second.empty() || first[0].index != second[0].index)
            return false;
    }
    return true;
}

Fraction beatValue(const BeatRender& beat) {
    // Values are parts of a whole note. A duration of 4 is 1/4, dotted 1/4 + 1/8 = 3/8, and
    // double-dotted 1/4 + 1/8 + 1/16 = 7/16. The tuplet is ignored here and applied in
    // `getTimeDomain`.
    const Fraction plain(1, beat.duration);
    if (beat.isDotted == 1)
        return Fraction::Add(plain, Fraction(1, 2.0 * beat.duration));
    if (beat.isDoubleDotted == 1)
        return Fraction::Add(Fraction::Add(plain, Fraction(1, 2.0 * beat.duration)), Fraction(1, 4.0 * beat.duration));
    return plain;
}

/// A beat's written length, to count changes of note length.
auto writtenLength(const BeatRender& beat) {
    // The tuplet is part of the key, so a plain eighth followed by a triplet eighth counts as a
    // change.
    return std::tuple(beat.duration, beat.isDotted, beat.isDoubleDotted, beat.nTuplet);
}

} // namespace

Measure Measure::of(const MeasureRender& measure, int stringNum, bool isResolve) {
    return {.beatRenderArr = measure.beatRenderArr,
            .startIndexArr = measure.startIndexArr,
            .lineGroupArr = measure.lineGroupArr,
            .lineGroupTypeIndexArrArr = measure.lineGroupTypeIndexArrArr,
            .numerator = measure.numerator,
            .denominator = measure.denominator,
            .stringNum = stringNum,
            .isResolve = isResolve};
}

int Measure::getGourpStartBeatIndex(int group) const {
    // Adds the lengths of the groups before this one: with lengths 2, 4, 2, group 2 starts at beat
    // 6. A number past the end gives the total.
    int start = 0;
    for (int g = 0; g < group && g < lineGroupArr.size(); ++g)
        start += lineGroupArr[g];
    return start;
}

BeatRange Measure::groupRange(int group) const {
    // The group must exist, as its length is read unchecked; `groupsAgree` vouches for the numbers
    // that the rhythm lists hold.
    const int start = getGourpStartBeatIndex(group);
    return {start, start + lineGroupArr[group]};
}

// The passes over groups index beats and groups straight from these arrays, so they run only when
// this holds: the groups are non-empty, follow one another from beat 0, fill the measure exactly,
// and are the only ones the rhythm lists name. Lengths 2, 4, 2 with starts 0, 2, 6 agree for 8
// beats, but not for 7.
bool Measure::groupsAgree() const {
    if (startIndexArr.size() != lineGroupArr.size())
        return false;
    int start = 0;
    for (int g = 0; g < lineGroupArr.size(); ++g) {
        if (lineGroupArr[g] <= 0 || startIndexArr[g] != start)
            return false;
        start += lineGroupArr[g];
    }
    if (start != beatCount())
        return false;
    for (const List<int>& groups : lineGroupTypeIndexArrArr)
        for (int g : groups)
            if (g < 0 || g >= lineGroupArr.size())
                return false;
    return true;
}

MeasureAnalysis analyseMeasure(const Measure& measure) {
    MeasureAnalysis analysis;
    const bool groups = measure.groupsAgree();
    if (!groups)
        base::logWarning("rhythm measure: its group arrays disagree; analysing its beats alone");
    // Must precede `prepareSameBeatsGroups`, which finds its anchors in these classes; left empty,
    // they would yield no anchored entry.
    if (groups)
        analysis._startIndexIntervalsArrArrArr = getStartIndexIntervalsArrArrArr(measure);
    analysis.isAllBeatsStrokeAreaEqual = getIsAreaEqual(measure, 0, measure.beatCount());
    analysis.isAnalyzeDifficult = getIsAnalyzeDifficult(measure);
    if (groups) {
        // The stroke pass reads the rhythm groups found by the line before it, so these two cannot
        // be swapped. The area pass works from the measure alone.
        prepareSameBeatsGroups(measure, analysis);
        prepareSameStrokesGroups(measure, analysis);
        prepareSameStrokesAreaGroups(measure, analysis);
    }
    analysis._specialAnalyzeArrArr = getSpecialAnalyzeArrArrArr(measure);
    // Arpeggios come first, since the other two passes read them: one to compare their shapes, the
    // other to drop alternations that share a beat with one.
    if (measure.isResolve) {
        analysis._arpeggioGroupsArrArr = getArpeggioGroupsArrArr(measure);
        prepareSameArpeggioGroups(measure, analysis);
        prepareAlternateGroupsArrArr(measure, analysis);
    }
    return analysis;
}

std::vector<std::vector<Interval>> getStartIndexIntervalsArrArrArr(const Measure& measure) {
    const List<int>& starts = measure.startIndexArr;
    std::vector<Interval> intervals;
    for (int i = 0; i < starts.size(); ++i) {
        // The last interval runs to the end of the measure. Starts 0, 2, 6 in 8 beats give lengths
        // 2, 4, 2, hence one class with the intervals at 0 and 6; the length 4 stands alone and is
        // dropped.
        const int next = i + 1 < starts.size() ? starts[i + 1] : measure.beatCount();
        intervals.push_back({starts[i], std::max(next - starts[i], 0)});
    }
    std::vector<bool> placed(intervals.size());
    std::vector<std::vector<Interval>> classes;
    for (size_t i = 0; i < intervals.size(); ++i) {
        if (placed[i])
            continue;
        std::vector<Interval> members{intervals[i]};
        for (size_t j = i + 1; j < intervals.size(); ++j) {
            if (!placed[j] && intervals[j].count == intervals[i].count) {
                placed[j] = true;
                members.push_back(intervals[j]);
            }
        }
        // Classes of one are left out, and the anchor search in `prepareSameBeatsGroups` relies on
        // that when it steps back from a class's end.
        if (members.size() >= 2)
            classes.push_back(std::move(members));
    }
    return classes;
}

bool getIsAreaEqual(const Measure& measure, int start, int end) {
    // The end may lie past the measure and is cut to it, while a start outside the measure gives
    // false, as does an empty measure.
    end = std::min(end, measure.beatCount());
    if (!inMeasure(measure, start))
        return false;
    const BeatRender& first = beatAt(measure, start);
    if (first.isEmpty == 1 || !getIsStroke(first))
        return false;
    // Each beat is held against the first, so one rest, one beat without a stroke mark or one
    // other set of strings fails the whole range.
    for (int i = start + 1; i < end; ++i) {
        const BeatRender& beat = beatAt(measure, i);
        if (beat.isEmpty == 1 || !getIsStroke(beat) || !getIsAreaEqual(first, beat))
            return false;
    }
    return true;
}

bool getIsAnalyzeDifficult(const Measure& measure) {
    const int whole = measure.denominator != 0 ? measure.numerator / measure.denominator : 0;
    bool shortRest = false, markedNotes = false;
    int lengthChanges = 0;
    const BeatRender* lastSounding = nullptr;
    for (const BeatRender& beat : measure.beatRenderArr) {
        if (beat.isEmpty == 1) {
            shortRest |= (beat.denominator != 0 ? beat.numerator / beat.denominator : 0) < whole;
            continue;
        }
        const Notes& notes = beat.noteRenderArr;
        markedNotes |= getIsStatcato(notes) || getIsDead(notes) || getIsTied(notes);
        // Lengths are compared between sounding beats, straight across a rest. Eighth, eighth,
        // quarter, eighth makes two changes, which is enough to count below.
        if (lastSounding && writtenLength(*lastSounding) != writtenLength(beat))
            ++lengthChanges;
        lastSounding = &beat;
    }
    // The three signs count 1 each, and two of them make the measure difficult.
    return shortRest + markedNotes + (lengthChanges > 1) >= 2;
}

void prepareSameBeatsGroups(const Measure& measure, MeasureAnalysis& analysis) {
    auto& runs = analysis._continuousSameGroupsBeatsIndexsArrArrArr;
    auto& sets = analysis._uncontinuousSameGroupsBeatsIndexsArrArrArr;
    runs.clear();
    sets.clear();
    // Groups that alternate as A B A B have no equal neighbours, so the walk below would find no
    // run; the halves AB and AB are taken as the run instead. This answer stands alone, with no
    // sets.
    if (measure.startIndexArr.size() >= 2 && measure.lineGroupTypeIndexArrArr.size() >= 2 &&
        halvesAlike(measure, sameRhythm)) {
        runs.push_back(halves(measure));
        return;
    }

    // A candidate is anchored by its first group whose interval is in a class, other than as the class's last.
    const auto anchor = [&](const std::vector<int>& candidate) -> std::optional<Ranges> {
        for (int g : candidate) {
            const Interval interval{measure.getGourpStartBeatIndex(g), measure.lineGroupArr[g]};
            for (const std::vector<Interval>& members : analysis._startIndexIntervalsArrArrArr) {
                // The search stops short of the last member, and `end() - 1` is valid because a
                // class has at least two. Position and length must both match.
                if (std::find(members.begin(), members.end() - 1, interval) == members.end() - 1)
                    continue;
                Ranges entry;
                // The ranges start from the candidate's first group, not from g, and are cut to
                // the size of the class. Both sizes are at least 2, so an entry has two ranges or
                // more, which the stroke pass needs when it reads `entry[0]` and goes on from the
                // next.
                for (size_t i = 0; i < std::min(candidate.size(), members.size()); ++i)
                    entry.push_back(measure.groupRange(candidate[i]));
                return entry;
            }
        }
        return std::nullopt;
    };

    std::vector<Ranges> setEntries;
    for (const List<int>& rhythm : measure.lineGroupTypeIndexArrArr) {
        // One run list for the rhythm, however many separate runs it has.
        std::vector<int> run;
        bool apart = false;
        // Neighbouring group numbers go into the run, and a jump marks the rhythm as apart. Groups
        // 0, 1, 3 of one length give the run 0, 1 and also the set 0, 1, 3.
        for (int j = 0; j + 1 < rhythm.size(); ++j) {
            if (rhythm[j + 1] == rhythm[j] + 1) {
                appendOnce(run, rhythm[j]);
                appendOnce(run, rhythm[j + 1]);
            } else {
                apart = true;
            }
        }
        if (!run.empty())
            if (auto entry = anchor(run))
                runs.push_back(std::move(*entry));
        if (rhythm.size() >= 2 && apart)
            if (auto entry = anchor(std::vector<int>(rhythm.begin(), rhythm.end())))
                setEntries.push_back(std::move(*entry));
    }
    // A rhythm in two pieces, such as groups 0, 1, 4, 5, yields the same entry both ways; it is
    // kept as a run and dropped here.
    sets = without(setEntries, runs);
}

void prepareSameStrokesGroups(const Measure& measure, MeasureAnalysis& analysis) {
    auto& runs = analysis._continuousSameGroupsStrokeIndexsArrArrArr;
    auto& sets = analysis._uncontinuousSameGroupsStrokeIndexsArrArrArr;
    runs.clear();
    sets.clear();
    // All calls share `runs`, so a range recorded for an earlier entry also stops the walk of a
    // later one.
    for (const Ranges& entry : analysis._continuousSameGroupsBeatsIndexsArrArrArr)
        originSortSameStrokesGroup1(measure, analysis, 0, entry, runs);
    for (const Ranges& entry : analysis._uncontinuousSameGroupsBeatsIndexsArrArrArr) {
        // The set is kept or dropped as a whole: one range played unlike the first rejects it.
        const bool qualifies = std::all_of(entry.begin() + 1, entry.end(), [&](const BeatRange& range) {
            return alikeFrom(measure, entry[0].start, range.start, entry[0].count(), sameRestAndWay);
        });
        if (qualifies)
            sets.push_back(entry);
    }
}

void originSortSameStrokesGroup1(const Measure& measure, const MeasureAnalysis& analysis, int sameIndex,
                                 const Ranges& sameBeatsGroup, std::vector<Ranges>& out) {
    // Two measures of likeness are at work: runs must match in strings, strokes and marks, while
    // the halves need strokes, marks and rhythm but may use other strings.
    sortRuns(measure, analysis, sameIndex, sameBeatsGroup, out, isTheSameWayPlayTwoBeats,
             [&] { return halvesAlike(measure, sameMarksAndRhythm); });
}

void originSortSameAreaGroup(const Measure& measure, const MeasureAnalysis& analysis, int sameIndex,
                             const Ranges& sameBeatsGroup, std::vector<Ranges>& out) {
    const auto sameArea = [](const BeatRender& a, const BeatRender& b) { return getIsAreaEqual(a, b); };
    sortRuns(measure, analysis, sameIndex, sameBeatsGroup, out, sameArea,
             [&] { return halvesAlike(measure, sameArea); });
}

void prepareSameStrokesAreaGroups(const Measure& measure, MeasureAnalysis& analysis) {
    auto& runs = analysis._continuousSameStrokeAreaIndexsArrArrArr;
    auto& sets = analysis._uncontinuousSameStrokeAreaIndexsArrArrArr;
    runs.clear();
    sets.clear();
    const int n = measure.beatCount();
    const auto sameArea = [](const BeatRender& a, const BeatRender& b) { return getIsAreaEqual(a, b); };
    // The widest answer wins. One area throughout gives a single entry with the one range 0 to n,
    // so an entry here may have fewer than two ranges; otherwise equal halves are tried. Either
    // one ends the pass with no sets.
    if (measure.startIndexArr.size() >= 2) {
        if (getIsAreaEqual(measure, 0, n))
            runs.push_back({{0, n}});
        else if (halvesAlike(measure, sameArea))
            runs.push_back(halves(measure));
    }
    if (!runs.empty())
        return;

    std::vector<Ranges> areaGroups;
    const int groupCount = measure.lineGroupArr.size();
    for (int g = 0; g < groupCount; ++g) {
        const BeatRange range = measure.groupRange(g);
        // A group that already belongs to an entry does not lead one of its own; its start is
        // enough to know it by.
        const bool taken = std::ranges::any_of(areaGroups, [&](const Ranges& entry) {
            return std::ranges::any_of(entry, [&](const BeatRange& r) { return r.start == range.start; });
        });
        if (taken)
            continue;
        Ranges entry{range};
        for (int h = g + 1; h < groupCount; ++h) {
            const BeatRange other = measure.groupRange(h);
            bool joins = true;
            // Groups of one length are compared beat for beat, so areas X, Y match X, Y. With
            // unequal lengths there are no partners, so every beat must match every beat: X, X
            // joins X, X, X, but X, Y does not.
            if (other.count() == range.count()) {
                joins = alikeFrom(measure, range.start, other.start, range.count(), sameArea);
            } else {
                for (int a = range.start; a < range.end && joins; ++a)
                    for (int b = other.start; b < other.end && joins; ++b)
                        joins = inMeasure(measure, a) && inMeasure(measure, b) &&
                                getIsAreaEqual(beatAt(measure, a), beatAt(measure, b));
            }
            if (joins)
                entry.push_back(other);
        }
        if (entry.size() >= 2)
            areaGroups.push_back(std::move(entry));
    }

    // As the lesson has always found them: from a later position the beats before it are counted again.
    for (const Ranges& group : areaGroups) {
        for (size_t p = 0; p < group.size(); ++p) {
            Ranges run{group[p]};
            int before = 0;
            for (size_t q = p; q + 1 < group.size(); ++q) {
                if (group[q + 1].start != group[p].end + before)
                    break;
                run.push_back(group[q + 1]);
                before += group[q].count();
            }
            // Tails are runs too: ranges 0-2, 2-4, 4-6 give the run of three and then the run 2-4,
            // 4-6.
            if (run.size() >= 2)
                appendOnce(runs, run);
        }
    }
    sets = without(areaGroups, runs);
}

std::vector<std::vector<BeatClass>> getSpecialAnalyzeArrArrArr(const Measure& measure) {
    std::vector<BeatClass> special;
    for (int i = 0; i < measure.beatCount(); ++i)
        if (isSpecialBeat(beatAt(measure, i)))
            special.push_back({.index = i, .beat = beatAt(measure, i)});

    std::vector<BeatClass> ordered;
    std::vector<bool> placed(special.size());
    for (size_t i = 0; i < special.size(); ++i) {
        if (placed[i])
            continue;
        placed[i] = true;
        // The index is the leader's place in `special`, not its beat number, and is set before the
        // copy goes into `ordered`, which the split below reads.
        special[i].groupIndex = static_cast<int>(i);
        ordered.push_back(special[i]);
        const BeatRender& leader = special[i].beat;
        for (size_t j = i + 1; j < special.size(); ++j) {
            const BeatRender& beat = special[j].beat;
            // Two rests belong together whatever else they carry; other beats must be played the
            // same way as the leader.
            if (placed[j] || !((leader.isEmpty == 1 && beat.isEmpty == 1) || isTheSameWayPlayTwoBeats(leader, beat)))
                continue;
            placed[j] = true;
            special[j].groupIndex = static_cast<int>(i);
            ordered.push_back(special[j]);
        }
    }

    std::vector<std::vector<BeatClass>> classes;
    for (const BeatClass& entry : ordered) {
        // Members of a class stand side by side in `ordered`, so a new index means a new class.
        // With a rest, a dead note and a rest, the order becomes rest, rest, dead, and the classes
        // have sizes 2 and 1. Classes of one are kept.
        if (classes.empty() || classes.back().back().groupIndex != entry.groupIndex)
            classes.emplace_back();
        classes.back().push_back(entry);
    }
    return classes;
}

std::vector<ArpeggioRun> getArpeggioGroupsArrArr(const Measure& measure) {
    std::vector<ArpeggioRun> result;
    ArpeggioRun run;
    const auto close = [&] {
        // The run holds its direction code and then its beats, so more than 3 entries means at
        // least three beats; two rising notes are no arpeggio. The clear also makes the moved-from
        // vector usable again.
        if (run.size() > 3)
            result.push_back(std::move(run));
        run.clear();
    };
    for (int i = 0; i + 1 < measure.beatCount();) {
        const BeatRender &beat = beatAt(measure, i), &next = beatAt(measure, i + 1);
        if (!isSingleNote(beat) || !isSingleNote(next)) {
            close();
            ++i;
            continue;
        }
        const int s = beat.noteRenderArr[0].index, t = next.noteRenderArr[0].index;
        // A repeated string has no direction, so it breaks the run.
        if (t == s) {
            close();
            ++i;
            continue;
        }
        const int code = t < s ? downArpeggioCode : upArpeggioCode;
        if (run.empty())
            run.push_back(code);
        if (run[0] != code) {
            // The turning beat ends one run and starts the next.
            close();
            run.push_back(code);
            // The loop goes round without advancing, so the same pair is read again and opens the
            // new run. Strings 3, 2, 1, 2, 3 give beats 0, 1, 2 down and 2, 3, 4 up, with beat 2
            // in both.
            continue;
        }
        // Pairs overlap by one beat, so the shared one must not be added twice. The search skips
        // entry 0, where the code could equal a beat number.
        for (int b : {i, i + 1})
            if (std::find(run.begin() + 1, run.end(), b) == run.end())
                run.push_back(b);
        ++i;
    }
    close();
    return result;
}

void prepareSameArpeggioGroups(const Measure& measure, MeasureAnalysis& analysis) {
    const auto& arpeggios = analysis._arpeggioGroupsArrArr;
    auto& chains = analysis._continuousArpeggioGroupsArrArrArr;
    auto& sets = analysis._uncontinuousArpeggioGroupsArrArrArr;
    chains.clear();
    sets.clear();

    std::vector<ArpeggioRun> chain;
    // Writing k + 1 on the left keeps the unsigned bound from wrapping when there are no
    // arpeggios.
    for (size_t k = 0; k + 1 < arpeggios.size(); ++k) {
        if (sameShape(measure, arpeggios[k], arpeggios[k + 1])) {
            appendOnce(chain, arpeggios[k]);
            appendOnce(chain, arpeggios[k + 1]);
        } else {
            if (chain.size() >= 2)
                chains.push_back(chain);
            // A mismatch closes the chain. What follows in the list counts as next here, even if
            // other beats lie between the two arpeggios.
            chain.clear();
        }
    }
    if (chain.size() >= 2)
        chains.push_back(chain);

    std::vector<std::vector<ArpeggioRun>> shapes;
    for (size_t k = 0; k < arpeggios.size(); ++k) {
        if (std::ranges::any_of(shapes, [&](const auto& entry) { return contains(entry, arpeggios[k]); }))
            continue;
        std::vector<ArpeggioRun> entry{arpeggios[k]};
        for (size_t j = k + 1; j < arpeggios.size(); ++j)
            if (sameShape(measure, arpeggios[k], arpeggios[j]))
                entry.push_back(arpeggios[j]);
        if (entry.size() >= 2)
            shapes.push_back(std::move(entry));
    }
    // Shapes A, A, B give the chain A, A and the same set, which is dropped. With A, A, B, A the
    // set has three members, differs from the chain and stays.
    sets = without(shapes, chains);
}

void prepareAlternateGroupsArrArr(const Measure& measure, MeasureAnalysis& analysis) {
    auto& saved = analysis._alternateGroupsArrArr;
    saved.clear();
    std::vector<int> run;
    const auto save = [&] {
        // Three beats are the least that show a return to the first string.
        if (run.size() >= 3)
            saved.push_back(run);
    };
    for (int i = 0; i < measure.beatCount(); ++i) {
        const BeatRender& beat = beatAt(measure, i);
        if (!isSingleNote(beat)) {
            save();
            run.clear();
        } else if (run.size() >= 2) {
            // Each note is compared with the one two back, so strings 1, 2, 1, 2 grow into one
            // run. A repeated string, 1, 1, 1, passes as well and is removed by the filter on
            // distance below.
            const BeatRender& twoBack = beatAt(measure, run[run.size() - 2]);
            if (getIsAreaEqual(beat, twoBack)) {
                run.push_back(i);
            } else if (run.size() >= 3) {
                // A run long enough to keep is saved and the walk starts again from this beat
                // alone. With just two beats the pair slides on by one, from beats 0, 1 to 1, 2,
                // so an alternation that begins later is still found.
                save();
                run = {i};
            } else {
                run.push_back(i);
                run.erase(run.begin());
            }
        } else {
            run.push_back(i);
        }
    }
    // A run that reaches the end of the measure has met no beat to close it.
    save();

    // The two strings must be neighbours. The first two beats stand for the whole run, and reading
    // their note 0 is valid because only single-note beats enter a run.
    std::erase_if(saved, [&](const std::vector<int>& alternation) {
        const int a = beatAt(measure, alternation[0]).noteRenderArr[0].index;
        const int b = beatAt(measure, alternation[1]).noteRenderArr[0].index;
        return std::abs(a - b) != 1;
    });
    // One shared beat is enough to give the arpeggio precedence. The direction code in front is
    // skipped so that it is not taken for a beat.
    std::erase_if(saved, [&](const std::vector<int>& alternation) {
        return std::ranges::any_of(analysis._arpeggioGroupsArrArr, [&](const ArpeggioRun& arpeggio) {
            return std::any_of(arpeggio.begin() + 1, arpeggio.end(),
                               [&](int beat) { return contains(alternation, beat); });
        });
    });
}

bool getIsFullStroke(const Measure& measure, int start, int end) {
    end = std::min(end, measure.beatCount());
    // Once this holds, the first beat's strings speak for the whole range, and the rest of the
    // function reads only that beat.
    if (!getIsAreaEqual(measure, start, end))
        return false;
    const BeatRender& first = beatAt(measure, start);
    if (first.noteRenderArr.size() == measure.stringNum)
        return true;

    int withDiagram = 0;
    // A chord diagram on a later beat of the range would change the chord midway, so it gives
    // false; one on the first beat is fine.
    for (int i = start; i < end; ++i)
        if (beatAt(measure, i).fretArr) {
            ++withDiagram;
            if (i != start)
                return false;
        }
    if (withDiagram > 1)
        return false;
    // The chord in force is the nearest diagram at or before the start. The search may leave the
    // range backwards but not the measure, and finding none gives false.
    int source = start;
    while (source >= 0 && !beatAt(measure, source).fretArr)
        --source;
    if (source < 0 || !first.noteRenderArr)
        return false;

    // `fretArr` has six slots on four strings too.
    const List<int8_t>& frets = beatAt(measure, source).fretArr;
    std::vector<int> sounding, strummed;
    // A slot of -1 is left out. Frets -1, 3, 2, 0, 1, 0 on six strings give 1 to 5, so a strum of
    // exactly those five is full. The list comes out ascending, so only `strummed` needs sorting.
    for (int i = 0; i < std::min(frets.size(), measure.stringNum); ++i)
        if (frets[i] != -1)
            sounding.push_back(i);
    for (const NoteRender& note : first.noteRenderArr)
        strummed.push_back(note.index);
    std::ranges::sort(strummed);
    return sounding == strummed;
}

Fraction getTimeDomain(const Measure& measure, int startIndex, int endIndex) {
    endIndex = std::min(endIndex, measure.beatCount());
    // An empty or inverted range, or a negative start, lasts 0 rather than failing.
    if (startIndex < 0 || startIndex >= endIndex)
        return Fraction(0, 1);
    const Fraction first = beatValue(beatAt(measure, startIndex));
    bool uniform = true;
    // Values are compared before tuplets are applied, so plain and triplet eighths still count as
    // uniform.
    for (int i = startIndex + 1; i < endIndex && uniform; ++i)
        uniform = Fraction::isEqual(beatValue(beatAt(measure, i)), first);

    Fraction sum(0, 1);
    for (int i = startIndex; i < endIndex; ++i) {
        const BeatRender& beat = beatAt(measure, i);
        Fraction value = beatValue(beat);
        if (beat.nTuplet > 0) {
            // A short tuplet among other lengths counts against its own value rather than the measure's beat.
            const Fraction base = !uniform && beat.duration > measure.denominator
                                      ? Fraction::Multiple(Fraction(2), value)
                                      : Fraction(1, measure.denominator);
            // In 4/4 a triplet eighth becomes 1/8 * 1/4 * 8/3 = 1/12, and three make 1/4. A
            // triplet sixteenth among other lengths uses the base 1/8: 1/16 * 1/8 * 16/3 = 1/24,
            // and three make 1/8.
            value = Fraction::Multiple(Fraction::Multiple(value, base), Fraction(beat.duration, beat.nTuplet));
        }
        sum = Fraction::Add(sum, value);
    }
    return sum;
}

std::optional<Fraction> timeDomainOf(const Measure& measure, int startIndex, int endIndex) {
    // Turns a `FractionError` into an empty result, which stays distinct from the 0 of an empty
    // range; other exceptions pass through.
    try {
        return getTimeDomain(measure, startIndex, endIndex);
    } catch (const FractionError& error) {
        base::logInfo("rhythm measure: beats {} to {} have no duration ({})", startIndex, endIndex, error.what());
        return std::nullopt;
    }
}

void deduplication(const std::vector<std::string>& res, std::vector<Run>& des) {
    // Only neighbours are folded: a, a, b gives a twice and b once, while a, b, a stays three
    // runs. Results are appended, so what `des` already holds is kept.
    for (size_t index = 0; index < res.size();) {
        size_t count = 1;
        while (index + count < res.size() && res[index + count] == res[index])
            ++count;
        des.push_back({res[index], static_cast<int>(count)});
        index += count;
    }
}

std::vector<Ranges> getInterval1(const Ranges& sorceArr) {
    std::vector<Ranges> split;
    for (const BeatRange& range : sorceArr) {
        // A new list begins where a range does not start at the previous end: 0-2, 2-4, 6-8 split
        // into the first two and the last. The ranges are taken in the given order, without
        // sorting.
        if (split.empty() || split.back().back().end != range.start)
            split.emplace_back();
        split.back().push_back(range);
    }
    return split;
}

} // namespace app::rhythm
