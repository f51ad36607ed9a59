/*
 * Checks the joining of practice texts into one score and the step that follows a run.
 * LessonProgress is driven as in a lesson: addRun takes a pass or failure and answers with a clip
 * and the next step, and begin selects the practice that later runs count for.
 */
#include "app/trainer/lesson/LessonRules.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using enum RunVerdict::Next;

NodeItemInfo lessonOf(std::initializer_list<const char*> texts) {
    NodeItemInfo lesson;
    for (const char* text : texts)
        lesson.listNodeInfo.push_back(std::make_shared<NodeInfo>(NodeInfo{.ms = text}));
    return lesson;
}

TEST(JoinedScore, GivesEachPracticeItsOwnMeasures) {
    // The second text loses its header and the measures are numbered on across practices: a and b
    // are 0 and 1, so c is 2.
    const JoinedScore score = JoinedScore::of(lessonOf({"@Tab @M a;b;", "@Tab @M c;"}));
    EXPECT_EQ(score.text, "@Tab @M   a;b;  c;");
    EXPECT_EQ(score.measures, (std::vector<std::vector<int>>{{0, 1}, {2}}));
    EXPECT_EQ(JoinedScore::of(lessonOf({"@Tab x @M a;"})).text, "@Tab x @M a;");
}

TEST(LessonProgress, RepeatsAPracticeUntilACountIsReached) {
    const NodeInfoRule rule{.degrade_count = 2, .completed_count = 2};
    LessonProgress progress(2);
    EXPECT_EQ(progress.addRun(true, rule), (RunVerdict{&LessonsInfo::play_passed_1, Repeat}));
    EXPECT_EQ(progress.addRun(false, rule), (RunVerdict{&LessonsInfo::play_failed_1, Repeat}));
    EXPECT_EQ(progress.statusOf(0), PracticeStatus::NotDone);
    // The failure in between does not reset the passes, so this second one meets completed_count.
    EXPECT_EQ(progress.addRun(true, rule), (RunVerdict{&LessonsInfo::play_passed_2, NextPractice}));

    progress.begin(1);
    EXPECT_EQ(progress.addRun(false, rule), (RunVerdict{&LessonsInfo::play_failed_1, Repeat}));
    // The second failure meets degrade_count, and practice 1 is the last of two, so the lesson
    // ends instead of moving on.
    EXPECT_EQ(progress.addRun(false, rule), (RunVerdict{&LessonsInfo::play_failed_3, EndLesson}));
    EXPECT_EQ(progress.statusOf(0), PracticeStatus::Passed);
    EXPECT_EQ(progress.closingClip(), &LessonsInfo::lesson_end_2);
}

TEST(LessonProgress, ALaterPassMakesUpForAFailure) {
    const NodeInfoRule rule{.degrade_count = 1, .completed_count = 1};
    LessonProgress progress(2);
    EXPECT_EQ(progress.addRun(false, rule), (RunVerdict{&LessonsInfo::play_failed_2, NextPractice}));
    // Beginning a practice again keeps its Failed status until a pass replaces it, and that pass
    // is what earns lesson_end_1.
    progress.begin(0);
    EXPECT_EQ(progress.statusOf(0), PracticeStatus::Failed);
    progress.addRun(true, rule);
    progress.begin(1);
    EXPECT_EQ(progress.addRun(true, rule), (RunVerdict{&LessonsInfo::play_passed_3, EndLesson}));
    EXPECT_EQ(progress.closingClip(), &LessonsInfo::lesson_end_1);
}

} // namespace
} // namespace app
