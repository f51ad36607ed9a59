/*
 * Builds the lesson's sentences as prompt keys joined by a separator, and plays them. The word
 * functions test a beat's properties in a fixed order and return the first that fits; where there
 * is nothing to say they return an empty string, which joinKeys drops. A joined sentence can
 * itself be an element of a longer one. At the end calLocalMp3ClipAndSpeak splits the text again,
 * filters the keys and gives them to the speech player.
 */
#include "app/score/rhythm/explain/Sentence.h"

#include "app/score/rhythm/BeatTests.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <ranges>

namespace app::explain {

namespace {

using Config = AITLocalizationConfig;

// Must not occur inside a key, or sentenceKeys would cut that key in two.
constexpr std::string_view separator = "|";

// By row: up stroke strummed, up stroke arpeggiated, down stroke strummed, down stroke arpeggiated. An up stroke
// runs from the thick strings, which the lesson calls downward.
constexpr const char* strokePrefix[] = {"down", "down_arpeggio", "up", "up_arpeggio"};
// Same row order as strokePrefix; these words are used when the beat carries no mark.
constexpr const char* strokePlain[] = {"down_stroke", "down_arpeggio", "up_stroke", "up_arpeggio"};
// A stroke value above this counts as strummed, one from 1 to 16 as arpeggiated.
constexpr int strumAbove = 16;

// An accent outranks a slap, so a beat with both is called accented.
std::string accentWord(const BeatRender& beat) {
    if (rhythm::getIsAccented(beat.noteRenderArr))
        return "accented";
    return rhythm::getIsSlapping(beat) ? "slapping" : "";
}

} // namespace

// The separator goes in only when there is text before it, so {"look", "", "to"} gives "look|to"
// with no stray bar.
std::string joinKeys(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        if (!word.empty())
            text += (text.empty() ? "" : std::string(separator)) + word;
    return text;
}

std::vector<std::string> sentenceKeys(std::string_view text) {
    std::vector<std::string> keys;
    for (auto item : std::views::split(text, separator))
        if (!item.empty())
            keys.emplace_back(item.begin(), item.end());
    return keys;
}

void calLocalMp3ClipAndSpeak(std::string_view text, engine::Action callback) {
    std::vector<std::string> keys;
    for (std::string& key : sentenceKeys(text)) {
        if (Config::GetFileInfo(key))
            keys.push_back(std::move(key));
        else
            base::logWarning("explanation: no prompt {} in \"{}\"", key, text);
    }
    AITTS::AITTSPlayer& speech = AITTS::AITTSPlayer::Instance();
    // The callback runs inside this call here, so a chain of sentences without known keys nests
    // instead of waiting for the player.
    if (keys.empty()) {
        if (callback)
            callback();
    } else if (keys.size() == 1) {
        speech.speak(keys[0], std::move(callback), false, AITTS::SpeakType::MP3);
    } else {
        speech.speakGroup(keys, std::move(callback), false);
    }
}

std::string getLocalNumbers(std::string_view text) {
    return Config::GetNumberKey(text);
}

std::string getLocalCountNumbers(std::string_view text) {
    for (const Config::AITFileInfo& info : Config::countNumbersList())
        if (std::string_view(info.text).find(text) != std::string_view::npos)
            return info.key;
    return "";
}

std::string getLocalStrings(std::string_view text) {
    return Config::GetStringsKey(text);
}

std::string strokeWord(const BeatRender& beat) {
    // If both stroke fields are set, the up stroke wins.
    const int stroke = beat.upStroke != 0 ? beat.upStroke : beat.downStroke;
    if (stroke == 0)
        return "";
    // An up stroke of 32 gives row 0 + 0, "down_stroke" when unmarked; a down stroke of 8 gives
    // row 2 + 1 = 3, "up_arpeggio".
    const int row = (beat.upStroke != 0 ? 0 : 2) + (stroke > strumAbove ? 0 : 1);
    const List<NoteRender>& notes = beat.noteRenderArr;
    // The order is the precedence: a beat both dead and accented takes "_dead" alone, because the
    // loop returns at the first mark that holds.
    const std::pair<bool, const char*> marks[] = {{rhythm::getIsStatcato(notes), "_statcato"},
                                                  {rhythm::getIsDead(notes), "_dead"},
                                                  {rhythm::getIsAccented(notes), "_accented"},
                                                  {rhythm::getIsSlapping(beat), "_slapping"}};
    for (const auto& [holds, suffix] : marks)
        if (holds)
            return std::string(strokePrefix[row]) + suffix;
    return strokePlain[row];
}

std::string getAnalyzeWrods(const BeatRender& beat) {
    const List<NoteRender>& notes = beat.noteRenderArr;
    // Rest, tie and stroke come before the note count, so a tied chord says "tied" and a strummed
    // one its stroke.
    if (beat.isEmpty == 1)
        return "empty";
    if (rhythm::getIsTied(notes))
        return "tied";
    if (rhythm::getIsStroke(beat))
        return strokeWord(beat);
    if (notes.size() > 1)
        return "more";
    if (notes.empty())
        return "";
    // Uses the plain number, "3" for index 2, where getBeatTone looks up the string name "3弦".
    const std::string string = getLocalNumbers(fmt::format("{}", notes[0].index + 1));
    return joinKeys({string, rhythm::getIsDead(notes) ? "dead" : accentWord(beat)});
}

// Rests and ties are not tested here; chordWords deals with both before it calls.
std::string getBeatTone(const BeatRender& beat) {
    if (rhythm::getIsStroke(beat))
        return strokeWord(beat);
    const List<NoteRender>& notes = beat.noteRenderArr;
    std::vector<std::string> words;
    for (const NoteRender& note : notes)
        words.push_back(getLocalStrings(fmt::format("{}弦", note.index + 1)));
    const bool dead = rhythm::getIsDead(notes);
    // A single note names its mark. Several notes say "more", unless they are dead; then just an
    // accent or slap is added, if there is one.
    if (notes.size() == 1)
        words.push_back(dead ? "dead" : accentWord(beat));
    else
        words.push_back(dead ? accentWord(beat) : "more");
    return joinKeys(words);
}

std::vector<std::string> timeSignatureSentence(int numerator, int denominator) {
    std::vector<std::string> keys{"rhythm_group_text2"};
    // A ready phrase for the whole signature is tried first: 3 over 4 looks up "4分之3拍". Without
    // one the sentence is put together from single numbers, denominator first, and a number that
    // has no prompt is left out.
    const std::string duration = Config::GetBeatDurationsKey(fmt::format("{}分之{}拍", denominator, numerator));
    if (!duration.empty()) {
        keys.push_back(duration);
    } else {
        for (const std::string& key :
             {getLocalNumbers(fmt::format("{}", denominator)), std::string("rhythm_group_text3"),
              getLocalNumbers(fmt::format("{}", numerator)), std::string("rhythm_group_text4")})
            if (!key.empty())
                keys.push_back(key);
    }
    keys.push_back("empty400");
    return keys;
}

std::vector<std::string> noteValueWords(const rhythm::Measure& measure, const MeasureRender& render, int start,
                                        int end) {
    std::vector<std::string> words;
    // An end past the measure is cut to its beat count, so fewer words than end - start may come
    // back.
    for (int i = start; i < end && i < measure.beatCount(); ++i) {
        const BeatRender& beat = measure.beatRenderArr[i];
        std::vector<std::string> item{beat.isDotted == 1 ? "dotted" : beat.isDoubleDotted == 1 ? "doubleDotted" : ""};
        // A whole note has a fixed key and skips the tuplet search.
        if (beat.duration == 1) {
            item.push_back("timeDomain1");
        } else {
            item.push_back(Config::keyOf(Config::Family::TimeDomain, fmt::format("{}分音符", beat.duration)));
            for (int t = 0; t < render.tupletArr.size(); ++t) {
                // The three tuplet lists run in parallel, and an entry missing from either index
                // list is passed over. First 2 and count 3 cover beats 2, 3 and 4.
                const int* first = render.tupletIndexArr.find(t);
                const int* count = render.tupletCountArr.find(t);
                if (first && count && *first <= i && i < *first + *count)
                    item.push_back(
                        Config::keyOf(Config::Family::Tuplet, fmt::format("的{}连音、", render.tupletArr[t])));
            }
        }
        words.push_back(joinKeys(item));
    }
    return words;
}

std::string runListSentence(const std::vector<rhythm::Run>& des, size_t index, int type) {
    // at() throws if the index is past the list, so callers must stay below des.size().
    const auto& [words, count] = des.at(index);
    // A count of 2 is looked up as the full text "2个"; the others go through the search for an
    // entry that contains the number.
    const std::string countWord =
        count == 2 ? Config::GetCountNumbersKey("2个") : getLocalCountNumbers(std::to_string(count));
    const bool closing = type == 0 && index + 1 == des.size();
    return joinKeys({countWord, words, closing ? "buildup" : "empty200"});
}

} // namespace app::explain
