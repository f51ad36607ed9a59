// What a graded run came to: its beats by outcome, its level and its points.
#pragma once

#include "app/native/score/GameScoreClass.h"

namespace app {

struct RunSummary {
    /// The outcomes, in the order in which results show them.
    enum Outcome { Early, Perfect, Late, Wrong };

    /// A run without graded beats has no shares, and the last level.
    static RunSummary of(const GameScore& gameScore);

    std::array<int, 4> counts{};
    std::array<float, 4> shares{};
    /// The share of the beats that were not wrong.
    float right = 0;
    int levelIndex = 0;
    std::string level;
    int points = 0;
};

} // namespace app
