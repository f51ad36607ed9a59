/*
 * Checks the short texts shown for users: name weights and cuts, mention markup, work summaries
 * and ranks.
 */
#include "app/user/UserTexts.h"

#include <gmock/gmock.h>

namespace app {

TEST(UserTexts, WeighsAndCutsNames) {
    // Three Chinese characters at two each and two letters at one make 8.
    EXPECT_EQ(nicknameWeight("弹唱本ab"), 8);
    EXPECT_EQ(nicknameWeight("þÿ😀"), 7);
    EXPECT_EQ(shortName("一二三四五六七八九", 9), "一二三四五六七八九");
    // The ellipsis counts towards the limit, so ten characters become eight plus the ellipsis.
    EXPECT_EQ(shortName("一二三四五六七八九十", 9), "一二三四五六七八…");
}

TEST(UserTexts, OnlyMentionsBecomeMarkup) {
    EXPECT_EQ(withMentions("@{@tom} 和 {@amy}"), "<color=blue>@tom</color> 和 <color=blue>@amy</color>");
    // Angle brackets are escaped, so typed tags stay plain text, and an unclosed mention is left
    // as it is.
    EXPECT_EQ(withMentions("<size=900>{@"), "&lt;size=900&gt;{@");
}

TEST(UserTexts, SumsUpWorksAndRanks) {
    EXPECT_EQ(workSummary(base::Json::object({{"level", "A"}, {"play_score", 85}})), "A        85分");
    EXPECT_EQ(workSummary(base::Json::object({{"like_count", 12000}})), "1.2w赞");
    EXPECT_EQ(rankText(12345), "12k+");
}

} // namespace app
