// Following other users, and the lists of follows and fans.
#include "server/api/Feature.h"
#include "server/state/Inbox.h"
#include "server/state/Users.h"

namespace server {

namespace {

// The "type" that asks for fans; any other number gives the people whom the user follows.
constexpr int fansType = 1;

// Turns a follow on or off. The deletion doubles as the test: if it removed a row, the caller was
// following and now no longer is; if not, a row is added.
HttpReply toggleFollow(const Call& call) {
    const UserId other = profileOf(call, call.number("auid")).id;
    if (other == call.user())
        throw Refusal("不能关注自己");

    const bool wasFollowing =
        call.database().run("DELETE FROM follows WHERE follower = ? AND followed = ?", call.user(), other);
    // Only a new follow sends a message; ending one is silent.
    if (!wasFollowing) {
        call.database().run("INSERT INTO follows VALUES (?, ?)", call.user(), other);
        sendMessage(call, other, MessageKind::UserLink, profileOf(call, call.user()).nickname + " 关注了你",
                    std::to_string(call.user()));
    }
    // The reply carries the state after the change: 1 when the caller has just begun to follow, 0
    // when the follow was removed.
    return ok(Json::object({{"is_attention", int{!wasFollowing}}}));
}

Json personRecord(const Call& call, UserId user) {
    const Profile profile = profileOf(call, user);
    // Both counts come back in one row, with ?1 standing for the same user in each subquery.
    Json record = call.database().row(R"(
        SELECT (SELECT count(*) FROM works WHERE uid = ?1 AND is_published) AS product_count,
               (SELECT count(*) FROM likes JOIN works ON work = id WHERE works.uid = ?1) AS zan_count)",
                                      user);
    // "is_attention" is seen from the caller, not from the user whose list is being read.
    return record.set("uid", user)
        .set("nickname", profile.nickname)
        .set("avatar_url", profile.avatarUrl)
        .set("is_attention", int{follows(call, call.user(), user)});
}

// Lists one side of the follows table. `userField` names the request field that holds the user,
// which falls back to the caller when absent. The newest rows come first.
HttpReply people(const Call& call, std::string_view userField, bool wantsFans) {
    const Page page = call.page(10);
    const Json rows = call.database().rows(
        wantsFans ? "SELECT follower FROM follows WHERE followed = ? ORDER BY rowid DESC LIMIT ? OFFSET ?"
                  : "SELECT followed FROM follows WHERE follower = ? ORDER BY rowid DESC LIMIT ? OFFSET ?",
        call.number(userField, call.user()), page.size, page.offset());
    Json records = Json::array();
    // The column is read by its position, because the two queries name it differently.
    for (const Json& row : rows)
        records.add(personRecord(call, row[0].asInt64()));
    return ok(records);
}

HttpReply peopleByType(const Call& call) {
    return people(call, "uid", call.number("type") == fansType);
}

HttpReply followed(const Call& call) {
    return people(call, "user_id", false);
}

HttpReply fans(const Call& call) {
    return people(call, "user_id", true);
}

const Feature feature("", {
                              {"POST", "/v1/update_attention", Access::User, toggleFollow},
                              {"GET", "/v1/get_attention_list", Access::User, peopleByType},
                              {"GET", "/v1/vmi/user_relevance", Access::User, peopleByType},
                              {"GET", "/v1/user/attentions", Access::User, followed},
                              {"GET", "/v1/user/fans", Access::User, fans},
                          });

} // namespace

} // namespace server
