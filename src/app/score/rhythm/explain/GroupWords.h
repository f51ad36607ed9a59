// How the rhythm lesson names a range of beats ("前两拍", "第2拍" "到" "第3拍", "最后一拍") and decides whether a
// measure falls into two halves.
#pragma once

#include "app/score/rhythm/MeasureAnalysis.h"

#include <string>

namespace app::explain {

/// The prompt keys naming beats [start, end) by their place in the measure's time; `thisSetOfNotes` where the range
/// does not start and end on whole beats, or where a beat has no duration.
std::string groupBeatWords(const rhythm::Measure& measure, int start, int end);

/// Each beat of the first half agrees with the one at the same place in the second: in length (and, with
/// `needSameStroke`, in playing), or only in playing. Two rests are played alike.
bool getIsHalfAndHalf(const rhythm::Measure& measure, bool needSameDuration, bool needSameStroke);

} // namespace app::explain
