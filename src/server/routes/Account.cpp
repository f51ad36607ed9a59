// A user's record: reading it, changing it, and deleting the account.
#include "server/Calendar.h"
#include "server/api/Feature.h"
#include "server/state/Practice.h"
#include "server/state/Uploads.h"
#include "server/state/Users.h"
#include "server/state/Works.h"

namespace server {

namespace {

constexpr int longestNickname = 24;
// 10 MB in bytes; a picture of exactly this size still passes.
constexpr size_t largestAvatar = 10 << 20;

// What any caller may see of a user. Phone and sex belong in ownRecord.
Json publicRecord(const Call& call, UserId user) {
    const Profile profile = profileOf(call, user);
    return Json::object(
        {{"uid", user}, {"nickname", profile.nickname}, {"avatar_url", profile.avatarUrl}, {"level", profile.level}});
}

// Extends the public record with private columns, and so takes no user id: it can only describe
// the caller.
Json ownRecord(const Call& call) {
    Json record = publicRecord(call, call.user());
    // The column names and aliases become the keys of the reply, so renaming one here changes what
    // the app receives. The single bound id fills every ?1.
    const Json details = call.database().row(R"(
        SELECT phone, sex, is_push,
               EXISTS (SELECT 1 FROM identities WHERE uid = ?1 AND platform = 'qq') AS is_qq,
               EXISTS (SELECT 1 FROM identities WHERE uid = ?1 AND platform = 'wechat') AS is_wx
        FROM users WHERE uid = ?1)",
                                             call.user());
    for (const auto& [key, value] : details.members())
        record.set(key, value);
    return record;
}

/// The counts are of all messages, read or not: the app does not open a message centre that counts none.
Json ownSummary(const Call& call) {
    // With three messages, all read, and no notices, message_count is 3 and message_remind is 0;
    // one unread notice turns the latter to 1.
    Json summary = call.database().row(R"(
        SELECT (SELECT count(*) FROM messages WHERE uid = ?1) AS message_count,
               (SELECT count(*) FROM notices WHERE uid = ?1) AS notices_count,
               EXISTS (SELECT 1 FROM messages WHERE uid = ?1 AND NOT is_read
                       UNION SELECT 1 FROM notices WHERE uid = ?1 AND NOT is_read) AS message_remind)",
                                       call.user());
    return summary.set("api_user", ownRecord(call))
        .set("week_play", weekFigures(call.database(), call.user(), weekStart(call.now()), Ranking::AllPractice));
}

/// With "uid", anyone's public page; without, the caller's own record.
HttpReply me(const Call& call) {
    // The route admits anyone, so the demand for a user has to be made here, and only when no uid
    // says whose page is meant.
    if (!call.has("uid"))
        call.requireUser();
    const UserId user = call.number("uid", call.user());
    // A guest who sends the guest id as uid would otherwise match and be given the private
    // summary. Users who send their own uid do get it.
    const bool isOwn = user != guest && user == call.user();

    Json data = isOwn ? ownSummary(call) : Json::object({{"api_user", publicRecord(call, user)}});
    // Rows where the user is followed are the fans; rows where the user is the follower are those
    // they follow. is_attention is about the caller's own following of this user.
    return ok(
        data.set("fans_users_count", call.database().number("SELECT count(*) FROM follows WHERE followed = ?", user))
            .set("attention_users_count",
                 call.database().number("SELECT count(*) FROM follows WHERE follower = ?", user))
            .set("is_attention", follows(call, call.user(), user))
            .set("is_score_show", true)
            .set("is_post_show", true));
}

std::string avatarFile(const Call& call) {
    return call.database().row("SELECT avatar_file FROM users WHERE uid = ?", call.user())["avatar_file"].asText();
}

/// Changes whichever values were sent, or none of them when one is refused.
HttpReply changeUser(const Call& call) {
    // A field that was not sent stays a missing value, which the ifnull in the update turns into
    // the column's present content. A 0 that was sent is a real false and is stored.
    const auto flag = [&](std::string_view field) { return call.has(field) ? Json(call.number(field) != 0) : Json(); };
    const Json sex = flag("sex");
    const Json wantsPush = flag("is_push");
    // Checked before the picture is stored, so a refused nickname leaves no upload behind.
    const Json nickname = call.has("nickname") ? call.requiredText("nickname", "昵称", longestNickname) : Json();

    Json avatar;
    // Read now, because the update overwrites the only reference to the old file.
    const std::string oldAvatar = avatarFile(call);
    if (const std::string* picture = call.file("avatar_file")) {
        if (picture->size() > largestAvatar)
            throw Refusal("头像图片太大了");
        avatar = storeUpload(call, *picture, {MediaKind::Picture}).name;
    }
    // One statement for all four columns, so they change together.
    call.database().run(R"(UPDATE users SET sex = ifnull(?, sex), is_push = ifnull(?, is_push),
                           nickname = ifnull(?, nickname), avatar_file = ifnull(?, avatar_file) WHERE uid = ?)",
                        sex, wantsPush, nickname, avatar, call.user());
    // The old picture goes only once the row names the new one; if the update throws, the record
    // still points to a file that exists. Without a new picture nothing is removed.
    if (!avatar.isMissing())
        removeUpload(call, oldAvatar);
    // Read back from the database, so the reply shows the values as stored.
    return ok(ownRecord(call));
}

// The user's row goes last: the avatar's file name and the phone number are both looked up in it.
HttpReply removeAccount(const Call& call) {
    Database& database = call.database();
    deleteWorks(call, database.rows("SELECT * FROM works WHERE uid = ?", call.user()));
    removeUpload(call, avatarFile(call));
    // Login codes are kept by phone number, not by user id.
    database.run("DELETE FROM login_codes WHERE phone = (SELECT phone FROM users WHERE uid = ?)", call.user());
    // Selected by link and not by recipient: these are messages that refer to this user, in
    // whatever inbox they lie. The id is compared as text.
    database.run("DELETE FROM messages WHERE link = ?", std::to_string(call.user()));
    database.run("DELETE FROM users WHERE uid = ?", call.user());
    return ok();
}

// The two changing routes demand a user here, and their functions use call.user() without a check
// of their own.
const Feature feature("", {
                              {"GET", "/v1/me", Access::Anyone, me},
                              {"POST", "/v1/user", Access::User, changeUser},
                              {"POST", "/v1/remove", Access::User, removeAccount},
                          });

} // namespace

} // namespace server
