/*
 * Condenses a run's raw beat counts into counts and shares by outcome, then grades it from the
 * shares.
 */
#include "app/results/RunSummary.h"

namespace app {

RunSummary RunSummary::of(const GameScore& gameScore) {
    const base::List<int>& counted = gameScore.statusExclusiveCountArr;
    const auto count = [&](int index) { return index < counted.size() ? counted[index] : 0; };
    const int rightBeats = count(0) + count(1) + count(2);
    // Taking the larger number keeps the count of wrong beats from going below zero.
    const int beats = std::max(gameScore.involveCount, rightBeats);
    const auto share = [&](int part) { return beats > 0 ? static_cast<float>(part) / static_cast<float>(beats) : 0; };

    RunSummary run;
    // Index 2 holds the perfect beats and 1 the late ones, so they swap places here. Raw counts 1,
    // 2, 7 out of 12 beats give 1, 7, 2, 2.
    run.counts = {count(0), count(2), count(1), beats - rightBeats};
    std::ranges::transform(run.counts, run.shares.begin(), share);
    run.right = share(rightBeats);
    run.level = GameScoreClass::CalGameLevel(run.right, run.shares[Perfect], run.levelIndex);
    run.points = static_cast<int>(gameScore.curTotalScore);
    return run;
}

} // namespace app
