// The words of the rhythm lesson's explanations: a sentence is prompt keys joined by "|", spoken as one group, built
// from the words for beats, strums, strings, counts and the time signature.
#pragma once

#include "app/native/score/MeasureRender.h"
#include "app/score/rhythm/MeasureAnalysis.h"
#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

namespace app::explain {

/// The words joined into one sentence, leaving out empty ones.
std::string joinKeys(const std::vector<std::string>& words);
/// The keys of a sentence, without the empty items between separators.
std::vector<std::string> sentenceKeys(std::string_view text);
/// Speaks the keys of the sentence that the prompt table knows, logging the others, and then runs `callback`. A
/// sentence left without keys runs it at once: the speech player would never call back.
void calLocalMp3ClipAndSpeak(std::string_view text, engine::Action callback = {});

// Prompt lookups; "" when the table has none.
std::string getLocalNumbers(std::string_view text);
/// The first count word ("N个") that is or holds the text.
std::string getLocalCountNumbers(std::string_view text);
std::string getLocalStrings(std::string_view text);

/// The stroke word of a stroked beat: direction, strum or arpeggio, and its first mark.
std::string strokeWord(const BeatRender& beat);
/// A beat as the beat analysis says it: rest, tie, stroke, or the string and mark of a single note.
std::string getAnalyzeWrods(const BeatRender& beat);
/// A beat as the strum explanations say it: its stroke, or its strings and marks.
std::string getBeatTone(const BeatRender& beat);

/// "它的拍号是" and the time signature.
std::vector<std::string> timeSignatureSentence(int numerator, int denominator);

/// The note value of each beat of [start, end): dots, the value, and the tuplet it belongs to.
std::vector<std::string> noteValueWords(const rhythm::Measure& measure, const MeasureRender& render, int start,
                                        int end);

/// One entry of a run list as spoken: its count, its words and a pause, or "组成。" after the last entry of the rhythm
/// row.
std::string runListSentence(const std::vector<rhythm::Run>& des, size_t index, int type);

} // namespace app::explain
