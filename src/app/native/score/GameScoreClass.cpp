/*
 * Feeds the status of each beat to one native scoring engine, which the static methods share, and
 * turns shares of right and perfect beats into a level letter. `init` creates the engine and
 * `addRule` gives it rules; `update` then returns a score and shows the listener the engine's
 * state. `CalGameLevel` needs no engine.
 */
#include "app/native/score/GameScoreClass.h"

#include "app/native/score/PtrConvert.h"
#include "base/Log.h"
#include "platform/score/game/GameScoreEntries.h"

namespace app::com::brisolt::BGT {

using namespace platform::score;

namespace {

constexpr int ruleLength = 5;
constexpr float perfectForPlus = 0.6f;

struct LevelRule {
    float rightFrom;
    int level;
    int levelWhenPerfect;
};

// Rows run from the highest threshold down, as the first one that `right` reaches wins. The last
// two columns index `GameResultLevelStr`; they agree in the lowest two rows, so D and E have no
// plus.
constexpr LevelRule LevelRuleArr[] = {{0.9f, 1, 0}, {0.8f, 3, 2}, {0.7f, 5, 4}, {0.6f, 6, 6}, {0.4f, 7, 7}};

std::unique_ptr<GameScore_Ptr, decltype(&gameScore_free)> gameScorePtr(nullptr, gameScore_free);

} // namespace

void GameScoreClass::init(const List<float>& statusArr) {
    // With an engine present `statusArr` is ignored, so `free` must come first for new statuses to
    // be used.
    if (gameScorePtr)
        resetData();
    else
        gameScorePtr.reset(gameScore_init(statusArr.data(), statusArr.size()));
}

void GameScoreClass::addRule(const List<List<float>>& ruleArr, int priority) {
    // Rows cross without their lengths.
    if (std::ranges::any_of(ruleArr, [](const List<float>& row) { return row.size() < ruleLength; }))
        return base::logError("a game score rule needs {} numbers", ruleLength);
    gameScore_addRule(gameScorePtr.get(), PtrConvert::unConvertArrArr(ruleArr).get(), ruleArr.size(), priority);
}

float GameScoreClass::update(float status) {
    // Held in a local, so a listener that resets or frees the engine can't change what is
    // returned.
    const float score = gameScore_update(gameScorePtr.get(), status);
    // A copy, since the listener may replace itself.
    if (const GameScoreUpdateEvent listener = OnGameScoreUpdate)
        listener(convertGameScore(gameScorePtr.get()));
    return score;
}

void GameScoreClass::resetData() {
    gameScore_resetData(gameScorePtr.get());
}

void GameScoreClass::free() {
    gameScorePtr.reset();
}

GameScore GameScoreClass::convertGameScore(const GameScore_Ptr* state) {
    if (!state)
        return {};
    // Also the length of both status count arrays, which have none of their own.
    const int statuses = state->statusRuleArrLength;
    const int rules = state->continueRuleArrLength;
    return {
        .statusRuleArr = PtrConvert::convertFloatArr(state->statusRuleArr, statuses),
        .statusRuleArrLength = statuses,
        .continueRuleArr = PtrConvert::convertFloatArr(state->continueRuleArr, rules),
        .continueRuleArrLength = rules,
        .statusCountArr = PtrConvert::convertIntArr(state->statusCountArr, statuses),
        .continueCountArr = PtrConvert::convertIntArr(state->continueCountArr, rules),
        .involveCount = state->involveCount,
        .statusExclusiveCountArr = PtrConvert::convertIntArr(state->statusExclusiveCountArr, statuses),
        .curStatus = state->curStatus,
        .statusIndex = state->statusIndex,
        .curScore = state->curScore,
        .curTotalScore = state->curTotalScore,
        .priority = state->priority,
    };
}

std::string GameScoreClass::CalGameLevel(float right, float perfect, int& levelIndex) {
    // A `right` of 0.85 misses 0.9 and stops at 0.8: a `perfect` of 0.5 then gives 3, "B", and 0.6
    // gives 2, "B+". Not a number fails every comparison and ends at 8, "F".
    const auto rule = std::ranges::find_if(LevelRuleArr, [&](const LevelRule& row) { return right >= row.rightFrom; });
    if (rule == std::end(LevelRuleArr))
        levelIndex = GameResultLevelStr.size() - 1;
    else
        levelIndex = perfect >= perfectForPlus ? rule->levelWhenPerfect : rule->level;
    return std::string(GameResultLevelStr[levelIndex]);
}

} // namespace app::com::brisolt::BGT
