/*
 * Checks the small rules behind a post's card: its age, play count, flags, mentions, and how lists
 * of posts are combined. The inputs mimic server replies, where numbers may arrive as strings and
 * lists may be missing or overlap. Times are measured against a fixed moment passed in, so the
 * results do not depend on when the tests run. The list tests tell posts apart by id and authors
 * by user id, and keeping those two apart is the main point.
 */
#include "app/community/posts/PostTexts.h"

#include <gmock/gmock.h>

namespace app {

using std::chrono::system_clock;

system_clock::time_point localTime(int year, int month, int day, int hour, int minute) {
    // Months count from 0 and years from 1900 in std::tm.
    std::tm fields{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    // A negative value lets mktime decide whether daylight saving applies, so the hour stays as
    // given in the local time zone.
    fields.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&fields));
}

TEST(PostTextsTest, TimesReadAsTheirAge) {
    const auto now = localTime(2026, 3, 8, 12, 0);
    const auto ago = [&](int64_t seconds) { return std::to_string(system_clock::to_time_t(now) - seconds); };
    struct Case {
        std::string seconds, shown;
    };
    // Ages are cut down, not rounded: 23 hours 59 minutes is still 23. Anything under ten minutes,
    // or slightly in the future, is "刚刚". A date in the same year drops the year and the month's
    // leading zero, and text that is not a number is shown unchanged.
    const Case cases[] = {
        {ago(59), "刚刚"},
        {ago(-30), "刚刚"},
        {ago(599), "刚刚"},
        {ago(11 * 60), "11分钟前"},
        {ago(23 * 3600 + 59 * 60), "23小时前"},
        {std::to_string(system_clock::to_time_t(localTime(2026, 3, 5, 9, 0))), "3月05日"},
        {std::to_string(system_clock::to_time_t(localTime(2019, 3, 5, 9, 0))), "2019年03月05日"},
        {"2020-06-03 12:00", "2020-06-03 12:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(postTime(c.seconds, now), c.shown) << c.seconds;
}

TEST(PostTextsTest, PlayCountsAboveTenThousandAreCutToATenth) {
    // 10000 itself is still written in full. 10999 gives 1.0W and 25500 gives 2.5W, because
    // further digits are cut and not rounded.
    const std::pair<int64_t, std::string> cases[] = {{0, "0"},         {10000, "10000"}, {10001, "1.0W"},
                                                     {10999, "1.0W"},  {12345, "1.2W"},  {25500, "2.5W"},
                                                     {100000, "10.0W"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(playCountText(count), text) << count;
}

TEST(PostTextsTest, FlagsAreYesOnlyForTrueAndNonZeroNumbers) {
    // Strings are read as numbers, so "1" is yes, while "0" and the word "false" are both no.
    const std::pair<base::Json, bool> cases[] = {
        {base::Json(true), true}, {base::Json(1), true},    {base::Json("1"), true}, {base::Json(false), false},
        {base::Json(0), false},   {base::Json("0"), false}, {base::Json(), false},   {base::Json("false"), false}};
    for (const auto& [value, yes] : cases)
        EXPECT_EQ(readFlag(value), yes) << value.dump();
}

TEST(PostTextsTest, APostIsShownOnceWhoeverWroteIt) {
    const auto posts = [](std::initializer_list<std::pair<int, int>> idsAndAuthors) {
        base::Json list = base::Json::array();
        for (const auto& [id, author] : idsAndAuthors)
            list.add(base::Json::object({{"id", id}, {"user_id", author}}));
        return list;
    };
    const auto ids = [](const base::Json& list) {
        std::vector<int> found;
        for (const base::Json& post : list)
            found.push_back(post["id"].asInt());
        return found;
    };
    // One author's second page stays whole; a post that moved into the next page is not shown twice.
    EXPECT_THAT(ids(unseenPosts(posts({{1, 7}, {2, 7}}), posts({{3, 7}, {4, 7}}))), testing::ElementsAre(3, 4));
    // Post 2 was already shown, and post 3 comes twice within the new page, so it must be kept
    // once.
    EXPECT_THAT(ids(unseenPosts(posts({{1, 7}, {2, 8}}), posts({{2, 8}, {3, 9}, {3, 9}}))), testing::ElementsAre(3));
    // A missing page counts as an empty one.
    EXPECT_TRUE(unseenPosts(posts({}), base::Json()).empty());
}

TEST(PostTextsTest, ViewerStatesGoToTheSamePostAndFollowsToTheAuthor) {
    const auto post = [](int id, int author, bool liked, int likes, bool following) {
        return base::Json::object({{"id", id},
                                   {"user_id", author},
                                   {"has_like", liked},
                                   {"like_count", likes},
                                   {"has_attention", following}});
    };
    // The guest's cards: nothing liked, nobody followed. Post 4 has left the server's pages.
    const base::Json shown = base::Json::array({post(1, 7, false, 2, false), post(2, 8, false, 0, false),
                                                post(3, 7, false, 5, false), post(4, 9, false, 1, false)});
    const base::Json fresh = base::Json::array({post(1, 7, true, 2, true), post(2, 8, true, 1, false)});

    // The shown list is changed in place, though it is declared const here, and the checks below
    // read the new values from it. The returned ids are those of posts 1 and 2, which are in both
    // lists. Post 3 changes only through its author and is not among them.
    EXPECT_THAT(takeViewerStates(shown, fresh), testing::UnorderedElementsAre(1, 2));
    struct Expected {
        bool liked;
        int likes;
        bool following;
    };
    // Post 3 is absent from the fresh list but shares author 7 with post 1, so it gains the follow
    // while its likes stay at 5. Post 4 matches neither by id nor by author and keeps everything.
    const Expected expected[] = {{true, 2, true}, {true, 1, false}, {false, 5, true}, {false, 1, false}};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(readFlag(shown[index]["has_like"]), expected[index].liked) << index;
        EXPECT_EQ(shown[index]["like_count"].asInt(), expected[index].likes) << index;
        EXPECT_EQ(readFlag(shown[index]["has_attention"]), expected[index].following) << index;
    }
}

TEST(PostTextsTest, MentionsPairWithTheIdsInOrder) {
    const std::string text = "@" + mentionCode("阿木") + "\u00a0@" + mentionCode("小鹿") + "\u00a0好听 {@";
    const std::vector<Mention> found = findMentions(text, "2,3");
    // The unfinished "{@" at the end does not count as a mention.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, "阿木");
    EXPECT_EQ(found[0].uid, 2);
    // Start and length are byte offsets that cover the braces as well, so they can cut the code
    // straight out of the string.
    EXPECT_EQ(text.substr(found[1].start, found[1].length), "{@小鹿}");
    EXPECT_EQ(found[1].uid, 3);
    // With more mentions than ids, the ones left over get uid 0.
    EXPECT_EQ(findMentions("{@a}{@b}", "7")[1].uid, 0);
    EXPECT_EQ(joinIds({1023, 877}), "1023,877");
}

} // namespace app
