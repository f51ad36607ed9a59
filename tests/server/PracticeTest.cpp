/*
 * Checks what practice leaves on the server: runs and recordings, rankings, likes, lesson progress
 * and weekly figures. Two players are logged in for each test, and `guest` acts as a visitor
 * without a login. A work becomes public in three steps that depend on each other: community/post
 * returns a key and a token, /upload stores the file under them, and community/qiniu_back
 * publishes it. Ranking "1" lists runs without any upload, while "0" stays empty for them.
 */
#include "tests/server/ServerTest.h"

namespace server {

using testing::ElementsAre;

class PracticeTest : public ServerTest {
protected:
    static inline const std::string song = "sushanna-guitar";
    // Uploads are judged by how they begin: "ID3" passes as audio, whereas a shell script is
    // turned away.
    static inline const std::string recording = "ID3 a recording";

    static Json postRun(const Client& player, int points) {
        return player.post("community/post", {{"score_id", song},
                                              {"play_score", std::to_string(points)},
                                              {"level", "A"},
                                              {"duration", "30.5"},
                                              {"file_type", "0"}})["data"];
    }

    // Sent by `guest` on purpose: the key and token alone give the right to upload, without a
    // login.
    long upload(const Json& key, const Json& token, const std::string& content = recording) const {
        return guest.send("POST", "/upload", {{"key", key.asText()}, {"token", token.asText()}}, {{"file", content}})
            .status;
    }

    // Asks as a guest, so the result is what the public sees and not what the owner might.
    Json worksOf(const Client& user) const {
        return guest.get("community/user_post", {{"user_id", user.uid}})["data"]["posts"];
    }

    static Json ranking(const Client& viewer, const std::string& type) {
        return viewer.get("kp/get_score_rank", {{"score_id", song}, {"score_type", type}})["data"];
    }

    // The base class constructor has already started the server when these members log in.
    const Client user = logIn();
    const Client other = logIn("13900139000");
};

TEST_F(PracticeTest, AWorkIsUploadedUnderItsOwnTokenAndSeenOnlyOncePublished) {
    const Json run = postRun(user, 80);
    const Json otherRun = postRun(other, 70);
    EXPECT_THAT(user.post("community/qiniu_back"), IsRefused());
    EXPECT_EQ(upload(run["key"], otherRun["token"]), 403);
    // A rejected file does not use up the token, as the next upload with it succeeds.
    EXPECT_EQ(upload(run["key"], run["token"], "#!/bin/sh"), 400);
    EXPECT_EQ(upload(run["key"], run["token"]), 200);
    // community/qiniu_back names no run, so the server must find the one that was uploaded and not
    // the latest. The 80 points below, not 10, show that it did.
    postRun(user, 10);
    EXPECT_THAT(other.post("community/qiniu_back"), IsRefused());
    EXPECT_EQ(worksOf(user), Json::array());
    // Both runs are ranked already, but an unpublished recording must not show its address.
    EXPECT_THAT(column(ranking(other, "1")["rank"], "url"), ElementsAre("", ""));

    EXPECT_THAT(user.post("community/qiniu_back"), IsOk());
    const Json work = worksOf(user)[0];
    EXPECT_EQ(work["play_score"].asInt(), 80);
    // Posted as 0, the type is 1 after the audio upload, so it follows the file and not the app's
    // word.
    EXPECT_EQ(work["file_type"].asInt(), 1);
    // Once the work is published its token is spent, and the recording fetched next is still the
    // first one.
    EXPECT_EQ(upload(run["key"], run["token"], "ID3 another"), 403);
    EXPECT_EQ(guest.fetch(work["accessory_url"]).body, recording);

    const std::string removal = "community/post?post_id=" + work["id"].asText();
    // The reply is not checked; what counts is that the work is still there after another player's
    // attempt.
    other.send("DELETE", removal);
    EXPECT_EQ(worksOf(user).size(), 1);
    user.send("DELETE", removal);
    EXPECT_EQ(worksOf(user), Json::array());
    EXPECT_EQ(guest.fetch(work["accessory_url"]).status, 404);
}

TEST_F(PracticeTest, TheGameRankingHoldsEachPlayersBestRun) {
    // The rank returned is that of the player's best run so far: 60 leads alone, 90 takes the
    // lead, and 75 comes second. The later 20 changes nothing.
    EXPECT_EQ(postRun(user, 60)["rank"].asInt(), 1);
    EXPECT_EQ(postRun(other, 90)["rank"].asInt(), 1);
    EXPECT_EQ(postRun(user, 75)["rank"].asInt(), 2);
    postRun(user, 20);

    EXPECT_THAT(column(ranking(user, "1")["rank"], "score"), ElementsAre("90", "75"));
    EXPECT_EQ(ranking(user, "1")["self_info"]["self_rank"].asInt(), 2);
    EXPECT_FALSE(ranking(guest, "1").has("self_info"));
    EXPECT_EQ(ranking(user, "0")["rank"], Json::array());
}

TEST_F(PracticeTest, ALikeTogglesAndIsNoticedOnce) {
    const Json run = postRun(user, 80);
    upload(run["key"], run["token"], "....ftyp a video");
    // `to_uid` names the liker instead of the owner. The notice must still reach the owner, so the
    // server has to take the recipient from the work.
    const StringMap like{{"like_type", "0"}, {"other_id", run["id"].asText()}, {"to_uid", other.uid}};
    EXPECT_THAT(other.post("community/like", like), IsRefused());
    user.post("community/qiniu_back");
    // Three taps switch the like on, off and on again. It ends as one like, and although it was
    // given twice, there is one notice.
    for (int tap = 0; tap < 3; ++tap)
        other.post("community/like", like);

    EXPECT_THAT(column(ranking(other, "0")["rank"], "is_like"), ElementsAre("1"));
    EXPECT_THAT(column(ranking(user, "0")["rank"], "is_like"), ElementsAre("0"));
    EXPECT_THAT(column(worksOf(user), "like_count"), ElementsAre("1"));
    const Json notices = user.get("community/notices")["data"]["notices"];
    EXPECT_THAT(column(notices, "from_uid"), ElementsAre(other.uid));
    EXPECT_EQ(notices[0]["content"][1], worksOf(user)[0]["accessory_url"]);
    EXPECT_EQ(other.get("community/notices")["data"]["notices"], Json::array());
}

// After-class practice is offered once a piece of the lesson is passed, since it replays those pieces alone.
TEST_F(PracticeTest, APassedPieceStaysPassedForItsPlayerAloneAndOpensAfterClassPractice) {
    // Passes `user`'s uid whichever client asks, so the checks on `other` prove that progress
    // follows the login and not this parameter.
    const auto lastLesson = [&](const Client& client) {
        return client.get("kp/ms_list", {{"_id", "1"}, {"uid", user.uid}})["data"][3][1];
    };
    EXPECT_EQ(lastLesson(user)[0]["is_homework"].asInt(), 0);
    const auto play = [&](int piece, const std::string& passed) {
        const Json node = lastLesson(user)[piece];
        return user.post("kp/ms_play", {{"score_id", node["_id"].asText()},
                                        {"lesson_id", node["lesson_id"].asText()},
                                        {"level", "B"},
                                        {"duration", "16"},
                                        {"is_passed", passed}});
    };
    // The first piece is passed and then failed. It stays passed, and its `pass_count` of 2
    // includes the failed play.
    play(0, "1");
    play(0, "0");
    play(1, "0");
    play(2, "1");

    EXPECT_THAT(column(lastLesson(user), "is_passed"), ElementsAre("1", "0", "1"));
    EXPECT_EQ(lastLesson(user)[0]["pass_count"].asInt(), 2);
    EXPECT_EQ(lastLesson(other)[0]["pass_count"].asInt(), 0);
    EXPECT_EQ(lastLesson(user)[0]["is_homework"].asInt(), 1);
    EXPECT_EQ(lastLesson(other)[0]["is_homework"].asInt(), 0);

    // A watched video has nothing to practise after class.
    const Json video = user.get("kp/ms_list", {{"_id", "1"}, {"uid", user.uid}})["data"][0][0][0];
    // Stops the test if the lesson data no longer begins with a video, since the check after it
    // would then prove nothing.
    ASSERT_FALSE(video["video"].asText().empty());
    user.post("kp/ms_play", {{"score_id", video["_id"].asText()},
                             {"lesson_id", video["lesson_id"].asText()},
                             {"level", "A"},
                             {"duration", "1"},
                             {"is_passed", "1"}});
    EXPECT_EQ(user.get("kp/ms_list", {{"_id", "1"}, {"uid", user.uid}})["data"][0][0][0]["is_homework"].asInt(), 0);
    // One player's five plays raise the figure to 1, not 5.
    EXPECT_THAT(column(guest.get("kp/lessons")["data"]["lessons"], "hot"), ElementsAre("1", "0"));
    // Four plays of 16 seconds and one of 1 second make 65 seconds, which count as 2 minutes
    // because a started minute is counted whole.
    EXPECT_EQ(user.get("week_play")["data"]["course_duration"].asInt(), 2);
}

TEST_F(PracticeTest, WeeklyFiguresComeFromTheStudyLogsOfThatWeek) {
    const std::string log =
        R"({"duration":600,"studyedFrames":[{"module":1,"type":3,"dataIndex":0},)"
        R"({"module":1,"type":5,"dataIndex":0},{"module":1,"type":5,"dataIndex":1},)"
        R"({"module":1,"type":7,"chordNameArr":["C","G"]},{"module":3,"type":12,"rsIndexArr":[4]}]})";
    // Moves the server's clock on a week after the logins, so that the week before is one in which
    // both accounts existed but nobody studied.
    now += 7 * day;
    user.post("records/create", {{"score_id", song}, {"version", "0"}, {"data", log}});
    // The longer study time puts this player first. It is logged under score "0", so the song
    // itself must show no log for this player.
    other.post("records/create", {{"score_id", "0"}, {"data", R"({"duration":4000})"}});
    EXPECT_EQ(user.get("get_score_play", {{"score_id", song}})["data"]["study_frames"].asText(), log);
    EXPECT_TRUE(other.get("get_score_play", {{"score_id", song}})["data"]["study_frames"].isNull());
    EXPECT_EQ(other.get("me")["data"]["api_user"]["level"].asInt(), 2);

    // 600 seconds give 10 minutes, the chords C and G give 2, and the other player's 4000 seconds
    // leave this one in second place.
    EXPECT_EQ(user.get("me")["data"]["week_play"], Json::object({{"duration", 10},
                                                                 {"course_duration", 0},
                                                                 {"duration_rank", 2},
                                                                 {"chords_count", 2},
                                                                 {"chords_change_count", 1},
                                                                 {"stroke_rhythm", 0},
                                                                 {"resolve_rhythm", 1}}));
    const auto week = [&](int64_t time, const std::string& step) {
        return user.get("week_play", {{"time_int", std::to_string(time)}, {"type", step}, {"rank_type", "0"}})["data"];
    };
    const Json current = week(now, "0");
    EXPECT_THAT(column(current["rank_list"], "uid"), ElementsAre(other.uid, user.uid));
    // The clock stands at Wednesday noon, so two days later is Friday of the same week and the
    // answer must be identical.
    EXPECT_EQ(week(now + 2 * day, "0"), current);
    // Steps from the `time_int` of an answer, as a client paging through weeks would. One step
    // back and one forward must end at the same week.
    const Json previous = week(current["time_int"].asInt64(), "-1");
    EXPECT_EQ(previous["duration"].asInt() + previous["duration_rank"].asInt(), 0);
    EXPECT_EQ(week(previous["time_int"].asInt64(), "1"), current);
}

} // namespace server
