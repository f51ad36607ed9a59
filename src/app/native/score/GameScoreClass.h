// The facade of the grading engine that scores a practice run, and the level letter of a finished run.
#pragma once

#include "app/native/score/ScoreSummary.h"

#include <array>
#include <functional>
#include <string_view>

namespace platform::score {
struct GameScore_Ptr;
}

namespace app::com::brisolt::BGT {

struct GameScore {
    List<float> statusRuleArr;
    int statusRuleArrLength = 0;
    List<float> continueRuleArr;
    int continueRuleArrLength = 0;
    List<int> statusCountArr, continueCountArr;
    int involveCount = 0;              ///< Graded beats, misses included.
    List<int> statusExclusiveCountArr; ///< Early, late, perfect.
    float curStatus = 0;
    int statusIndex = 0;
    float curScore = 0, curTotalScore = 0;
    int priority = 0;
};

using GameScoreUpdateEvent = std::function<void(const GameScore&)>;

class GameScoreClass {
public:
    static constexpr std::array<std::string_view, 9> GameResultLevelStr = {"A+", "A", "B+", "B", "C+",
                                                                           "C",  "D", "E",  "F"};

    /// Called inside `update`. It outlasts `free`, so bind it to its owner.
    static inline GameScoreUpdateEvent OnGameScoreUpdate;

    /// When there is an engine already, this only resets it.
    static void init(const List<float>& statusArr);
    /// A row is five numbers: kind, streak length, and the points for early, late and perfect within such a streak.
    static void addRule(const List<List<float>>& ruleArr, int priority);
    static float update(float status);
    static void resetData();
    static void free();

    static GameScore convertGameScore(const platform::score::GameScore_Ptr* state);

    /// `right` and `perfect` are shares of the graded beats. A run without any (not a number) earns the last level.
    static std::string CalGameLevel(float right, float perfect, int& levelIndex);
};

} // namespace app::com::brisolt::BGT
