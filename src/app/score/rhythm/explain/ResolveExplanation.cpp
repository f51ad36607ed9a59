/*
 * Drives the spoken lesson as a chain of callbacks: a step clears and redraws the boxes it needs,
 * speaks one sentence and passes the next step as the callback. The beat walk comes first; when a
 * stage runs out of entries it moves on to the next one that has data, or calls done. The position
 * lives in the index arguments, not in a field. The callbacks capture this, so the object must
 * live until the last of them has run.
 */
#include "app/score/rhythm/explain/ResolveExplanation.h"

#include "app/score/rhythm/explain/Highlights.h"
#include "app/score/rhythm/explain/Sentence.h"

#include <fmt/format.h>

namespace app::explain {

namespace {

// The numbers rise in the order of speaking, because stageFrom compares them with <=.
constexpr int arpeggios = 1, arpeggioAttention = 2, chords = 3, alternations = 4;

// Note indexes count from 0 and the names from 1, so index 5 looks up "6弦".
std::string stringKey(const NoteRender& note) {
    return getLocalStrings(fmt::format("{}弦", note.index + 1));
}

/// "下爬音" runs towards the first string.
const char* arpeggioPrompt(int code, size_t index) {
    static constexpr const char* down[] = {"resolve_arpeggio_look_down", "resolve_arpeggio_same1_down",
                                           "resolve_arpeggio_same2_down"};
    static constexpr const char* up[] = {"resolve_arpeggio_look_up", "resolve_arpeggio_same1_up",
                                         "resolve_arpeggio_same2_up"};
    // The first and second run have their own prompt, and the third and later ones share the last.
    const size_t at = std::min<size_t>(index, 2);
    return code == rhythm::downArpeggioCode ? down[at] : up[at];
}

/// "是从" "6弦" "到" "1弦" "的" and the strum, for a stroke; the strings and "需要同时弹响。" for a chord plucked.
std::vector<std::string> chordWords(const BeatRender& beat) {
    const List<NoteRender>& notes = beat.noteRenderArr;
    // Rest and tie are tested before the stroke, so a tied beat that also carries a stroke is
    // spoken as tied.
    if (beat.isEmpty == 1)
        return {"empty_not_pronounce"};
    if (rhythm::getIsTied(notes))
        return {"tied_ofThePreviousNote"};
    if ((beat.upStroke != 0 || beat.downStroke != 0) && !notes.empty()) {
        // The notes run from the lowest string index to the highest. With indexes 0 to 5 an up
        // stroke therefore says "6弦" to "1弦", and a down stroke the reverse.
        const NoteRender &first = notes[0], &last = notes[notes.size() - 1];
        const bool fromLast = beat.upStroke != 0;
        return {"isFrom",         stringKey(fromLast ? last : first), "to", stringKey(fromLast ? first : last), "of",
                getBeatTone(beat)};
    }
    // getBeatTone returns a joined sentence, so one element may hold several keys. The caller's
    // joinKeys uses the same separator, and the result is still one flat list.
    std::vector<std::string> words{getBeatTone(beat)};
    // The words about sounding together are left out for a dead beat, unless it is accented.
    if (!notes.empty() && (rhythm::getIsAccented(notes) || !rhythm::getIsDead(notes)))
        words.push_back("stroke_play_more_inTheMeantime");
    return words;
}

} // namespace

void ResolveExplanation::start() {
    _c.speak("resolve_start_teach", [this] { recursionSpeakAnalyzeWords(0); });
}

// A box around notes gets tags with the string numbers; the other kinds get the stroke direction.
void ResolveExplanation::boxBeats(int first, int length, int kind) {
    _c.showBeatHighlight(first, length, kind);
    _c.showTab(first, length, kind, kind == NoteSpan ? StringTag : DirectionTag);
}

// Tests fall through in speaking order: stage 2 skips the arpeggios, and if there is no attention
// data it tries chords, then alternations, then ends the lesson.
void ResolveExplanation::stageFrom(int stage) {
    const rhythm::MeasureAnalysis& a = analysis();
    if (stage <= arpeggios && !a._arpeggioGroupsArrArr.empty())
        recursionSpeakAnalyzeArpeggioWords(0);
    else if (stage <= arpeggioAttention && !a._uncontinuousArpeggioGroupsArrArrArr.empty())
        recursionSpeakAnalyzeArpeggioAttentionWords(0);
    else if (stage <= chords && !a._specialAnalyzeArrArr.empty())
        recursionSpeakAnalyzePolychordWords(0, 3);
    else if (stage <= alternations && !a._alternateGroupsArrArr.empty())
        recursionSpeakAnalyzeAlternateWords(0);
    else
        _c.done();
}

void ResolveExplanation::recursionSpeakAnalyzeWords(int index) {
    const rhythm::Measure& m = *_c.measure;
    // Cleared before the end test, so that the box of the last beat is gone when the next stage
    // begins.
    _c.clearAllBeatHighlight();
    if (index >= m.beatCount()) {
        stageFrom(arpeggios);
        return;
    }
    boxBeats(index, 1, NoteSpan);
    const auto next = [this, index] { recursionSpeakAnalyzeWords(index + 1); };
    if (analysis().isAnalyzeDifficult)
        _c.playBeatRange(0, m.beatCount(), next);
    else
        _c.speak(getAnalyzeWrods(m.beatRenderArr[index]), next);
}

void ResolveExplanation::recursionSpeakAnalyzeArpeggioWords(size_t index) {
    const auto& groups = analysis()._arpeggioGroupsArrArr;
    _c.clearAllBeatHighlight();
    if (index >= groups.size()) {
        stageFrom(arpeggioAttention);
        return;
    }
    const rhythm::ArpeggioRun& group = groups[index];
    // Element 0 of a run is its direction code and the rest are beat indexes. A run {code, 2, 3,
    // 4} boxes 3 beats from beat 2.
    boxBeats(group[1], static_cast<int>(group.size()) - 1, StrumColumn);
    // The run is captured by copy, so the callback does not depend on the local reference.
    _c.speak(arpeggioPrompt(group[0], index), [this, index, group] {
        const rhythm::ArpeggioRun* matched = nullptr;
        const std::vector<rhythm::ArpeggioRun>* run = nullptr;
        // A chain fits when its first run has the same size and direction code as the run just
        // spoken.
        for (const auto& chain : analysis()._continuousArpeggioGroupsArrArrArr)
            if (!chain.empty() && chain[0].size() == group.size() && chain[0][0] == group[0]) {
                run = &chain;
                matched = &chain[0];
            }
        if (!matched) {
            recursionSpeakAnalyzeArpeggioWords(index + 1);
            return;
        }
        // Starts at 1 because the first run is still boxed from before; nothing has been cleared
        // since, so the like runs now show together.
        for (size_t g = 1; g < run->size(); ++g)
            boxBeats((*run)[g][1], static_cast<int>((*run)[g].size()) - 1, StrumColumn);
        // The first run is not counted: a chain of 3 says "two", a chain of 4 looks up "3".
        const std::string count = run->size() == 3 ? "two" : getLocalNumbers(fmt::format("{}", run->size() - 1));
        _c.speak(joinKeys({"resolve_attention_sameF", count, "resolve_attention_sameB"}),
                 [this, next = index + run->size()] { recursionSpeakAnalyzeArpeggioWords(next); });
    });
}

// Draws no boxes and clears none, since the stages that lead here through stageFrom have already
// emptied the layer. A set must hold at least one run, whose code gives the direction for all.
void ResolveExplanation::recursionSpeakAnalyzeArpeggioAttentionWords(size_t index) {
    const auto& sets = analysis()._uncontinuousArpeggioGroupsArrArrArr;
    if (index >= sets.size()) {
        stageFrom(chords);
        return;
    }
    const auto& set = sets[index];
    // Here the full size is spoken, because no run of the set was singled out before.
    const std::string count = set.size() == 2 ? "two" : getLocalNumbers(fmt::format("{}", set.size()));
    const char* direction = set[0][0] == rhythm::downArpeggioCode ? "down_arpeggio" : "up_arpeggio";
    _c.speak(joinKeys({"attention", "_this", count, "resolve_attention_build_sameB", direction, "equal"}),
             [this, index] { recursionSpeakAnalyzeArpeggioAttentionWords(index + 1); });
}

void ResolveExplanation::recursionSpeakAnalyzePolychordWords(size_t index, int type) {
    const auto& sets = analysis()._specialAnalyzeArrArr;
    _c.clearAllBeatHighlight();
    if (index >= sets.size()) {
        // Type 3 lets the chord stage pass on to the alternations; other values end the lesson
        // here.
        if (type == 3 && !analysis()._alternateGroupsArrArr.empty())
            recursionSpeakAnalyzeAlternateWords(0);
        else
            _c.done();
        return;
    }
    const auto& set = sets[index];
    // Indexed by the size of the set: 2 gives "_thisTwo", while 5 is past the table and is built
    // from "_this" and the count word for "5个".
    static constexpr const char* these[] = {"", "_thisOne", "_thisTwo", "_thisThree", "_thisFour"};
    std::vector<std::string> sentence{index == 0 ? "look" : ""};
    if (set.size() < std::size(these)) {
        sentence.push_back(these[set.size()]);
    } else {
        sentence.push_back("_this");
        sentence.push_back(getLocalCountNumbers(fmt::format("{}个", set.size())));
    }
    for (const rhythm::BeatClass& record : set)
        boxBeats(record.index, 1, NoteSpan);
    // The first beat speaks for the whole set, though each beat of the set is boxed.
    for (std::string& word : chordWords(set[0].beat))
        sentence.push_back(std::move(word));
    _c.speak(joinKeys(sentence), [this, index] { recursionSpeakAnalyzePolychordWords(index + 1, 3); });
}

void ResolveExplanation::recursionSpeakAnalyzeAlternateWords(size_t index) {
    const auto& groups = analysis()._alternateGroupsArrArr;
    _c.clearAllBeatHighlight();
    if (index >= groups.size()) {
        _c.done();
        return;
    }
    const std::vector<int>& group = groups[index];
    // A group lists beat indexes in rising order; {2, 3, 4, 5} boxes 5 - 2 + 1 = 4 beats from beat
    // 2.
    boxBeats(group.front(), group.back() - group.front() + 1, StrumColumn);
    std::vector<std::string> sentence{index == 0 ? "resolve_alternate_letSeeThisGroup"
                                                 : "resolve_alternate_andThisGroup"};
    // Two beats are enough to describe an alternation, as the rest of the group repeats them. A
    // group of one gives just that beat.
    for (size_t b = 0; b < 2 && b < group.size(); ++b) {
        if (b > 0)
            sentence.push_back("with");
        const BeatRender& beat = _c.measure->beatRenderArr[group[b]];
        for (const NoteRender& note : beat.noteRenderArr)
            sentence.push_back(stringKey(note));
        sentence.push_back(beat.noteRenderArr.size() < 2 ? "singletone" : "multitone");
    }
    sentence.push_back("resolve_alternate_isBetter");
    _c.speak(joinKeys(sentence), [this, index] { recursionSpeakAnalyzeAlternateWords(index + 1); });
}

} // namespace app::explain
