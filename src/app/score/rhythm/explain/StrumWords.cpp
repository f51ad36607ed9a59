/*
 * Turns the beats of a measure into words for how they are strummed, either as prompt keys or as
 * plain text. The functions that take a range sort each beat as rest, tied, stroke or pluck, build
 * one phrase for it and let deduplication fold alike phrases into counted runs.
 * disposeStrokeGroupAreaWords gets that far only when the beats differ in area; otherwise its
 * first beat speaks for the whole range. Nothing is kept between calls, and the measure is only
 * read.
 */
#include "app/score/rhythm/explain/StrumWords.h"

#include "app/score/rhythm/explain/AreaExplanation.h"
#include "app/score/rhythm/explain/Sentence.h"
#include "app/voice/prompts/AITLocalizationConfig.h"

#include <fmt/format.h>

namespace app::explain {

using namespace rhythm;

namespace {

std::string countWord(int count) {
    return count == 2 ? AITLocalizationConfig::GetCountNumbersKey("2个") : getLocalCountNumbers(std::to_string(count));
}

// Note indexes start at 0 and spoken string numbers at 1, so index 5 is read as 6.
std::string stringNumber(const NoteRender& note) {
    return std::to_string(note.index + 1);
}

/// A strum's strings in plain text, from where it starts.
std::string spanText(const BeatRender& beat) {
    // The ends come from list order without sorting, and there must be at least one note, which
    // both callers check. With index 0 first and 5 last the text is " 1 到6"; an up stroke swaps it
    // to " 6 到1".
    const List<NoteRender>& notes = beat.noteRenderArr;
    std::string from = stringNumber(notes[0]), to = stringNumber(notes[notes.size() - 1]);
    if (beat.upStroke > 0)
        std::swap(from, to);
    return fmt::format(" {} 到{}", from, to);
}

// A space follows each number, so index 2 alone gives "3 单音" and indexes 0 and 1 together give "1
// 2 弦多音".
std::string pluckText(const BeatRender& beat) {
    std::string text;
    for (const NoteRender& note : beat.noteRenderArr)
        text += stringNumber(note) + " ";
    if (beat.noteRenderArr.size() == 1)
        return text + (getIsDead(beat.noteRenderArr) ? "制音" : "单音");
    return text + (getIsDead(beat.noteRenderArr) ? "" : "弦多音");
}

} // namespace

std::string getStrokeWordsWithRange(const Measure& measure, int start, int end) {
    std::vector<std::string> items;
    // A range that overruns the measure is cut short here instead of being read past its end.
    for (int i = std::max(start, 0); i < std::min(end, measure.beatCount()); ++i) {
        const BeatRender& beat = measure.beatRenderArr[i];
        const List<NoteRender>& notes = beat.noteRenderArr;
        if (isRest(beat)) {
            // A rest is a press only when it cuts off a beat inside the range: sound, rest, rest
            // gives press, then empty. A rest that opens the range is empty whatever came before,
            // as that beat is not part of the sentence.
            const bool afterRest = i > 0 && isRest(measure.beatRenderArr[i - 1]);
            items.push_back(i == start || afterRest ? "empty|" : "press|");
        } else if (getIsTied(notes)) {
            items.push_back("tied|");
        } else if (!notes.empty() && (beat.upStroke > 0 || beat.downStroke > 0)) {
            std::string first = AreaExplanation::stringKey(notes[0]);
            std::string last = AreaExplanation::stringKey(notes[notes.size() - 1]);
            if (beat.upStroke > 0)
                std::swap(first, last);
            items.push_back(joinKeys({"from", first, "to", last, "of", getBeatTone(beat)}));
        } else {
            items.push_back(getBeatTone(beat));
        }
    }
    std::vector<Run> runs;
    deduplication(items, runs);
    std::string sentence;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r > 0)
            sentence += "empty300|with|";
        sentence += "|" + countWord(runs[r].count) + "|" + runs[r].text + "|";
    }
    // An empty range leaves no text, and pop_back on an empty string is undefined.
    if (!sentence.empty())
        sentence.pop_back();
    const std::vector<std::string> keys = sentenceKeys(sentence);
    // Whole keys are compared, so the pause key empty300 between runs does not pass for an empty
    // beat. One tied or silent beat is enough to leave out the closing buildup.
    const bool open = std::ranges::any_of(
        keys, [](const std::string& key) { return key == "tied" || key == "empty" || key == "press"; });
    return open ? joinKeys(keys) : joinKeys({joinKeys(keys), "buildup"});
}

// An index outside the measure gives an empty string. With no range to open, a rest is judged by
// the beat before it alone, and one at index 0 is 空.
std::string getStrokeDirection(const Measure& measure, int index) {
    const BeatRender* beat = measure.beatRenderArr.find(index);
    if (!beat)
        return "";
    if (isRest(*beat))
        return index > 0 && !isRest(measure.beatRenderArr[index - 1]) ? "按," : "空,";
    if (getIsTied(beat->noteRenderArr))
        return "延,";
    std::string text;
    for (const std::string& key : sentenceKeys(getBeatTone(*beat)))
        text += AITLocalizationConfig::GetFileText(key);
    return text;
}

std::vector<std::string> disposeStrokeGroupAreaWords(const Measure& measure, int start, int end) {
    const int k = end - start;
    const BeatRender* first = measure.beatRenderArr.find(start);
    // Only start is looked up with a check, so the caller must keep end within the measure.
    if (k < 1 || !first)
        return {};
    const BeatRender& b = *first;
    if (getIsFullStroke(measure, start, end))
        return {k > 1 ? "它们每个音都是全扫。" : "它需要全部都扫, 是扫"};
    if (!getIsAreaEqual(measure, start, end)) {
        std::vector<std::string> sentences{k > 1                         ? ",它们的扫弦区域是"
                                           : isRest(b)                   ? "是"
                                           : getIsStroke(b)              ? ",它的扫弦区域是"
                                           : b.noteRenderArr.size() == 1 ? ", 它需要弹响"
                                                                         : ", 它们需要同时弹响"};
        std::vector<std::string> entries;
        // A stroke without notes fits none of the cases and adds no entry, so the counts can sum
        // to less than k.
        for (int i = start; i < end; ++i) {
            const BeatRender& beat = measure.beatRenderArr[i];
            if (isRest(beat))
                entries.push_back("空,");
            else if (getIsTied(beat.noteRenderArr))
                entries.push_back("延");
            else if (!getIsStroke(beat))
                entries.push_back(pluckText(beat));
            else if (beat.noteRenderArr.size() > 1)
                entries.push_back(spanText(beat) + " 弦。");
            else if (beat.noteRenderArr.size() == 1)
                entries.push_back(" " + stringNumber(beat.noteRenderArr[0]) + "弦单音");
        }
        std::vector<Run> runs;
        // Two neighbouring entries " 1 到6 弦。" become the one sentence "2个 1 到6 弦。".
        deduplication(entries, runs);
        for (const auto& [words, count] : runs)
            sentences.push_back(fmt::format("{}个{}", count, words));
        return sentences;
    }
    std::string text;
    if (k > 1)
        text = k == measure.beatCount() ? "它们每个音的扫弦区域相同。都是扫每个音的扫线区域相同。都是扫"
                                        : "它们每个音的扫弦区域相同。都是扫";
    else if (!getIsStroke(b))
        text = b.noteRenderArr.size() > 1 ? ", 它的需要同时弹响" : ", 它需要弹响";
    else
        text = measure.beatCount() == 1 ? "的扫弦区域是" : ",它的扫弦区域是";
    // The areas are equal here, so the first beat's strings stand for all. A pluck lists each
    // string, a stroke only its two ends.
    if (!getIsStroke(b)) {
        for (const NoteRender& note : b.noteRenderArr)
            text += " " + stringNumber(note);
    } else if (!b.noteRenderArr.empty()) {
        text += spanText(b);
    }
    return {text + " 弦。"};
}

} // namespace app::explain
