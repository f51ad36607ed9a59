// Describes what the right hand does in a bar, as the rhythm texts of docs/score-format.md.
#pragma once

#include "platform/score/model/Score.h"

namespace platform::score {

std::string rhythmTextOf(const Voice& beats, TimeSignature time);

struct RhythmMap {
    std::vector<std::string> texts; ///< Distinct, in order of first use.
    std::vector<int> rules;         ///< For each written bar, the index of its text.
};

RhythmMap rhythmMapOf(const Score& score, int track);

} // namespace platform::score
