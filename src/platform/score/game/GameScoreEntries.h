// The C entries of the grading engine, which turns the outcomes of a run's beats into counts and a score.
#pragma once

#include <cstdint>

namespace platform::score {

/// The engine's handle, and the state that callers read through it.
struct GameScore_Ptr {
    const float* statusRuleArr;
    int32_t statusRuleArrLength;
    const float* continueRuleArr; ///< The length of each rule's streak.
    int32_t continueRuleArrLength;
    const int32_t* statusCountArr;          ///< Beats that earned at least each status.
    const int32_t* continueCountArr;        ///< How often each streak was reached.
    int32_t involveCount;                   ///< All beats, misses included.
    const int32_t* statusExclusiveCountArr; ///< Beats that earned exactly each status.
    float curStatus;
    int32_t statusIndex; ///< -1 for a miss.
    float curScore;
    float curTotalScore;
    int32_t priority;
};
static_assert(sizeof(GameScore_Ptr) == 88);

extern "C" {

/// A beat earns the highest of the status values that it reaches, and is a miss below them all.
GameScore_Ptr* gameScore_init(const float* statuses, int32_t count);

/// A row is five numbers: its kind, a streak length, and the points of the first three statuses once that many beats
/// in a row were hit. Of the rules that apply, the highest priority wins, then the longest streak.
void gameScore_addRule(GameScore_Ptr* engine, const float* const* rows, int32_t count, int32_t priority);

/// Returns the points of this beat.
float gameScore_update(GameScore_Ptr* engine, float status);
void gameScore_resetData(GameScore_Ptr* engine);
void gameScore_free(GameScore_Ptr* engine);
}

} // namespace platform::score
