#include "tests/server/ServerTest.h"

namespace server {

using testing::ElementsAre;

class CommunityTest : public ServerTest {
protected:
    /// A published work of `player`, `hoursAgo` old.
    std::string publish(const Client& player, const std::string& score, int hoursAgo = 0) {
        const int64_t then = now.load();
        now = then - hoursAgo * 3600;
        const Json run =
            player.post("community/post", {{"score_id", score}, {"level", "A"}, {"file_type", "1"}})["data"];
        guest.send("POST", "/upload", {{"key", run["key"].asText()}, {"token", run["token"].asText()}},
                   {{"file", "ID3 a recording"}});
        player.post("community/qiniu_back");
        now = then;
        return run["id"].asText();
    }

    Json feed(const Client& viewer, const StringMap& fields, const std::string& path = "community/post") const {
        return viewer.get(path, fields)["data"];
    }

    const Client user = logIn();
    const Client other = logIn("13900139000");
};

TEST_F(CommunityTest, TheFeedsPageThroughPublishedWorksOfTheirInstrument) {
    std::vector<std::string> guitar;
    for (int hours = 0; hours < 12; ++hours)
        guitar.push_back(publish(other, "sushanna-guitar", hours));
    const std::string ukulele = publish(other, "sushanna-ukulele", 1);
    other.post("community/like", {{"other_id", guitar[5]}, {"like_type", "0"}});

    EXPECT_EQ(feed(user, {{"page", "0"}}, "community/attention_post")["posts"], Json::array());
    EXPECT_EQ(user.get("is_attention", {{"auid", other.uid}})["data"], Json(false));
    user.post("update_attention", {{"auid", other.uid}});
    EXPECT_EQ(user.get("is_attention", {{"auid", other.uid}})["data"], Json(true));
    const Json followed = feed(user, {{"page", "0"}, {"size", "10"}}, "community/attention_post");
    EXPECT_EQ(followed["paging"]["Total"].asInt(), 13);
    EXPECT_EQ(followed["posts"][0]["need_format"].asInt(), 1);
    EXPECT_EQ(followed["posts"][0]["created_at"].asInt64(), now.load());
    EXPECT_EQ(followed["posts"][0]["has_attention"].asInt(), 1);
    EXPECT_EQ(feed(user, {{"page", "1"}, {"size", "10"}}, "community/attention_post")["posts"].size(), 3);

    const Json newest = feed(user, {{"page", "0"}, {"size", "2"}, {"instrument_type", "0"}, {"is_new", "1"}});
    EXPECT_THAT(column(newest["posts"], "id"), ElementsAre(guitar[0], guitar[1]));
    const std::vector<std::string> recommended =
        column(feed(user, {{"page", "0"}, {"size", "50"}, {"instrument_type", "0"}})["posts"], "id");
    const auto place = [&](const std::string& id) { return std::ranges::find(recommended, id) - recommended.begin(); };
    EXPECT_LT(place(guitar[5]), place(guitar[0]));
    EXPECT_EQ(place(ukulele), std::ssize(recommended));
    const std::vector<std::string> ukuleles =
        column(feed(user, {{"page", "0"}, {"size", "50"}, {"instrument_type", "1"}})["posts"], "id");
    EXPECT_NE(std::ranges::find(ukuleles, ukulele), ukuleles.end());
}

TEST_F(CommunityTest, CommentsRepliesAndTheirLikesAreCountedAndNoticed) {
    const std::string work = publish(other, "sushanna-guitar");
    // Each mention pairs with the id at its place, so one that names nobody keeps its place.
    const Json comment =
        user.post("community/comment",
                  {{"post_id", work}, {"content", "好听 {@x} {@y} {@z}"}, {"call_users", "999," + other.uid + ",abc"}});
    ASSERT_THAT(comment, IsOk());
    const std::string commentId = comment["data"]["id"].asText();
    const Json reply = other.post(
        "community/reply",
        {{"post_id", work}, {"comment_id", commentId}, {"reply_type", "0"}, {"content", "谢谢"}, {"to_uid", "1"}});
    ASSERT_THAT(reply, IsOk());
    const Json answer = user.post("community/reply", {{"comment_id", commentId},
                                                      {"reply_type", "2"},
                                                      {"content", "不客气"},
                                                      {"reply_id", reply["data"]["id"].asText()}});
    ASSERT_THAT(answer, IsOk());

    struct Like {
        std::string type, id;
    };
    for (const Like& like : {Like{"0", work}, Like{"1", commentId}, Like{"2", reply["data"]["id"].asText()}}) {
        EXPECT_EQ(user.post("community/like", {{"other_id", like.id}, {"like_type", like.type}})["data"], Json(true))
            << like.type;
        EXPECT_EQ(user.post("community/like", {{"other_id", like.id}, {"like_type", like.type}})["data"], Json(false));
        user.post("community/like", {{"other_id", like.id}, {"like_type", like.type}});
    }
    EXPECT_THAT(user.post("community/like", {{"other_id", "12345"}, {"like_type", "1"}}), IsRefused());

    const Json comments = user.get("community/comment", {{"post_id", work}, {"page", "0"}})["data"];
    EXPECT_EQ(comments["paging"]["Total"].asInt(), 1);
    EXPECT_EQ(comments["comments"][0]["call_users"].asText(), "0," + other.uid + ",0");
    EXPECT_EQ(comments["comments"][0]["reply_count"].asInt(), 2);
    EXPECT_EQ(comments["comments"][0]["like_count"].asInt(), 1);
    const Json replies = user.get("community/reply", {{"comment_id", commentId}, {"page", "0"}})["data"]["replys"];
    EXPECT_THAT(column(replies, "reply_type"), ElementsAre("0", "2"));
    EXPECT_THAT(column(replies, "to_uid"), ElementsAre(user.uid, other.uid));
    EXPECT_EQ(replies[1]["reply_nickname"], replies[0]["nick_name"]);

    const Json info = guest.get("community/post_info", {{"post_id", work}})["data"];
    EXPECT_EQ(info["comment_count"].asInt(), 3);
    EXPECT_EQ(info["like_count"].asInt(), 1);
    guest.get("community/post_view", {{"post_id", work}});
    user.post("update_attention", {{"auid", other.uid}});
    EXPECT_EQ(feed(user, {{"page", "0"}}, "community/attention_post")["posts"][0]["view_count"].asInt(), 1);
    const Json notices = other.get("community/notices")["data"]["notices"];
    EXPECT_THAT(column(notices, "from_uid"), testing::Contains(user.uid));
    const Json detail = other.get("community/notice_detail", {{"notice_id", notices[0]["id"].asText()}, {"page", "0"}});
    EXPECT_EQ(detail["data"]["post_id"].asText(), work);
    EXPECT_EQ(detail["data"]["comments"][0]["id"].asText(), commentId);
    EXPECT_THAT(user.get("community/notice_detail", {{"notice_id", notices[0]["id"].asText()}}), IsRefused());
}

TEST_F(CommunityTest, AThreadStillOpensWhenSomeoneItAnswersHasLeft) {
    const Client leaver = logIn("13700137000");
    const std::string work = publish(other, "sushanna-guitar");
    const std::string comment =
        user.post("community/comment", {{"post_id", work}, {"content", "好听"}})["data"]["id"].asText();
    const Json answered =
        leaver.post("community/reply", {{"comment_id", comment}, {"reply_type", "0"}, {"content", "同感"}});
    other.post("community/reply", {{"comment_id", comment},
                                   {"reply_type", "2"},
                                   {"content", "谢谢"},
                                   {"reply_id", answered["data"]["id"].asText()}});
    leaver.post("remove");

    const Json thread = user.get("community/reply", {{"comment_id", comment}, {"page", "0"}});
    ASSERT_THAT(thread, IsOk());
    EXPECT_THAT(column(thread["data"]["replys"], "content"), ElementsAre("谢谢"));
    EXPECT_EQ(thread["data"]["replys"][0]["reply_nickname"].asText(), "");
}

TEST_F(CommunityTest, AnEmptyOrLongCommentIsTurnedDownWithItsReason) {
    const std::string work = publish(other, "sushanna-guitar");
    for (const std::string& text : {std::string("  "), std::string(501, 'a')}) {
        const Json refused = user.post("community/comment", {{"post_id", work}, {"content", text}});
        EXPECT_EQ(refused["error"].asInt(), 10009);
        EXPECT_TRUE(refused["data"].isText());
    }
    EXPECT_THAT(user.post("community/comment", {{"post_id", work}, {"content", std::string(500, 'a')}}), IsOk());
    EXPECT_EQ(guest.post("community/comment", {{"post_id", work}, {"content", "hi"}})["error"].asInt(), 10001);
}

} // namespace server
