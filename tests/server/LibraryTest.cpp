#include "base/Log.h"
#include "tests/server/ServerTest.h"

namespace server {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class LibraryTest : public ServerTest {
protected:
    Json search(const std::string& text, const std::string& kind = "scores") const {
        return guest.get("kp/score/search", {{"text", text}, {"score_type", kind}, {"instrument", "0"}})["data"];
    }

    void addOwnScore(const std::string& name, std::string_view text) {
        base::writeFile(folder.path() / "library" / name, text);
    }
};

TEST_F(LibraryTest, TheFeedPagesThroughEveryScoreOfTheInstrumentOnce) {
    for (const std::string instrument : {"0", "1"}) {
        EXPECT_GE(guest.post("kp/get_all_categories", {{"instrument", instrument}})["data"].size(), 4);
        std::set<std::string> seen;
        for (int page = 0;; ++page) {
            const Json reply = guest.post(
                "kp/home_v4",
                {{"category", ""}, {"size", "20"}, {"page", std::to_string(page)}, {"instrument", instrument}});
            EXPECT_EQ(reply["paging"]["page"].asInt(), page);
            if (reply["data"]["scores"]["data"].empty()) {
                EXPECT_GE(page, 3);
                EXPECT_EQ(reply["paging"]["total"].asInt(), std::ssize(seen));
                break;
            }
            for (const Json& score : reply["data"]["scores"]["data"]) {
                EXPECT_TRUE(seen.insert(score["_id"].asText()).second);
                EXPECT_EQ(score["instrument"].asText(), instrument);
            }
        }
    }
    EXPECT_THAT(guest.post("kp/home_v4", {{"page", "-1"}}), IsRefused());
    EXPECT_THAT(guest.post("kp/home_v4", {{"page", "1 OR 1"}}), IsRefused());
    EXPECT_THAT(guest.post("kp/home_v4", {{"instrument", "7"}}), IsOk());
}

TEST_F(LibraryTest, EveryLinkOfTheFrontPageLeadsSomewhere) {
    const Json data = guest.post("kp/home_v4", {{"instrument", "1"}})["data"];
    for (const Json& banner : data["banners"]) {
        if (banner["banner_type"].asInt() == 3) {
            const std::string path = banner["type"].asInt() ? "manage/score/" : "score/collections/";
            EXPECT_THAT(guest.get(path + banner["extra"].asText()), IsOk());
        }
    }
    for (const Json& section : data["home_data"]) {
        const bool holdsScores = section["type"].asInt() == 0;
        const Json first = section["data"][0];
        const Json more = guest.get(holdsScores ? "kp/score" : "kp/score/collections",
                                    {{"category", section["selected"].asText()}, {"instrument", "1"}});
        EXPECT_EQ(more["data"][0]["_id"], first["_id"]) << section["label"].asText();

        const Json detail =
            guest.get((holdsScores ? "manage/score/" : "score/collections/") + first["_id"].asText())["data"];
        EXPECT_FALSE(detail[holdsScores ? "name_search" : "score_ids"].empty());
        EXPECT_THAT(guest.fetch(detail["share_url"]).body, testing::HasSubstr(first["name"].asText()));
    }
}

TEST_F(LibraryTest, WeeklySetsAreListedByMonthAndKeepTheirScores) {
    const Json months = guest.get("kp/kp_week_collection", {{"size", "240"}})["data"];
    EXPECT_EQ(months[0]["time_month"].asText(), "2020-06");
    EXPECT_THAT(column(months[0]["data"], "name"), ElementsAre("2020-06-01"));
    EXPECT_EQ(months[1]["data"].size(), 4);

    const std::string path = "score/collections/" + months[0]["data"][0]["_id"].asText();
    const std::vector<std::string> scores = column(guest.get(path)["data"]["score_ids"], "_id");
    EXPECT_EQ(scores.size(), 5u);
    now += 30 * day;
    EXPECT_EQ(column(guest.get(path)["data"]["score_ids"], "_id"), scores);
}

TEST_F(LibraryTest, SearchTakesItsTextLiterally) {
    EXPECT_THAT(column(search("茉莉"), "_id"), ElementsAre("molihua-guitar"));
    EXPECT_THAT(column(search("JOY ode"), "_id"), ElementsAre("huanlesong-guitar"));
    EXPECT_THAT(column(search("贝多芬", "all")["home_data"]["data"], "name"), ElementsAre("贝多芬"));
    for (const char* text : {"' OR '1'='1", "%", "\"; DROP TABLE users; --", "\xFF"})
        EXPECT_EQ(search(text), Json::array()) << text;
}

// A look at a score's page is no play: only fetching its file, which playing it takes, is counted.
TEST_F(LibraryTest, PlaysMoveAScoreUpTheChartAndVisitsDoNot) {
    const Json detail = guest.get("manage/score/yaolanqu-guitar")["data"];
    const int64_t before = detail["hot"].asInt();
    for (int visit = 0; visit < 3; ++visit)
        guest.get("manage/score/yaolanqu-guitar");
    EXPECT_EQ(guest.get("manage/score/yaolanqu-guitar")["data"]["hot"].asInt(), before);

    for (int play = 0; play < 30; ++play)
        guest.fetch(detail["bgt"]);
    EXPECT_EQ(guest.get("kp/score_ranking_v2")["data"]["name_list"][0]["score_id"].asText(), "yaolanqu-guitar");
    EXPECT_EQ(guest.get("kp/hot/search/")["data"][0]["hot"].asInt(), before + 30);
}

TEST_F(LibraryTest, AnOwnScoreIsSniffedAndABrokenOneIsSkippedWithItsName) {
    search("");
    addOwnScore("我的歌.bgt", R"(@Tab {\string 4} @M {\key F}, `4`, d d d d, F, "一二三四"; C7, "五六";)");
    addOwnScore("broken.bgt", "@Tab @M `4`, d d;");
    std::string log;
    {
        const base::LogSubscription subscription([&](const base::LogLine& line) { log += line.text; });
        start();
        search("");
    }
    EXPECT_THAT(log, testing::HasSubstr("broken.bgt"));
    EXPECT_THAT(column(guest.get("kp/score", {{"category", "mine"}})["data"], "name"), IsEmpty());

    const Json score = guest.get("kp/score", {{"category", "mine"}, {"instrument", "1"}})["data"][0];
    EXPECT_EQ(score["name"].asText(), "我的歌");
    EXPECT_EQ(score["is_only_chord"].asInt(), 1);
    EXPECT_EQ(score["sniffinfo"]["key_signature"].asText(), "F调");
    const Json sheet = guest.get("kp/chord_score", {{"score_id", score["_id"].asText()}})["data"];
    EXPECT_EQ(sheet["lyrics"].asText(), "[F]一二三四[C7]五六");
    EXPECT_EQ(sheet["chords"][0]["fretArr"], Json::array({0, 1, 0, 2}));
}

TEST_F(LibraryTest, ARequestTakesOneVoteFromEachOtherUserAndIsFulfilledByAScoreOfItsName) {
    Client user = logIn();
    const Client other = logIn("13900139000");
    const auto ownRequests = [&] { return user.get("my_request_scores")["data"]["api_request_sheet_music_wall"]; };
    EXPECT_TRUE(ownRequests().isMissing());
    EXPECT_EQ(user.post("request_score", {{"name", " "}})["msg"].asText(), "曲谱名不能为空");

    user.post("request_score", {{"name", "山歌"}, {"instrument_type", "0"}});
    const StringMap vote{{"id", ownRequests()[0]["id"].asText()}};
    EXPECT_THAT(Json::parse(user.send("PUT", "vote_request_score", vote).body), IsRefused());
    EXPECT_THAT(column(ownRequests(), "is_vote_msg"), ElementsAre("我的求谱"));
    for (int tries = 0; tries < 2; ++tries)
        other.send("PUT", "vote_request_score", vote);
    EXPECT_THAT(column(ownRequests(), "vote_score"), ElementsAre("1"));
    EXPECT_THAT(column(ownRequests(), "is_vote"), ElementsAre("0"));
    const Json newest = other.get("request_scores", {{"sort", "2"}})["data"]["api_request_sheet_music_wall"][0];
    EXPECT_EQ(newest["name"].asText(), "山歌");
    EXPECT_EQ(newest["is_vote_msg"].asText(), "已投票");
    EXPECT_TRUE(
        other.get("my_request_scores", {{"uid", user.uid}})["data"]["api_request_sheet_music_wall"].isMissing());

    addOwnScore("山歌.bgt", "@Tab @M `1`, 1:0;");
    start();
    user.address = server->address();
    EXPECT_EQ(ownRequests()[0]["status"].asInt(), 2);
    EXPECT_THAT(guest.get("manage/score/" + ownRequests()[0]["score_id"].asText()), IsOk());
}

TEST_F(LibraryTest, FavouritesToggleAndCount) {
    const Client user = logIn();
    for (const char* id : {"sushanna-guitar", "yaolanqu-guitar", "lundunqiao-guitar", "yaolanqu-guitar"})
        user.post("update_favorites", {{"score_id", id}});
    EXPECT_THAT(user.post("update_favorites", {{"score_id", "nothing"}}), IsRefused());

    EXPECT_THAT(column(user.get("get_favorites")["data"], "_id"), ElementsAre("lundunqiao-guitar", "sushanna-guitar"));
    EXPECT_EQ(user.get("manage/score/sushanna-guitar")["data"]["is_collected"], Json(1));
    const Json seenByGuest = guest.get("manage/score/sushanna-guitar")["data"];
    EXPECT_EQ(seenByGuest["is_collected"], Json(0));
    EXPECT_EQ(seenByGuest["collected"], Json(1));
}

TEST_F(LibraryTest, CustomisationsAreTheirOwnersAlone) {
    const Client user = logIn();
    const Client other = logIn("13900139000");
    const auto entries = [&](const Client& client, const std::string& type) {
        return client.get("custom_list_new", {{"type", type}, {"uid", user.uid}})["data"]["data_list"];
    };
    user.post("custom_new", {{"score_id", "songbie-guitar"}, {"type", "1"}, {"score_version", "0"}});
    user.post("custom_new", {{"score_id", "molihua-guitar"}, {"type", "2"}, {"score_version", "2"}});
    user.post("custom_new", {{"score_id", "molihua-ukulele"}, {"type", "2"}, {"score_version", "1"}});
    EXPECT_EQ(entries(user, "0"), Json::array({"molihua-guitar,2,2", "songbie-guitar,0,1"}));
    EXPECT_EQ(entries(user, "1"), Json::array({"songbie-guitar,0,1"}));
    EXPECT_EQ(entries(other, "0"), Json::array());
    EXPECT_EQ(guest.get("custom_list_new", {{"type", "1"}})["data"]["reminds"][0]["user_name"].asText(), "琴友8000");

    // As the Mine tab sends it, even for a course.
    const StringMap removal{
        {"score_id", "songbie-guitar"}, {"custom_type", "2"}, {"score_version", "0"}, {"uid", user.uid}};
    EXPECT_THAT(other.post("del_score_custom_new", removal), IsRefused());
    EXPECT_THAT(user.post("del_score_custom_new", removal), IsOk());
    EXPECT_EQ(entries(user, "0"), Json::array({"molihua-guitar,2,2"}));
}

// The ukulele's courses page has no base-course half for the banner to open.
TEST_F(LibraryTest, OnlyTheGuitarsCoursesBannersLeadToTheBaseCourses) {
    const auto actions = [&](const std::string& instrument) {
        std::vector<int> found;
        for (const Json& banner :
             guest.get("custom_list_new", {{"type", "1"}, {"instrument", instrument}})["data"]["banners"])
            found.push_back(banner["banner_type"].asInt());
        return found;
    };
    constexpr int showBaseCourses = 6;
    EXPECT_THAT(actions("0"), Contains(showBaseCourses));
    EXPECT_THAT(actions("1"), Not(Contains(showBaseCourses)));
    EXPECT_THAT(actions("1"), Not(IsEmpty()));
}

} // namespace server
