/*
 * Feeds beat counts into the run summary and checks the counts, the shares and the level that come
 * out, including those of an empty score.
 */
#include "app/results/RunSummary.h"

#include <gmock/gmock.h>

namespace app {
namespace {

RunSummary summaryOf(int beats, int early, int late, int perfect) {
    GameScore score;
    score.involveCount = beats;
    score.statusExclusiveCountArr = {early, late, perfect};
    return RunSummary::of(score);
}

TEST(RunSummary, SharesOutTheBeatsInDisplayOrder) {
    // Early, late and perfect go in as 5, 2, 1, but perfect comes out before late; the last count
    // is the remainder, 10 - 8 = 2.
    const RunSummary run = summaryOf(10, 5, 2, 1);
    EXPECT_THAT(run.counts, testing::ElementsAre(5, 1, 2, 2));
    EXPECT_THAT(run.shares, testing::ElementsAre(0.5f, 0.1f, 0.2f, 0.2f));
    EXPECT_EQ(run.right, 0.8f);
}

TEST(RunSummary, GivesTheTopLevelOnlyToARunThatEarnedIt) {
    EXPECT_EQ(summaryOf(8, 0, 0, 8).level, "A+");
    EXPECT_EQ(summaryOf(10, 0, 8, 1).level, "A");
    // As floats, these three shares add up to more than 1.
    EXPECT_EQ(summaryOf(7, 1, 4, 2).level, "A");

    const RunSummary empty = RunSummary::of({});
    EXPECT_EQ(empty.level, "F");
    EXPECT_THAT(empty.shares, testing::Each(0.0f));
}

} // namespace
} // namespace app
