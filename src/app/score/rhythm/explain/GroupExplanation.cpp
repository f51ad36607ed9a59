/*
 * Explains a measure's grouping as a chain of spoken sentences in which each step passes the next
 * one as its continuation. start() picks one of two routes: by group starts, where equal
 * neighbours or halves are explained once and then compared, or group by group from the sizes.
 * Both can go on to point out equal groups, and both finish through the context's done. Building a
 * sentence with words() also draws the boxes, so when a sentence is put together matters as much
 * as when it is spoken. The object must outlive the chain, because the continuations capture this.
 */
#include "app/score/rhythm/explain/GroupExplanation.h"

#include "app/score/rhythm/explain/GroupWords.h"
#include "app/score/rhythm/explain/Highlights.h"
#include "app/score/rhythm/explain/Sentence.h"
#include "base/Log.h"

namespace app::explain {

void GroupExplanation::start() {
    if (measure().startIndexArr.size() > 1)
        recursionSpeakGroupBeatsWords(0);
    else
        recursionSpeakBeatsWordsOneByOne(0);
}

// The last group has no following start and runs to the end of the measure: with starts 0, 2, 5
// and 8 beats, group 1 ends at 5 and group 2 at 8.
int GroupExplanation::groupEnd(int group) const {
    const List<int>& starts = measure().startIndexArr;
    return group + 1 < starts.size() ? starts[group + 1] : measure().beatCount();
}

std::string GroupExplanation::getGroupBeatWords(int start, int end, int type, bool needShowBeatHighlight) {
    if (needShowBeatHighlight) {
        _c.showBeatHighlight(start, end - start, type);
        // The kind serves both as the row and as the tag type here; the rhythm row gets a box
        // only.
        if (type == StrumColumn || type == NoteSpan)
            _c.showTab(start, end - start, type, type);
    }
    return groupBeatWords(measure(), start, end);
}

void GroupExplanation::disposeBeatWordsWithRange(int start, int end, std::function<void()> callback) {
    std::vector<rhythm::Run> runs;
    rhythm::deduplication(noteValueWords(measure(), *_c.render, start, end), runs);
    recursionSpeakBeats(0, start, runs, RhythmRow, std::move(callback));
}

// Speaks one run per call and moves the arrow along. The callback runs once, when the index equals
// the number of runs, so an empty list runs it immediately.
void GroupExplanation::recursionSpeakBeats(size_t index, int start, const std::vector<rhythm::Run>& des, int type,
                                           std::function<void()> callback) {
    // In the strum column only the arrow is cleared, so the direction tags set by
    // getStrokeGroupAreaWords stay while the arrow moves.
    _c.clearTag(type == StrumColumn);
    if (index >= des.size()) {
        if (index == des.size() && callback)
            callback();
        return;
    }
    // The counts of the earlier runs give the offset: with start 4 and counts 2 and 1, the second
    // run's arrow stands at beat 6 for one beat.
    int before = 0;
    for (size_t i = 0; i < index; ++i)
        before += des[i].count;
    _c.showTab(start + before, des[index].count, type, Arrow);
    // The continuation copies the run list, because the reference may point to a local of a caller
    // that has returned by the time the sentence ends.
    _c.speak(runListSentence(des, index, type),
             [this, index, start, des, type, callback] { recursionSpeakBeats(index + 1, start, des, type, callback); });
}

// An empty sentence is left out, but the pause before the next group is kept. A nextGroup past the
// last one leads to the closing branch of recursionSpeakGroupBeatsWords.
void GroupExplanation::compareThenGo(const std::string& sentence, int nextGroup) {
    const auto next = [this, nextGroup] { _c.pause([this, nextGroup] { recursionSpeakGroupBeatsWords(nextGroup); }); };
    if (sentence.empty())
        next();
    else
        _c.speak(sentence, next);
}

void GroupExplanation::recursionSpeakGroupBeatsWords(int index) {
    const rhythm::Measure& m = measure();
    const rhythm::MeasureAnalysis& a = *_c.analysis;
    _c.clearAllBeatHighlight();
    // The index can overshoot, since the half-and-half branches jump ahead by the full number of
    // groups.
    if (index >= m.startIndexArr.size()) {
        if (a._uncontinuousSameGroupsBeatsIndexsArrArrArr.empty())
            _c.done();
        else
            recursionSpeakAttentionBeatsWords(0);
        return;
    }
    const int s = m.startIndexArr[index], e1 = groupEnd(index), n = m.beatCount();
    const int groups = m.startIndexArr.size();

    // With a single group type, the first group's note values are told once, the remaining beats
    // are declared equal to it, and the explanation ends without visiting the other groups.
    if (m.lineGroupTypeIndexArrArr.size() == 1) {
        _c.speak(joinKeys({words(s, e1), "by"}), [this, s, e1, n] {
            disposeBeatWordsWithRange(s, e1, [this, s, e1, n] {
                _c.speak(joinKeys({"look", words(e1, n), "beatBy", words(s, e1), "allEqual"}), [this] { _c.done(); });
            });
        });
        return;
    }

    const auto& runs = a._continuousSameGroupsBeatsIndexsArrArrArr;
    // Looks for the run of adjacent equal groups that has a member starting at this group's first
    // beat.
    const auto run = std::ranges::find_if(runs, [s](const rhythm::Ranges& r) {
        return std::ranges::any_of(r, [s](const rhythm::BeatRange& range) { return range.start == s; });
    });
    if (run != runs.end() && !run->empty()) {
        // Kept as a lambda below rather than a ready string: calling words() now would box the
        // compared ranges before the first group has been explained.
        const rhythm::Ranges r = *run;
        // The comparison of the run's later groups with its first.
        const auto comparison = [this, r] {
            // For ranges [0, 2), [2, 4), [4, 6) this compares beats 2 to 6 with beats 0 to 2. A
            // run of one range gives an empty sentence, which compareThenGo passes over.
            return r.size() >= 2
                       ? joinKeys({words(r[1].start, r.back().end), "with", words(r[0].start, r[0].end), "beatEqual"})
                       : std::string();
        };
        const bool whole = runs.size() == 1 && r.front().start == 0 && r.back().end == n;
        if (!whole) {
            // The run's other groups are covered by the comparison, so they are skipped: from
            // index 1, a run of two goes on at group 3.
            const int next = index + static_cast<int>(r.size());
            _c.speak(joinKeys({words(r[0].start, r[0].end), "by"}), [this, r, comparison, next] {
                disposeBeatWordsWithRange(r[0].start, r[0].end,
                                          [this, comparison, next] { compareThenGo(comparison(), next); });
            });
        } else {
            recursionSpeakHalfAndHalfWords(
                index, RhythmRow, [this, comparison, next = index + groups] { compareThenGo(comparison(), next); });
        }
        return;
    }

    // Only the lengths have to agree here, not the playing. With 8 beats, the groups of the first
    // half are explained and beats 4 to 8 are then compared with beats 0 to 4.
    if (a._uncontinuousSameGroupsBeatsIndexsArrArrArr.size() > 1 && getIsHalfAndHalf(m, true, false)) {
        recursionSpeakHalfAndHalfWords(index, RhythmRow, [this, n, next = index + groups] {
            compareThenGo(joinKeys({words(n / 2, n), "with", words(0, n / 2), "beatEqual"}), next);
        });
        return;
    }

    _c.speak(joinKeys({words(s, e1), "by"}), [this, s, e1, index] {
        disposeBeatWordsWithRange(s, e1, [this, index] { recursionSpeakGroupBeatsWords(index + 1); });
    });
}

// Steps through the first half of the groups, rounding down, then runs the callback, which must
// not be empty. The rhythm row has its note values told; other kinds have the beats played
// instead.
void GroupExplanation::recursionSpeakHalfAndHalfWords(int index, int type, std::function<void()> callback) {
    const List<int>& starts = measure().startIndexArr;
    _c.clearAllBeatHighlight();
    if (index >= starts.size() / 2) {
        callback();
        return;
    }
    // The next start exists, because an index below half the number of starts is never the last
    // one.
    const int s = starts[index], e = starts[index + 1];
    const auto next = [this, index, type, callback] { recursionSpeakHalfAndHalfWords(index + 1, type, callback); };
    if (type == RhythmRow) {
        _c.speak(joinKeys({getGroupBeatWords(s, e, type, true), "by"}),
                 [this, s, e, next] { disposeBeatWordsWithRange(s, e, [this, next] { _c.pause(next); }); });
    } else {
        _c.speak(joinKeys({getGroupBeatWords(s, e, type, true), "_is"}),
                 [this, s, e, next] { _c.pause([this, s, e, next] { _c.playBeatRange(s, e - s, next); }); });
    }
}

void GroupExplanation::recursionSpeakAttentionBeatsWords(size_t index) {
    const auto& sets = _c.analysis->_uncontinuousSameGroupsBeatsIndexsArrArrArr;
    _c.clearAllBeatHighlight();
    if (index >= sets.size()) {
        _c.done();
        return;
    }
    if (sets.size() == 2) {
        // With first [0, 2), [4, 6) and second [2, 4), [6, 8), each range of the first ends where
        // its partner begins, so both sets are passed over and the explanation ends.
        const rhythm::Ranges &first = sets[0], &second = sets[1];
        bool skip = first.size() != second.size();
        if (!skip) {
            // Sets that alternate, A B A B, say nothing new.
            skip = true;
            for (size_t i = 0; i < first.size(); ++i)
                skip = skip && first[i].end == second[i].start;
        }
        if (skip) {
            recursionSpeakAttentionBeatsWords(index + 2);
            return;
        }
    }
    std::vector<std::string> sentence{index == 0 ? "attention" : ""};
    for (size_t g = 0; g < sets[index].size(); ++g) {
        if (g > 0)
            sentence.push_back("with");
        sentence.push_back(words(sets[index][g].start, sets[index][g].end));
    }
    sentence.push_back("beatEqual");
    _c.speak(joinKeys(sentence), [this, index] { recursionSpeakAttentionBeatsWords(index + 1); });
}

// Groups come from their sizes here, not from the start indexes. After the last one, equal groups
// are pointed out if there are group types, otherwise the explanation ends.
void GroupExplanation::recursionSpeakBeatsWordsOneByOne(int index) {
    const rhythm::Measure& m = measure();
    _c.clearAllBeatHighlight();
    if (index < m.lineGroupArr.size()) {
        const int f = m.getGourpStartBeatIndex(index), e = f + m.lineGroupArr[index];
        _c.speak(joinKeys({words(f, e), "by"}), [this, f, e, index] {
            disposeBeatWordsWithRange(f, e, [this, index] { recursionSpeakBeatsWordsOneByOne(index + 1); });
        });
        return;
    }
    if (!m.lineGroupTypeIndexArrArr.empty())
        recursionSpeakOneByOneAttentionBeatsWords(0);
    else
        _c.done();
}

void GroupExplanation::recursionSpeakOneByOneAttentionBeatsWords(int index) {
    const rhythm::Measure& m = measure();
    _c.clearAllBeatHighlight();
    // A type with a single group has no equal to mention.
    while (index < m.lineGroupTypeIndexArrArr.size() && m.lineGroupTypeIndexArrArr[index].size() == 1)
        ++index;
    if (index >= m.lineGroupTypeIndexArrArr.size()) {
        _c.done();
        return;
    }
    // Spoken without a continuation, as the sentence below carries the chain on; giving both one
    // would run the next step twice.
    if (index == 0)
        _c.speak("attention", {});
    std::vector<std::string> sentence;
    for (int g : m.lineGroupTypeIndexArrArr[index]) {
        if (g < 0 || g >= m.lineGroupArr.size()) {
            base::logWarning("explanation: no group {} in the measure", g);
            continue;
        }
        // Tests the sentence rather than the loop position, so a group left out above does not
        // leave a stray "with" at the front.
        if (!sentence.empty())
            sentence.push_back("with");
        const int f = m.getGourpStartBeatIndex(g);
        sentence.push_back(words(f, f + m.lineGroupArr[g]));
    }
    sentence.push_back("allEqual");
    _c.speak(joinKeys(sentence), [this, index] { recursionSpeakOneByOneAttentionBeatsWords(index + 1); });
}

} // namespace app::explain
