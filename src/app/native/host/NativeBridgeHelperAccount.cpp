// The login through WeChat or QQ, and the refresh of the user's record.
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"

using namespace engine;

namespace app {
namespace {

// Writes straight into the record it is given, so a field not named here, such as the uid, keeps
// its earlier value.
void readProfile(const Json& data, UserData& record) {
    const Json user = data["api_user"];
    record.nickname = user["nickname"].asText();
    record.avatar_url = user["avatar_url"].asText();
    record.telphone = user["phone"].asText();
    // Any number but 0 picks the first text, so 1 and 2 both do.
    record.sex = user["sex"].asInt() != 0 ? "男" : "女";
    // Only exactly 1 switches this on, unlike the test for sex above; `isRemind` follows the same
    // rule.
    record.isReceive = user["is_push"].asInt() == 1;
    record.level = user["level"].asInt();
    record.is_qq = user["is_qq"].asInt();
    record.is_wx = user["is_wx"].asInt();

    record.isRemind = data["message_remind"].asInt() == 1;
    // One figure stands for both kinds: 3 messages and 2 notices give 5.
    record.message_count = data["message_count"].asInt() + data["notices_count"].asInt();
    record.fans_count = data["fans_users_count"].asInt();
    record.attention_count = data["attention_users_count"].asInt();
    record.isScoreShow = data["is_score_show"].asBool();
    record.isPostShow = data["is_post_show"].asBool();

    const Json week = data["week_play"];
    record.learn_duration = week["duration"].asText();
    record.learn_chords_count = week["chords_count"].asText();
    record.learn_chords_change_count = week["chords_change_count"].asText();
    record.learn_resolve_rhythm_count = week["resolve_rhythm"].asText();
    record.learn_stroke_rhythm_count = week["stroke_rhythm"].asText();
    record.learn_duration_rank = week["duration_rank"].asText();
}

// A good reply goes out as an event with its raw text, and an unbound phone opens the phone panel
// for the reply's uid. Of the other replies, only one with `isSuccess` set has its message shown.
void onThirdLoginReply(const APIReply& reply) {
    // Comes first, so that it cannot take away the message that may be shown below.
    hideToast();
    if (reply.ok())
        EventManager::Instance().Send("third_login_success", {true, reply.responseText});
    else if (reply.error() == APIReply::phoneNotBound)
        PanelManager::Instance().ShowPanleWithAnim(UIName::PhoneNumberPanel, {}, {reply.data()["uid"].asText()});
    else if (reply.isSuccess)
        showToast(reply.msg());
}

} // namespace

// With nobody logged in, nothing is sent and `callback` is not run. Otherwise it runs once the
// reply is in, whether or not the record could be refreshed.
void NativeBridgeHelper::UpdateUserInfoRequset(Action callback) {
    if (!UserHelper::Instance().isLogin())
        return;
    // The uid is copied when the request goes out and compared when the reply comes. If user 7
    // asks and user 9 is logged in by then, the reply is dropped.
    const auto onReply = [callback, asker = UserHelper::Instance().uid()](const APIReply& reply) {
        // A late reply must not bring back the record of a user who has logged out.
        if (UserHelper::Instance().uid() == asker)
            RequestComplete(reply);
        // Stands outside the check, so the caller hears of a dropped or failed reply too.
        callback();
    };
    APIRequest::Create()->Send(Get, "me", {{"in_review", ApplicationData::Instance().in_review ? "1" : "0"}}, onReply);
}

// A reply can have `isSuccess` set and still not be `ok`; that one leaves no log line here, and
// the record stays as it was.
void NativeBridgeHelper::RequestComplete(const APIReply& reply) {
    if (!reply.isSuccess)
        logError("请求有误");
    if (!reply.ok())
        return;
    UserHelper& users = UserHelper::Instance();
    // The record is filled before `SetLoginData` is handed the same pointer, so that call already
    // finds the new values.
    readProfile(reply.data(), *users.myUserData);
    users.SetLoginData(users.myUserData, true);
}

// Any state but 1 ends here, after the log line. With state 1, the same answer either binds the
// account to the user who is logged in or starts a login.
void NativeBridgeHelper::OnThridLoginCallback(Content msg) {
    const Json result = Json::parse(msg);
    // The token is removed from a clone, because `SendThirdRequest` still has to read it from
    // `result`.
    Json loggable = result.clone();
    loggable.remove("accessToken");
    logInfo("!!! ThridLoginCallback: {}", loggable.dump());

    if (result["state"].asInt() != 1)
        return;
    if (UserHelper::Instance().isLogin())
        onThirdBangdingCallback(msg);
    else
        SendThirdRequest(result, "null");
}

// An absent value travels as the text "null": the caller passes it for the phone, and an empty
// token is replaced by it here. The reply goes to `onThirdLoginReply`.
void NativeBridgeHelper::SendThirdRequest(const Json& node, Content phone) {
    const std::string accessToken = node["accessToken"].asText();
    APIRequest::Create()->Send(Post, "third_login",
                               {{"platform", node["platform"].asText()},
                                {"openId", node["openId"].asText()},
                                {"accessToken", accessToken.empty() ? "null" : accessToken},
                                {"phone", phone},
                                {"nickname", node["nickname"].asText()}},
                               onThirdLoginReply);
}

} // namespace app
