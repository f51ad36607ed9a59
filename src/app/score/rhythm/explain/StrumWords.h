// The strum words of a range as the lesson could say them but no step does: as prompt keys, as a short text for one
// beat, and the strum areas as plain text for the speech synthesiser. Kept for the developer tools.
#pragma once

#include "app/score/rhythm/MeasureAnalysis.h"

#include <string>
#include <vector>

namespace app::explain {

/// "2个" "从" "6弦" "到" "1弦" "的" "下扫" …: the beats of [start, end) as a sentence of prompt keys, folded where
/// beats are alike.
std::string getStrokeWordsWithRange(const rhythm::Measure& measure, int start, int end);
/// "按," "空," "延," or the beat's strum, as plain text.
std::string getStrokeDirection(const rhythm::Measure& measure, int index);
/// The strum areas of [start, end) in plain text, one sentence after another.
std::vector<std::string> disposeStrokeGroupAreaWords(const rhythm::Measure& measure, int start, int end);

} // namespace app::explain
