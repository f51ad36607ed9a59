/*
 * Turns the strings covered by strums and plucks into lists of prompt keys and speaks them through
 * the context's callbacks, with boxes, tags and arrows. getStrokeGroupAreaWords does this for one
 * range, either as one sentence or as a run list handed to GroupExplanation, which also names the
 * ranges of beats. The recursion methods walk the groups or sets by calling themselves from the
 * continuation of each sentence. This object, the GroupExplanation it refers to and the measure
 * must therefore live until the last continuation has run.
 */
#include "app/score/rhythm/explain/AreaExplanation.h"

#include "app/score/rhythm/explain/GroupWords.h"
#include "app/score/rhythm/explain/Highlights.h"
#include "app/score/rhythm/explain/Sentence.h"

#include <algorithm>

namespace app::explain {

using namespace rhythm;

namespace {

int noteCount(const BeatRender& beat) {
    return beat.noteRenderArr.size();
}

/// The keys of the strings of a plucked beat, then its dead mark.
std::string pluckWords(const BeatRender& beat) {
    std::vector<std::string> keys;
    for (const NoteRender& note : beat.noteRenderArr)
        keys.push_back(AreaExplanation::stringKey(note));
    std::string words = joinKeys(keys);
    // A single dead note gets a key of its own, while a dead chord only gets a trailing separator,
    // which is enough to make its text differ when entries are compared.
    const bool dead = getIsDead(beat.noteRenderArr);
    if (dead && noteCount(beat) == 1)
        words += "|dead";
    else if (dead)
        // Kept apart from a live chord on the same strings.
        words += "|";
    return words;
}

} // namespace

// The note's index counts from zero, so index 5 becomes "6弦" before it is localized.
std::string AreaExplanation::stringKey(const NoteRender& note) {
    return getLocalStrings(std::to_string(note.index + 1) + "弦");
}

// Takes the first and last note as the ends and swaps them for an up stroke. A beat without notes
// gives an empty list, so callers check the note count before they use front() and back().
std::vector<std::string> AreaExplanation::spanWords(const BeatRender& beat) {
    const List<NoteRender>& notes = beat.noteRenderArr;
    if (notes.empty())
        return {};
    std::string from = stringKey(notes[0]), to = stringKey(notes[notes.size() - 1]);
    if (beat.upStroke > 0)
        std::swap(from, to);
    return {from, "to", to};
}

// The range is clamped to the measure, so -1 to 99 looks only at the beats that exist. Rests do
// not count.
bool AreaExplanation::getHasStrokeArea(const Measure& measure, int start, int end) {
    for (int i = std::max(start, 0); i < std::min(end, measure.beatCount()); ++i)
        if (!isRest(measure.beatRenderArr[i]) && noteCount(measure.beatRenderArr[i]) > 1)
            return true;
    return false;
}

bool AreaExplanation::getIsAreaHalfAndHalf(const Measure& measure, int start, int end) {
    const int length = end - start;
    // An odd number of beats has no two halves, whereas an empty range passes as two equal ones.
    if (length % 2 != 0)
        return false;
    if (length < 2)
        return true;
    for (int j = 0; j < length / 2; ++j) {
        const BeatRender* a = measure.beatRenderArr.find(start + j);
        // The partner lies half the length further on: with start 2 and length 4, beat 2 is set
        // against beat 4.
        const BeatRender* b = measure.beatRenderArr.find(start + length / 2 + j);
        if (!a || !b || a->isEmpty != b->isEmpty)
            return false;
        if (a->noteRenderArr && b->noteRenderArr)
            return isTheSameWayOfAreaWithTwoBeats(a->noteRenderArr, b->noteRenderArr) ||
                   (a->noteRenderArr.empty() && b->noteRenderArr.empty());
    }
    return true;
}

// Full strums get one fixed phrase, differing beats are told run by run, and like beats are
// described by the first of them. An empty range, or a start outside the measure, draws and speaks
// nothing but still runs the callback, so that a chain of groups goes on. The end is not clamped
// here and must not exceed the beat count.
void AreaExplanation::getStrokeGroupAreaWords(int start, int end, std::function<void()> callback) {
    const int k = end - start;
    const BeatRender* first = measure().beatRenderArr.find(start);
    if (k < 1 || !first) {
        if (callback)
            callback();
        return;
    }
    const BeatRender& b = *first;
    _c.clearAllBeatHighlight();
    _c.showBeatHighlight(start, k, StrumColumn);
    _c.showTab(start, k, StrumColumn, DirectionTag);

    std::vector<std::string> sentence;
    if (getIsFullStroke(measure(), start, end)) {
        sentence.push_back(k > 1 ? "stroke_area_full_stroke" : "stroke_area_single_full_stroke");
    } else if (!getIsAreaEqual(measure(), start, end)) {
        const char* opening = k > 1                         ? "stroke_area_more_play_is"
                              : isRest(b) || getIsStroke(b) ? "stroke_area_single_play_is"
                              : noteCount(b) > 1            ? "stroke_play_more_ItIsinTheMeantime"
                                                            : "stroke_play_single";
        std::vector<std::string> entries;
        for (int i = start; i < end; ++i) {
            const BeatRender& beat = measure().beatRenderArr[i];
            std::string entry;
            // The order of the tests matters: a tied chord is called "tied" before its strings are
            // looked at.
            if (isRest(beat)) {
                entry = "empty";
            } else if (getIsTied(beat.noteRenderArr)) {
                entry = "tied";
            } else if (!getIsStroke(beat)) {
                entry = pluckWords(beat);
            } else if (noteCount(beat) > 1) {
                const std::vector<std::string> span = spanWords(beat);
                const std::string& previous = entries.empty() ? std::string() : entries.back();
                // A strum back over the strings of the strum before is said with it.
                const bool same = !previous.empty() && previous.find(span.front()) != std::string::npos &&
                                  previous.find(span.back()) != std::string::npos;
                // Repeating the earlier text makes the two entries equal, so they can fold into
                // one run. After a strum from string 6 to 1, one back from 1 to 6 finds both its
                // ends in the previous entry and takes over that wording.
                entry = same ? previous : joinKeys(span);
            } else if (noteCount(beat) == 1) {
                entry = stringKey(beat.noteRenderArr[0]);
            }
            // Pushed even when left blank, so that entries and beats stay in step;
            // recursionSpeakBeats adds up the run counts to find the beat for its arrow.
            entries.push_back(entry);
        }
        std::vector<Run> runs;
        deduplication(entries, runs);
        // The opening has no continuation; the callback travels with the run list and runs after
        // its last run.
        _c.speak(opening, nullptr);
        _groups.recursionSpeakBeats(0, start, runs, StrumColumn, std::move(callback));
        return;
    } else {
        sentence.push_back(k > 1              ? "stroke_area_equal_stroke_is"
                           : getIsStroke(b)   ? "stroke_area_single_play_is"
                           : noteCount(b) > 1 ? "stroke_play_more_ItIsinTheMeantime"
                                              : "stroke_play_single");
        // A pluck names each of its strings, a strum only the two ends of its span.
        if (!getIsStroke(b)) {
            for (const NoteRender& note : b.noteRenderArr)
                sentence.push_back(stringKey(note));
        } else if (noteCount(b) > 1) {
            for (const std::string& word : spanWords(b))
                sentence.push_back(word);
        } else if (noteCount(b) == 1) {
            sentence.push_back(stringKey(b.noteRenderArr[0]));
        }
    }
    // Only the full-strum and equal cases get here; the run list above has returned with its own
    // arrows and the callback.
    sentence.push_back("empty400");
    _c.showTab(start, k, StrumColumn, Arrow);
    _c.speak(joinKeys(sentence), std::move(callback));
}

// Returns the sentence without speaking it, but already changes the stave: old boxes are cleared
// and the named ranges are boxed while the words are collected.
std::string AreaExplanation::getSameStrokeWords1(const std::string& text, const Ranges& sameStrokeGroup) {
    _c.clearAllBeatHighlight();
    std::vector<std::string> words{text};
    const MeasureAnalysis& a = *_c.analysis;
    if (!a._continuousSameGroupsStrokeIndexsArrArrArr.empty() &&
        !a._continuousSameGroupsStrokeIndexsArrArrArr.front().empty()) {
        // The first group of the first set stands for all. It counts as varied when no two
        // neighbouring beats in it are played the same way; a group of one beat has no neighbours
        // to compare and stays varied.
        const BeatRange group = a._continuousSameGroupsStrokeIndexsArrArrArr.front().front();
        bool varied = true;
        for (int x = group.start; x < group.end - 1 && x + 1 < measure().beatCount(); ++x)
            varied = varied && !isTheSameWayPlayTwoBeats(measure().beatRenderArr[x], measure().beatRenderArr[x + 1]);
        // The whole measure is called equal only if there is a single set of adjacent groups by
        // strum, a single one by rhythm, and one group type.
        if (varied && a._continuousSameGroupsStrokeIndexsArrArrArr.size() == 1 &&
            a._continuousSameGroupsBeatsIndexsArrArrArr.size() == 1 && measure().lineGroupTypeIndexArrArr.size() == 1) {
            words.push_back("allEqual");
            _c.showBeatHighlight(0, measure().beatCount(), StrumColumn);
            _c.showTab(0, measure().beatCount(), StrumColumn, DirectionTag);
        }
    }
    const std::vector<Ranges> runs = getInterval1(sameStrokeGroup);
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].empty())
            continue;
        if (i > 0)
            words.push_back("with");
        // One name covers the run from its first range to its last: [0, 2) and [2, 4) in one run
        // are named as beats 0 to 4.
        words.push_back(_groups.getGroupBeatWords(runs[i].front().start, runs[i].back().end, StrumColumn, true));
    }
    words.push_back("stroke_play_equal");
    return joinKeys(words);
}

void AreaExplanation::recursionSpeakStrokeAreaWordsOneByOne(int index) {
    _c.clearAllBeatHighlight();
    const List<int>& sizes = measure().lineGroupArr;
    if (index >= sizes.size()) {
        _c.done();
        return;
    }
    // The group's start is the sum of the sizes before it: with sizes 2, 1, 1, group 2 covers
    // beats [3, 4).
    int start = 0;
    for (int g = 0; g < index; ++g)
        start += sizes[g];
    const int end = std::min(start + sizes[index], measure().beatCount());
    const std::string sentence = joinKeys(
        {index == 0 ? "stroke_link_area" : "", _groups.getGroupBeatWords(start, end, NoteSpan, true), "stroke_area"});
    _c.speak(sentence, [this, index, start, end] {
        getStrokeGroupAreaWords(start, end, [this, index] { recursionSpeakStrokeAreaWordsOneByOne(index + 1); });
    });
}

void AreaExplanation::recursionSpeakAttentionStrokeAreaWords(size_t index) {
    _c.clearAllBeatHighlight();
    const auto& sets = _c.analysis->_uncontinuousSameStrokeAreaIndexsArrArrArr;
    // Two like halves have been compared already.
    if (index >= sets.size() || getIsHalfAndHalf(measure(), false, true)) {
        _c.done();
        return;
    }
    // A set with a single group has nothing to be compared with.
    if (sets[index].size() < 2) {
        recursionSpeakAttentionStrokeAreaWords(index + 1);
        return;
    }
    // The argument is evaluated before the call, so the groups' boxes are on the stave when the
    // sentence starts.
    _c.speak(getSameStrokeAreaWords(sets[index]), [this, index] { recursionSpeakAttentionStrokeAreaWords(index + 1); });
}

std::string AreaExplanation::getSameStrokeAreaWords(const Ranges& sameAreaGroup) {
    std::vector<std::string> words;
    for (const BeatRange& group : sameAreaGroup) {
        if (!words.empty())
            words.push_back("with");
        words.push_back(_groups.getGroupBeatWords(group.start, group.end, StrumColumn, true));
    }
    words.push_back("areaEqual");
    return joinKeys(words);
}

} // namespace app::explain
