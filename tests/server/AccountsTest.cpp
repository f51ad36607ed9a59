/*
 * Drives the account endpoints of a running server as clients would and checks who is let in, what
 * they can reach and what remains afterwards. A client carries a uid and a token, obtained by
 * logging in with a code sent to a phone or by binding a WeChat identity to one. Several tests
 * then look behind the answers, into the stored files or the database, or move the clock `now`.
 * Uids, error codes and message counts are exact, so they depend on the sample data the server
 * starts with.
 */
#include "base/Text.h"
#include "server/Database.h"
#include "tests/server/ServerTest.h"

namespace server {

class AccountsTest : public ServerTest {
protected:
    Json tryCode(const std::string& code) { return guest.post("login?phone=13800138000&code=" + code); }

    // The openId is the same in every call, so repeated calls speak for one identity, and just the
    // client and the access token vary.
    static Json throughWeChat(const Client& client, const std::string& accessToken = "secret") {
        return client.post(
            "third_login",
            {{"platform", "wechat"}, {"openId", "o1"}, {"accessToken", accessToken}, {"nickname", "小明"}});
    }
};

TEST_F(AccountsTest, ACodeWorksOnceForAShortTimeAndAFewTries) {
    // No code has been asked for yet, so even a well-formed one is refused.
    EXPECT_THAT(tryCode("123456"), IsRefused());
    EXPECT_THAT(guest.post("code?zone=86&phone=138"), IsRefused());

    std::string code = askForCode("13800138000");
    // Neither the wrong phone nor one wrong guess uses the code up: it still works below, and then
    // no second time.
    EXPECT_THAT(guest.post("login?phone=13900139000&code=" + code), IsRefused());
    EXPECT_THAT(tryCode("x"), IsRefused());
    EXPECT_THAT(tryCode(code), IsOk());
    EXPECT_THAT(tryCode(code), IsRefused());

    code = askForCode("13800138000");
    // Moves the clock past the code's lifetime.
    now += 301;
    EXPECT_THAT(tryCode(code), IsRefused());

    code = askForCode("13800138000");
    // After five wrong guesses even the right code is refused.
    for (int attempt = 0; attempt < 5; ++attempt)
        tryCode("x");
    EXPECT_THAT(tryCode(code), IsRefused());
}

TEST_F(AccountsTest, OnePhoneInOneZoneIsOneAccountAndItsTokenIsNotStored) {
    const Client user = logIn();
    EXPECT_EQ(logIn().uid, user.uid);
    // The same number under another zone is another person.
    EXPECT_NE(logIn("13800138000", "1").uid, user.uid);
    // Searches all stored files, the database's among them, for the token in plain form.
    for (const base::Path& file : base::listFiles(folder.path(), base::Depth::Recursive))
        EXPECT_FALSE(base::contains(*base::readFile(file), user.token)) << file;
}

TEST_F(AccountsTest, AGuestIsRefusedAndOnlyALapsedTokenExpires) {
    for (const char* path : {"user", "remove", "custom_new", "update_favorites", "community/post", "kp/ms_play"})
        EXPECT_THAT(guest.post(path), IsRefused()) << path;

    // A real uid with an invented token. The refusal comes as error 40001 inside an answer with
    // status 200, and `start` still works for such a client.
    const Client impostor{server->address(), logIn().uid, "made up"};
    const Answer answer = impostor.fetch("me");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(Json::parse(answer.body)["error"].asInt(), 40001);
    EXPECT_THAT(impostor.get("start"), IsOk());
}

TEST_F(AccountsTest, NamingAnotherUserReachesNothingPrivate) {
    const Client victim = logIn();
    Client intruder = logIn("13900139000");
    // Keeps the intruder's own valid token and changes the uid alone, so the token has to decide
    // who is asking.
    intruder.uid = victim.uid;

    EXPECT_THAT(intruder.send("GET", "me", {{"uid", victim.uid}}).body,
                testing::Not(testing::AnyOf(testing::HasSubstr("13800138000"), testing::HasSubstr("message_count"))));
    intruder.post("user", {{"uid", victim.uid}, {"nickname", "hacked"}});
    intruder.post("remove", {{"uid", victim.uid}});
    // The name given at sign-up, which ends in the phone's last four digits, shows that neither
    // the renaming nor the removal reached the victim.
    EXPECT_EQ(victim.get("me")["data"]["api_user"]["nickname"].asText(), "琴友8000");
}

TEST_F(AccountsTest, AWeChatLoginNeedsAPhoneOnceAndItsOwnTicket) {
    const Client victim = logIn("13900139000");
    // Without a token the identity would be anyone's who knows its id, now and at every later login.
    for (const std::string missing : {"", "null"})
        EXPECT_THAT(throughWeChat(guest, missing), IsRefused()) << missing;
    const Json first = throughWeChat(guest);
    // This error asks for a phone; the answer carries the uid that bind_phone needs.
    ASSERT_EQ(first["error"].asInt(), 10010);

    // The code is right but the uid belongs to someone else. The refusal leaves the code usable,
    // since the same form succeeds with the proper uid.
    StringMap form{{"uid", victim.uid}, {"phone", "13800138000"}, {"code", askForCode("13800138000")}};
    EXPECT_THAT(guest.post("bind_phone", form), IsRefused());
    form.set("uid", first["data"]["uid"].asText());
    const Client user = clientOf(guest.post("bind_phone", form));
    const Json record = user.get("me")["data"]["api_user"];
    EXPECT_EQ(record["nickname"].asText(), "小明");
    // The difference is 1 only when the WeChat flag is set and the QQ flag is not.
    EXPECT_EQ(record["is_wx"].asInt() - record["is_qq"].asInt(), 1);

    EXPECT_EQ(clientOf(throughWeChat(guest)).uid, user.uid);
    // Knowing the openId is not enough once it is bound: another token is refused, and so is the
    // right one when sent by a client logged in to a different account.
    EXPECT_THAT(throughWeChat(guest, "guessed"), IsRefused());
    EXPECT_THAT(throughWeChat(victim), IsRefused());
}

TEST_F(AccountsTest, AProfileChangesWholeOrNotAtAll) {
    const Client user = logIn();
    user.post("user?is_push=0");
    const Json saved = user.post("user", {{"sex", "0"}, {"nickname", "O'Neil"}}, {{"avatar_file", picture}})["data"];
    // The nickname alone would be accepted; the bad picture must hold it back too. In the next
    // request the blank nickname holds back the sex.
    EXPECT_THAT(user.post("user", {{"nickname", "other"}}, {{"avatar_file", "<script>"}}), IsRefused());
    EXPECT_THAT(user.post("user", {{"nickname", " "}, {"sex", "1"}}), IsRefused());

    EXPECT_EQ(user.get("me")["data"]["api_user"], saved);
    EXPECT_EQ(saved["nickname"].asText(), "O'Neil");
    EXPECT_EQ(saved["sex"].asInt() + saved["is_push"].asInt(), 0);
}

TEST_F(AccountsTest, AChangeThatIsNotKeptKeepsThePictureItWouldHaveReplaced) {
    const Client user = logIn();
    const Json avatar = user.post("user", {}, {{"avatar_file", picture}})["data"]["avatar_url"];
    // The new picture is stored, and then the change cannot be kept, as when the disk fills up in between.
    server->withDatabase([](Database& database) {
        // The trigger adds a row that refers to no user. As the constraint is deferred, the update
        // itself succeeds and the failure comes at the commit.
        database.runScript(R"(
            CREATE TABLE refusals (uid INTEGER REFERENCES users DEFERRABLE INITIALLY DEFERRED);
            CREATE TRIGGER refuse AFTER UPDATE ON users BEGIN INSERT INTO refusals VALUES (-1); END;)");
    });
    EXPECT_EQ(user.send("POST", "user", {}, {{"avatar_file", "\x89PNG another"}}).status, 500);

    EXPECT_EQ(user.get("me")["data"]["api_user"]["avatar_url"], avatar);
    // The old picture must still be served, so it may be deleted only after the commit.
    EXPECT_EQ(guest.fetch(avatar).body, picture);
}

TEST_F(AccountsTest, RemovingAnAccountLeavesNothing) {
    const Client user = logIn();
    const Client other = logIn("13900139000");
    const Json avatar = user.post("user", {}, {{"avatar_file", picture}})["data"]["avatar_url"];
    // Leaves traces with the other user, a fan and a message, which must vanish along with the
    // account.
    user.post("update_attention", {{"auid", other.uid}});

    EXPECT_THAT(user.post("remove"), IsOk());
    EXPECT_EQ(user.get("me")["error"].asInt(), 40001);
    EXPECT_EQ(guest.fetch(avatar).status, 404);
    EXPECT_EQ(other.get("me")["data"]["fans_users_count"].asInt(), 0);
    EXPECT_THAT(column(other.get("messages")["data"]["messages"], "type"), testing::ElementsAre("1"));
    // The same phone starts afresh under a new uid.
    EXPECT_NE(logIn().uid, user.uid);
}

TEST_F(AccountsTest, SignUpsAreNumberedAfterTheFirstSamplesAndNeverTakeTheSamplesBlock) {
    const Client first = logIn();
    EXPECT_EQ(first.uid, "6");
    EXPECT_EQ(first.get("me", {{"uid", "900001"}})["data"]["api_user"]["nickname"].asText(), "示例·晴川");
    EXPECT_THAT(first.post("remove"), IsOk());
    // A removed uid is not given out again, so old references cannot point to a stranger.
    EXPECT_EQ(logIn().uid, "7");
    server->withDatabase(
        [](Database& database) { database.run("INSERT INTO users (uid, nickname) VALUES (20, '旁人')"); });
    // Numbering goes on from the highest uid below the samples: 20 leads to 21, while 900001 has
    // no effect.
    EXPECT_EQ(logIn("13900139000").uid, "21");
}

TEST_F(AccountsTest, FollowingTogglesAndTellsTheOtherOnce) {
    const Client fan = logIn();
    const Client star = logIn("13900139000");
    // Follows, unfollows and follows again; despite the two follows the star is reminded once.
    for (const int expected : {1, 0, 1})
        EXPECT_EQ(fan.post("update_attention", {{"auid", star.uid}})["data"]["is_attention"], Json(expected));
    EXPECT_THAT(fan.post("update_attention", {{"auid", fan.uid}}), IsRefused());

    // The flag depends on who asks: true for the fan, false for a guest.
    EXPECT_EQ(fan.get("me", {{"uid", star.uid}})["data"]["is_attention"], Json(true));
    EXPECT_EQ(guest.get("me", {{"uid", star.uid}})["data"]["is_attention"], Json(false));
    EXPECT_THAT(column(fan.get("get_attention_list", {{"uid", star.uid}, {"type", "1"}})["data"], "uid"),
                testing::ElementsAre(fan.uid));

    EXPECT_EQ(star.get("me")["data"]["message_remind"].asInt(), 1);
    const Json inbox = star.get("messages", {{"size", "1"}})["data"];
    // Total counts the whole inbox, although the page was limited to one message.
    EXPECT_EQ(inbox["paging"]["Total"].asInt(), 2);
    EXPECT_THAT(column(inbox["messages"], "url"), testing::ElementsAre(fan.uid));
    // Fetching the messages has cleared the reminder.
    EXPECT_EQ(star.get("me")["data"]["message_remind"].asInt(), 0);
}

} // namespace server
