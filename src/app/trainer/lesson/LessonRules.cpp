/*
 * Joins a lesson's practices into one score text and turns the counts of passed and failed runs
 * into the next step. `begin` has to come before the runs of a practice, and `addRun` after each
 * of them. The outcomes that `addRun` stores feed `statusOf` and `closingClip`.
 */
#include "app/trainer/lesson/LessonRules.h"

#include "base/Text.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace app {

JoinedScore JoinedScore::of(const NodeItemInfo& lesson) {
    const bool isSingle = lesson.listNodeInfo.size() == 1;
    JoinedScore score{.text = isSingle ? "" : "@Tab @M "};
    int firstMeasure = 0;
    for (const auto& practice : lesson.listNodeInfo) {
        score.text += isSingle ? practice->ms : base::replaceAll(base::replaceAll(practice->ms, "@Tab", ""), "@M", "");
        // Each ';' counts as one measure, so practices with 2 and 3 of them get the indices {0, 1}
        // and {2, 3, 4}.
        std::vector<int>& measures = score.measures.emplace_back(std::ranges::count(practice->ms, ';'));
        std::iota(measures.begin(), measures.end(), firstMeasure);
        firstMeasure += static_cast<int>(measures.size());
    }
    return score;
}

void LessonProgress::begin(int practiceIndex) {
    _curPracticeIndex = practiceIndex;
    _curPlayTimes = 0;
    _curPassTimes = 0;
}

RunVerdict LessonProgress::addRun(bool passed, const NodeInfoRule& rule) {
    using enum RunVerdict::Next;
    ++_curPlayTimes;
    if (passed)
        ++_curPassTimes;

    // Both counts are totals since `begin`, not streaks: with `completed_count` 2 and
    // `degrade_count` 2, the runs pass, fail, pass end the practice as passed.
    if (passed ? _curPassTimes < rule.completed_count : _curPlayTimes - _curPassTimes < rule.degrade_count)
        return {passed ? &LessonsInfo::play_passed_1 : &LessonsInfo::play_failed_1, Repeat};

    _practiveStautsDict[_curPracticeIndex] = passed ? PracticeStatus::Passed : PracticeStatus::Failed;
    if (hasNextPractice())
        return {passed ? &LessonsInfo::play_passed_2 : &LessonsInfo::play_failed_2, NextPractice};
    return {passed ? &LessonsInfo::play_passed_3 : &LessonsInfo::play_failed_3, EndLesson};
}

PracticeStatus LessonProgress::statusOf(int practiceIndex) const {
    const auto found = _practiveStautsDict.find(practiceIndex);
    return found == _practiveStautsDict.end() ? PracticeStatus::NotDone : found->second;
}

LessonClip LessonProgress::closingClip() const {
    const bool anyFailed = std::ranges::count(_practiveStautsDict | std::views::values, PracticeStatus::Failed) > 0;
    return anyFailed ? &LessonsInfo::lesson_end_2 : &LessonsInfo::lesson_end_1;
}

} // namespace app
