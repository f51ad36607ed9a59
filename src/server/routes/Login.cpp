// Logging in with a code sent to the phone, or through a WeChat or QQ identity that is tied to a phone.
#include "base/Config.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "server/api/Feature.h"
#include "server/state/Inbox.h"
#include "server/state/Sessions.h"
#include "server/state/Users.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr int codeDigits = 6;
constexpr int codeMinutes = 5;
// Wrong guesses allowed per code. A right one sets what is left to zero at once.
constexpr int triesPerCode = 5;
constexpr int codesPerHour = 20;
// How long a WeChat or QQ login may wait for its phone: ten minutes.
constexpr int64_t ticketSeconds = 600;
constexpr int longestNickname = 12;

// Codes, access tokens and tickets are stored as digests only. The "uid" of an identity stays null
// until it is tied to an account, and `bindPhone` looks for that null.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS login_codes (
        id INTEGER PRIMARY KEY,
        zone TEXT NOT NULL,
        phone TEXT NOT NULL,
        digest TEXT NOT NULL,
        time INTEGER NOT NULL,
        tries_left INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS identities (
        platform TEXT NOT NULL,
        open_id TEXT NOT NULL,
        secret_digest TEXT NOT NULL,
        nickname TEXT NOT NULL,
        uid INTEGER REFERENCES users ON DELETE CASCADE,
        ticket_digest TEXT,
        ticket_time INTEGER,
        PRIMARY KEY (platform, open_id));
)";

// Both limits are inclusive and count bytes; only ASCII digits pass.
bool isDigits(std::string_view text, size_t fewest, size_t most) {
    return text.size() >= fewest && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
}

// Checks the number, the means of sending and the hourly limit before a code is made, so a refused
// request stores none. `answer` is the only difference between the two routes.
HttpReply issueCode(const Call& call, std::string_view answer) {
    const std::string zone = call.text("zone").empty() ? "86" : call.text("zone");
    const std::string phone = call.text("phone");
    // Zone 86 needs exactly 11 digits, other zones 5 to 15. `accountOfPhone` counts on there being
    // at least 4 digits to cut from the end.
    if (!isDigits(zone, 1, 4) || !(zone == "86" ? isDigits(phone, 11, 11) : isDigits(phone, 5, 15)))
        throw Refusal("手机号格式不正确");
    if (!call.options().sendTextMessage)
        throw Refusal("暂时无法发送验证码");

    Database& database = call.database();
    // Clearing rows older than an hour is what turns the plain count below into an hourly one.
    // With 19 rows left for a phone another code goes out; with 20 it is refused.
    database.run("DELETE FROM login_codes WHERE time < ?", call.now() - 3600);
    if (database.number("SELECT count(*) FROM login_codes WHERE phone = ?", phone) >= codesPerHour)
        throw Refusal("验证码发送太频繁，请稍后再试");

    const std::string code = base::secureDigits(codeDigits);
    // The phone is part of the digest, so the same digits sent to two phones are stored
    // differently. `redeemCode` must join phone and code in the same order.
    database.run("INSERT INTO login_codes VALUES (NULL, ?, ?, ?, ?, ?)", zone, phone, base::sha256(phone + code),
                 call.now(), triesPerCode);
    call.options().sendTextMessage(
        {phone, code, fmt::format("【{}】验证码 {}，{} 分钟内有效。", base::config().productName, code, codeMinutes)});
    return ok(Json::object(), answer);
}

HttpReply sendCode(const Call& call) {
    return issueCode(call, "验证码已发送");
}

HttpReply sendVoiceCode(const Call& call) {
    return issueCode(call, "验证码已重新发送，请留意屏幕上的提示");
}

/// Uses up the latest code of the call's phone, and gives the calling zone that it was sent to.
std::string redeemCode(const Call& call) {
    Database& database = call.database();
    const std::string phone = call.text("phone");
    // Only the newest code counts: asking for another one retires those before it.
    const Json issued = database.row("SELECT * FROM login_codes WHERE phone = ? ORDER BY id DESC LIMIT 1", phone);
    if (issued.isMissing())
        throw Refusal("请先获取验证码");
    // The last second still counts: a code made at time 1000 works up to and including 1300. Zero
    // tries means either used or guessed at too often.
    if (issued["tries_left"].asInt() == 0 || call.now() > issued["time"].asInt64() + codeMinutes * 60)
        throw Refusal("验证码已失效，请重新获取");

    const bool isRight = base::secretsEqual(issued["digest"].asText(), base::sha256(phone + call.text("code")));
    // This is written before the refusal below is thrown, or a wrong guess would cost nothing. A
    // first wrong guess takes 5 to 4; a right code drops to 0 and cannot be used twice.
    database.run("UPDATE login_codes SET tries_left = ? WHERE id = ?", isRight ? 0 : issued["tries_left"].asInt() - 1,
                 issued["id"]);
    if (!isRight)
        throw Refusal("验证码错误");
    // The zone comes from the stored row, so the request that redeems a code need not repeat it.
    return issued["zone"].asText();
}

/// The account of the phone that the call proves to own; a new one, called `nickname`, when there is none.
UserId accountOfPhone(const Call& call, std::string nickname) {
    Database& database = call.database();
    // The code is redeemed before any account is looked up or made, so a wrong code throws here
    // and leaves the users untouched.
    const std::string zone = redeemCode(call);
    const std::string phone = call.text("phone");
    // Zero stands for no such user, so a uid must never be zero. Zone and phone together make the
    // account.
    if (const UserId known = database.number("SELECT uid FROM users WHERE zone = ? AND phone = ?", zone, phone))
        return known;

    // The phone has a stored code by now, so it passed the length check in `issueCode` and the
    // subtraction cannot wrap. A phone ending in 1234 gives "琴友1234".
    if (nickname.empty())
        nickname = "琴友" + phone.substr(phone.size() - 4);
    const UserId user =
        database.number("INSERT INTO users (uid, zone, phone, nickname) VALUES (?, ?, ?, ?) RETURNING uid",
                        newUserId(database), zone, phone, nickname);
    // Only a new account gets here, so the welcome is not repeated at later logins.
    sendMessage(call, user, MessageKind::WebLink,
                fmt::format("欢迎来到{}！弹琴之前先把弦调准，点这里看看怎么调。", base::config().productName),
                "/static/web/tuner.html");
    return user;
}

// The last step of all three ways to log in. Each call opens a session, so it must run only once
// the caller has proved who they are.
HttpReply loggedIn(const Call& call, UserId user) {
    const Profile profile = profileOf(call, user);
    return ok(Json::object({{"uid", user},
                            {"token", openSession(call.database(), user)},
                            {"phone", call.database().row("SELECT phone FROM users WHERE uid = ?", user)["phone"]},
                            {"nickname", profile.nickname},
                            {"avatar_url", profile.avatarUrl}}));
}

HttpReply logIn(const Call& call) {
    return loggedIn(call, accountOfPhone(call, ""));
}

/// The row of the call's WeChat or QQ identity. There is no provider to ask, so an identity must always come with the
/// access token that it was first seen with, and one without a token would be anyone's who knows its id. The app sends
/// "null" when the platform gave it none.
Json checkedIdentity(const Call& call) {
    const std::string named = base::toLower(call.requiredText("platform", "登录平台", 32));
    // Anything that is not "qq", in either case, is filed under WeChat.
    const std::string platform = named == "qq" ? "qq" : "wechat";
    const std::string openId = call.requiredText("openId", "第三方账号", 128);
    const std::string accessToken = call.text("accessToken");
    if (accessToken.empty() || accessToken == "null")
        throw Refusal("第三方授权已失效");
    const std::string secret = base::sha256(accessToken);

    Database& database = call.database();
    // For an identity already known the insert does nothing, which keeps its first secret and
    // nickname. The query below therefore finds a row either way.
    database.run("INSERT OR IGNORE INTO identities (platform, open_id, secret_digest, nickname) VALUES (?, ?, ?, ?)",
                 platform, openId, secret, base::substring(call.text("nickname"), 0, longestNickname));
    // "rowid" is named because * leaves it out, and the callers update the row by it.
    const Json identity =
        database.row("SELECT rowid, * FROM identities WHERE platform = ? AND open_id = ?", platform, openId);
    // A row inserted just now matches by itself; an older one must match the token of its first
    // login.
    if (!base::secretsEqual(identity["secret_digest"].asText(), secret))
        throw Refusal("第三方授权已失效");
    return identity;
}

// Has three outcomes. A caller with a session ties the identity to their account, an identity with
// an owner logs that owner in, and any other gets a ticket for `bindPhone`.
HttpReply logInThroughIdentity(const Call& call) {
    const Json identity = checkedIdentity(call);
    const UserId owner = identity["uid"].asInt64();
    if (call.user() != guest) {
        // Binding an identity again to the same account is allowed and changes nothing.
        if (owner != guest && owner != call.user())
            throw Refusal("该账号已绑定其他用户");
        call.database().run("UPDATE identities SET uid = ? WHERE rowid = ?", call.user(), identity["rowid"]);
        return ok(Json::object({{"uid", call.user()}}), "绑定成功");
    }
    if (owner != guest)
        return loggedIn(call, owner);

    // The app hands this "uid" back when it binds a phone. It is a ticket for that one step, not anybody's number.
    const std::string ticket = base::secureToken();
    // Each new ticket overwrites the last, so only the latest can be redeemed. It must be stored
    // before the throw that hands it out.
    call.database().run("UPDATE identities SET ticket_digest = ?, ticket_time = ? WHERE rowid = ?",
                        base::sha256(ticket), call.now(), identity["rowid"]);
    throw Refusal("请先绑定手机号", errors::phoneNeeded, Json::object({{"uid", ticket}}));
}

HttpReply bindPhone(const Call& call) {
    // The "uid" field holds the ticket here, so it is hashed and compared with the stored digest.
    // A ticket made at time 1000 is good through 1600, and only while the identity has no owner.
    const Json identity = call.database().row(
        "SELECT rowid, nickname FROM identities WHERE uid IS NULL AND ticket_digest = ? AND ticket_time >= ?",
        base::sha256(call.text("uid")), call.now() - ticketSeconds);
    if (identity.isMissing())
        throw Refusal("授权已过期，请重新登录");

    // A wrong code throws from here before the ticket is cleared, so the user can try again with
    // the same one. The nickname is used only if the phone has no account yet.
    const UserId user = accountOfPhone(call, identity["nickname"].asText());
    // Setting the owner and clearing the ticket in one statement leaves no moment at which a bound
    // identity still has a ticket.
    call.database().run("UPDATE identities SET uid = ?, ticket_digest = NULL WHERE rowid = ?", user, identity["rowid"]);
    return loggedIn(call, user);
}

const Feature feature(tables, {
                                  {"POST", "/v1/code", Access::Open, sendCode},
                                  {"POST", "/v1/voice_code", Access::Open, sendVoiceCode},
                                  {"POST", "/v1/login", Access::Open, logIn},
                                  {"POST", "/v1/third_login", Access::Anyone, logInThroughIdentity},
                                  {"POST", "/v1/bind_phone", Access::Open, bindPhone},
                              });

} // namespace

} // namespace server
