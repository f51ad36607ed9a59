// Unfolds repeats, endings and jumps into the order in which bars are played.
#pragma once

#include "platform/score/model/Score.h"

#include <map>
#include <span>

namespace platform::score {

inline constexpr size_t maxPlayedBars = 20'000;
inline constexpr int maxLeadIn = 16;

/// None when it would pass `maxPlayedBars`. A jump to a mark that the score lacks is not taken.
std::optional<PlayedOrder> unfold(std::span<const Bar> bars, int leadIn);

/// The listed bars as they come, after the lead-in. Indexes that name no bar are left out.
PlayedOrder sliceOrder(const Score& score, std::span<const int> bars, int leadIn);

/// The first bar that has each mark.
std::map<Mark, int> markedBars(std::span<const Bar> bars);

/// The mark that a jump leads to; none for the start of the score.
std::optional<Mark> targetOf(Jump jump);

} // namespace platform::score
