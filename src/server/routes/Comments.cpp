// The comments under published works, and the replies under comments.
#include "base/Numbers.h"
#include "base/Text.h"
#include "server/api/Feature.h"
#include "server/state/Inbox.h"
#include "server/state/Users.h"
#include "server/state/Works.h"

#include <fmt/format.h>

namespace server {

namespace {

/// The app shows this error's "data" as the reason.
constexpr int badComment = 10009;
// The limit counts characters, not bytes, and is also passed as the limit for "call_users_name".
constexpr int longestComment = 500;
// The "reply_type" of a reply that answers another reply. addReply takes every other value as an
// answer to the comment itself, and replies sends 0 for those.
constexpr int replyToReply = 2;

// One row answers both questions. max(uid = ?) is 1 when one of the likes is the caller's; without
// likes it is null, which ifnull turns into 0. Likes by users 3 and 8, asked for by 8, give a
// count of 2 and mine 1. The kind has to be matched too, because comments and replies are numbered
// in tables of their own and comment 5 and reply 5 would otherwise share their likes.
Json commentLikes(const Call& call, int kind, const Json& id) {
    return call.database().row(
        "SELECT count(*) AS count, ifnull(max(uid = ?), 0) AS mine FROM comment_likes WHERE kind = ? AND target = ?",
        call.user(), kind, id);
}

// Serves rows of both comments and replies, so it may read only the columns that both tables have.
// The kind must fit the table that the row came from, or the likes of an unrelated record are
// counted. It looks up the profile and the likes anew for each row, so callers hand it the rows of
// one page and not the whole list.
Json writerFields(const Call& call, const Json& row, int kind) {
    const Profile writer = profileOf(call, row["uid"].asInt64());
    const Json likes = commentLikes(call, kind, row["id"]);
    return Json::object({
        {"id", row["id"]},
        {"user_id", writer.id},
        {"nick_name", writer.nickname},
        {"avatar", writer.avatarUrl},
        {"content", row["content"]},
        {"created_at", row["time"].asInt64()},
        {"need_format", 1},
        {"like_count", likes["count"]},
        {"has_like", likes["mine"]},
        {"call_users", row["call_users"]},
        {"call_users_name", row["call_users_name"]},
    });
}

/// Comments are 10009 when empty or too long, with the reason as "data".
std::string commentText(const Call& call) {
    // Trimming serves only the test for emptiness. The text is returned as it was sent, and spaces
    // around it count towards the limit.
    const std::string text = call.text("content");
    if (base::trim(text).empty())
        throw Refusal("评论内容不能为空", badComment, Json("评论内容不能为空"));
    // Exactly 500 characters still pass; 501 are refused.
    if (base::characterCount(text) > longestComment)
        throw Refusal("评论太长了", badComment, Json(fmt::format("评论不能超过{}个字", longestComment)));
    return text;
}

/// The mentioned users, as the text sent joined them. The app pairs each mention of the text with the id at its place,
/// so an unknown id, as of a user who has left since, keeps its place as 0, which names nobody.
std::string mentionedIds(const Call& call, std::vector<UserId>& users) {
    // With users 12 and 7 known, "12,abc,7" gives "12,0,7" and adds 12 and 7 to the users. The
    // string is what gets stored, while the list holds only those who can be sent a notice.
    std::string joined;
    for (const std::string& part : base::split(call.text("call_users"), ',', base::EmptyParts::Drop)) {
        int64_t id = base::parseInt64(part).value_or(0);
        // Text that is no number has become 0 above and so ends here as well. The sign is tested
        // first, so the database is asked about positive ids only.
        if (id <= 0 || !call.database().number("SELECT 1 FROM users WHERE uid = ?", id))
            id = 0;
        else
            users.push_back(id);
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    }
    return joined;
}

// Takes over text, quote and work from the notice made for the answered user or the owner of the
// work, and changes only the title. It is called after the record is inserted.
void tellMentioned(const Call& call, const std::vector<UserId>& users, const Notice& notice) {
    for (const UserId user : users)
        sendNotice(call, user, {.title = "提到了你", .text = notice.text, .quote = notice.quote, .work = notice.work});
}

// The queries here do not look at is_published, so the work must come from publishedWork, as it
// does in both callers. Fields that only one caller sends travel in `extra`, to which the comments
// are added.
HttpReply commentPage(const Call& call, const Json& work, Json extra = Json::object()) {
    const Page page = call.page(10);
    Json records = Json::array();
    // The id settles the order of comments written at the same time. Without it the order among
    // them would be open, and a comment could show up on two pages or on none.
    for (const Json& row :
         call.database().rows("SELECT * FROM comments WHERE work = ? ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
                              work["id"], page.size, page.offset())) {
        records.add(writerFields(call, row, commentLike)
                        .set("reply_count",
                             call.database().number("SELECT count(*) FROM replies WHERE comment = ?", row["id"])));
    }
    // The total covers all comments of the work, not just this page, and leaves replies out;
    // postRecord's "comment_count" includes them.
    return okPagedInside(extra.set("comments", records), page,
                         call.database().number("SELECT count(*) FROM comments WHERE work = ?", work["id"]));
}

HttpReply comments(const Call& call) {
    return commentPage(call, publishedWork(call, call.number("post_id")));
}

/// The comments of the work that one of the caller's notices is about; "post_id" names that work for the sends.
HttpReply noticeComments(const Call& call) {
    // The caller's uid is part of the condition, so another user's notice gets the same refusal as
    // one that does not exist.
    const Json notice =
        call.database().row("SELECT work FROM notices WHERE id = ? AND uid = ?", call.number("notice_id"), call.user());
    if (notice.isMissing())
        throw Refusal("消息不存在");
    // The notice stores only the number of the work, whose state may have changed since, so the
    // work is looked up again as for any other reader.
    const Json work = publishedWork(call, notice["work"].asInt64());
    return commentPage(call, work, Json::object({{"post_id", work["id"]}}));
}

// The work, the text and the mentions are settled before the insert, so a comment refused for its
// text leaves neither a row nor a notice.
HttpReply addComment(const Call& call) {
    const Json work = publishedWork(call, call.number("post_id"));
    const std::string text = commentText(call);
    std::vector<UserId> mentioned;
    const std::string ids = mentionedIds(call, mentioned);
    // RETURNING makes the insert yield the new id, which the app gets as the answer, without a
    // second query.
    const int64_t id = call.database().number(R"(
        INSERT INTO comments (work, uid, content, call_users, call_users_name, time) VALUES (?, ?, ?, ?, ?, ?)
        RETURNING id)",
                                              work["id"], call.user(), text, ids,
                                              call.text("call_users_name", "提到的人", longestComment), call.now());
    const Notice notice{.title = "评论了你", .text = text, .work = work["id"].asInt64()};
    sendNotice(call, work["uid"].asInt64(), notice);
    tellMentioned(call, mentioned, notice);
    return ok(Json::object({{"id", id}}));
}

// The join makes a comment under an unpublished work count as missing, for reading replies as well
// as for adding one. Only comments.* is selected because works has an id and a uid as well, and
// callers need those of the comment.
Json commentOf(const Call& call, int64_t id) {
    const Json comment = call.database().row(
        "SELECT comments.* FROM comments JOIN works ON works.id = work WHERE comments.id = ? AND is_published", id);
    if (comment.isMissing())
        throw Refusal("评论不存在");
    return comment;
}

// Replies run from oldest to newest, the other way round from comments, again with the id to
// settle equal times.
HttpReply replies(const Call& call) {
    const Json comment = commentOf(call, call.number("comment_id"));
    const Page page = call.page(10);
    Json records = Json::array();
    // The answered user may have left since; their name is then left out.
    for (const Json& row : call.database().rows(R"(
             SELECT replies.*, ifnull((SELECT nickname FROM users WHERE uid = to_uid), '') AS to_nickname
             FROM replies WHERE comment = ? ORDER BY time, id LIMIT ? OFFSET ?)",
                                                comment["id"], page.size, page.offset())) {
        // Only "reply_to" tells the two sorts apart. "to_uid" is filled in for an answer to the
        // comment too, where addReply stores the comment's writer.
        const bool answersReply = !row["reply_to"].isNull();
        records.add(writerFields(call, row, replyLike)
                        .set("reply_type", answersReply ? replyToReply : 0)
                        .set("reply_nickname", answersReply ? row["to_nickname"].asText() : "")
                        .set("to_uid", row["to_uid"]));
    }
    return okPagedInside(Json::object({{"replys", records}}), page,
                         call.database().number("SELECT count(*) FROM replies WHERE comment = ?", comment["id"]));
}

/// Whom a reply answers comes from the answered record, never from "to_uid".
HttpReply addReply(const Call& call) {
    const Json comment = commentOf(call, call.number("comment_id"));
    const std::string text = commentText(call);
    // Starts from the comment as the thing answered; a reply takes its place below. Either way
    // `answered` has the uid and the content that the insert and the notice need.
    Json answered = comment;
    // Stays unset for an answer to the comment itself, which replies later recognises by the null
    // in "reply_to".
    Json replyTo;
    if (call.number("reply_type") == replyToReply) {
        // The reply must belong to the same comment. Reply 40 under comment 7, sent with
        // "comment_id" 9, is refused and cannot tie two threads together.
        answered = call.database().row("SELECT * FROM replies WHERE id = ? AND comment = ?", call.number("reply_id"),
                                       comment["id"]);
        if (answered.isMissing())
            throw Refusal("回复不存在");
        replyTo = answered["id"];
    }
    std::vector<UserId> mentioned;
    const std::string ids = mentionedIds(call, mentioned);
    const int64_t id = call.database().number(R"(
        INSERT INTO replies (comment, uid, to_uid, reply_to, content, call_users, call_users_name, time)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id)",
                                              comment["id"], call.user(), answered["uid"], replyTo, text, ids,
                                              call.text("call_users_name", "提到的人", longestComment), call.now());
    // The quote is the text being answered. For a reply to a reply, that reply's writer is told
    // and not the writer of the comment, unless they are mentioned.
    const Notice notice{
        .title = "回复了你", .text = text, .quote = answered["content"].asText(), .work = comment["work"].asInt64()};
    sendNotice(call, answered["uid"].asInt64(), notice);
    tellMentioned(call, mentioned, notice);
    return ok(Json::object({{"id", id}, {"like_count", 0}}));
}

// Reading comments and replies needs no user, but "notice_detail" does, since noticeComments finds
// the notice by the caller's own id.
const Feature feature("", {
                              {"GET", "/v1/community/comment", Access::Anyone, comments},
                              {"POST", "/v1/community/comment", Access::User, addComment},
                              {"GET", "/v1/community/reply", Access::Anyone, replies},
                              {"GET", "/v1/community/notice_detail", Access::User, noticeComments},
                              {"POST", "/v1/community/reply", Access::User, addReply},
                          });

} // namespace

} // namespace server
