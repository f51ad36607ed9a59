/*
 * Scores a run of statuses against thresholds, with streak rules that can replace the points of a
 * hit. Each update finds the highest threshold reached, extends or breaks the streak, and adds the
 * score to the total. The caller holds the base struct, whose array fields point into the grader's
 * vectors and are set again whenever those may have moved.
 */
#include "platform/score/game/GameScoreEntries.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace platform::score {
namespace {

constexpr int miss = -1;

// `points` has an item for each of the first three thresholds, in the order they were given.
struct StreakRule {
    int priority;
    float length;
    std::array<float, 3> points;

    bool operator==(const StreakRule&) const = default;
};

class Grader : public GameScore_Ptr {
public:
    // `reset` also gives the counters their size, which `update` relies on when it indexes them.
    explicit Grader(std::vector<float> statuses) : GameScore_Ptr{}, _statuses(std::move(statuses)) { reset(); }

    void addRule(const StreakRule& rule) {
        // A screen that starts over adds its rules again.
        if (std::ranges::find(_rules, rule) != _rules.end())
            return;
        _rules.push_back(rule);
        _streakLengths.push_back(rule.length);
        _streakCounts.push_back(0);
        priority = std::max(priority, rule.priority);
        publishArrays();
    }

    float update(float status) {
        ++involveCount;
        curStatus = status;
        statusIndex = miss;
        for (int i = 0; i < statusRuleArrLength; ++i) {
            // Written as a negation so that a NaN status reaches no threshold and counts as a
            // miss.
            if (!(status >= _statuses[i]))
                continue;
            ++_atLeastCounts[i];
            // The thresholds may come in any order. With 100, 80 and 60, a status of 85 raises the
            // at-least counts of 80 and 60 and leaves the index at 1.
            if (statusIndex == miss || _statuses[i] > _statuses[statusIndex])
                statusIndex = i;
        }
        // Must precede `countHit`, which judges the streak with this hit included.
        _streak = statusIndex == miss ? 0 : _streak + 1;
        curScore = statusIndex == miss ? 0 : countHit();
        curTotalScore += curScore;
        return curScore;
    }

    // Thresholds, rules and `priority` stay; only the counts and scores start over.
    void reset() {
        _atLeastCounts.assign(_statuses.size(), 0);
        _exactCounts.assign(_statuses.size(), 0);
        _streakCounts.assign(_rules.size(), 0);
        _streak = involveCount = 0;
        statusIndex = miss;
        curStatus = curScore = curTotalScore = 0;
        publishArrays();
    }

private:
    // Needs a `statusIndex` that is not `miss`, as it indexes the counts with it.
    float countHit() {
        ++_exactCounts[statusIndex];
        const StreakRule* best = nullptr;
        for (size_t i = 0; i < _rules.size(); ++i) {
            const StreakRule& rule = _rules[i];
            // Equality counts a streak once, when it reaches the length: twelve hits in a row add
            // 1 for a rule of length 5.
            _streakCounts[i] += _streak == rule.length;
            // The higher priority wins, then the longer rule: at a streak of 6, lengths 3 and 5 of
            // one priority give the 5.
            if (_streak >= rule.length &&
                (!best || std::tie(rule.priority, rule.length) > std::tie(best->priority, best->length)))
                best = &rule;
        }
        // Without a matching rule, or past the third threshold, the threshold is itself the score:
        // reaching 80 gives 80.
        return best && statusIndex < std::ssize(best->points) ? best->points[statusIndex] : _statuses[statusIndex];
    }

    // Needed after each change of a vector's size, since growth can move the data. Raising a count
    // in place needs no call.
    void publishArrays() {
        statusRuleArr = _statuses.data();
        statusRuleArrLength = std::ssize(_statuses);
        continueRuleArr = _streakLengths.data();
        continueRuleArrLength = std::ssize(_streakLengths);
        statusCountArr = _atLeastCounts.data();
        continueCountArr = _streakCounts.data();
        statusExclusiveCountArr = _exactCounts.data();
    }

    std::vector<float> _statuses, _streakLengths;
    std::vector<StreakRule> _rules;
    std::vector<int32_t> _atLeastCounts, _exactCounts, _streakCounts;
    int _streak = 0;
};

// Valid only for pointers that came from `gameScore_init`, as the cast is not checked.
Grader* graderOf(GameScore_Ptr* engine) {
    return static_cast<Grader*>(engine);
}

} // namespace

// The thresholds are copied. A null list gives none, so each update is a miss and scores 0.
GameScore_Ptr* gameScore_init(const float* statuses, int32_t count) {
    return new Grader({statuses, statuses + (statuses ? std::max(count, 0) : 0)});
}

// A row needs five values, of which the first is not read; the second is the length and the rest
// are points.
void gameScore_addRule(GameScore_Ptr* engine, const float* const* rows, int32_t count, int32_t priority) {
    for (int i = 0; engine && rows && i < count; ++i) {
        if (const float* row = rows[i])
            graderOf(engine)->addRule({priority, row[1], {row[2], row[3], row[4]}});
    }
}

float gameScore_update(GameScore_Ptr* engine, float status) {
    return engine ? graderOf(engine)->update(status) : 0;
}

void gameScore_resetData(GameScore_Ptr* engine) {
    if (engine)
        graderOf(engine)->reset();
}

// Deletes through the derived type, so that the vectors are released as well.
void gameScore_free(GameScore_Ptr* engine) {
    delete graderOf(engine);
}

} // namespace platform::score
