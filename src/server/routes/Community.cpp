// The community: the feeds of published works, their plays, and the likes of works, comments and replies.
#include "server/api/Feature.h"
#include "server/catalogue/Content.h"
#include "server/state/Inbox.h"
#include "server/state/Users.h"
#include "server/state/Works.h"

#include <fmt/format.h>

namespace server {

namespace {

// A work can name a score that the catalogue does not have. The ending of the id then decides:
// "tune-ukulele" is for ukulele, and any other id counts as guitar.
Instrument instrumentOfWork(const Call& call, const Json& row) {
    if (const Score* score = call.catalogue().findScore(row["score_id"].asText()))
        return score->instrument;
    return row["score_id"].asText().ends_with("-ukulele") ? Instrument::Ukulele : Instrument::Guitar;
}

/// A video's poster lies beside it, when the sample maker drew one.
std::string posterOf(const Call& call, const Json& row) {
    std::string media = row["media"].asText();
    if (!media.ends_with(".mp4"))
        return {};
    // Cuts out the name between the last slash and ".mp4"; the 5 stands for that slash and the
    // four characters of the ending, which the test above has made certain. "a/tune.mp4" has 10
    // characters and its slash at 1, so 10 - 1 - 5 = 4 characters from place 2 give "tune", and
    // the poster is "tune-poster.jpg". Without a slash, npos wraps round to the same result.
    const std::string poster = media.substr(media.rfind('/') + 1, media.size() - media.rfind('/') - 5) + "-poster.jpg";
    return hasMedia(poster) ? call.url(mediaPath(poster)) : std::string();
}

// Adds the community's fields to what workRecord gives. It runs several queries for each work,
// which is why postPage calls it only for the rows of the page.
Json postRecord(const Call& call, const Json& row) {
    Json record = workRecord(call, row);
    // Each value is a subquery of its own, so a work without a row in post_texts still gets an
    // empty content and 0 views. The comment count takes in the replies: 3 comments with 2 replies
    // between them make 5.
    const Json extra = call.database().row(R"(
        SELECT ifnull((SELECT content FROM post_texts WHERE work = ?1), '') AS content,
               ifnull((SELECT views FROM post_texts WHERE work = ?1), 0) AS views,
               (SELECT count(*) FROM comments WHERE work = ?1)
                 + (SELECT count(*) FROM replies JOIN comments ON comment = comments.id WHERE work = ?1) AS comments)",
                                           row["id"]);
    // May be null when the score is not in the catalogue; "can_custom" is then 0, as it is for a
    // score without chords.
    const Score* score = call.catalogue().findScore(row["score_id"].asText());
    const std::string poster = posterOf(call, row);
    return record.set("created_at", row["time"].asInt64())
        .set("need_format", 1)
        .set("content", extra["content"])
        .set("comment_count", extra["comments"])
        .set("view_count", extra["views"])
        .set("has_attention", int{follows(call, call.user(), row["uid"].asInt64())})
        .set("accessory_cover", poster.empty() ? record["score_cover"].asText() : poster)
        .set("can_custom", int{score && score->hasChords});
}

/// The page of `rows` that the call asks for, as the feeds send it.
HttpReply postPage(const Call& call, const Json& rows) {
    // The instrument comes from the catalogue or the score's id, not from a column, so SQL cannot
    // filter by it. The feeds therefore pass all their rows without a limit, and the page is cut
    // only after filtering. Cutting first would give short pages and a wrong total: of 25 works
    // with 14 for the ukulele, the total must be 14.
    const Page page = call.page(10);
    std::vector<Json> kept;
    // Has a meaning only if the call sends "instrument_type"; the loop tests for that before it
    // compares.
    const auto instrument = static_cast<Instrument>(call.number("instrument_type"));
    for (const Json& row : rows) {
        if (!call.has("instrument_type") || instrumentOfWork(call, row) == instrument)
            kept.push_back(row);
    }
    Json records = Json::array();
    for (const Json& row : page.of(kept))
        records.add(postRecord(call, row));
    return okPagedInside(Json::object({{"posts", records}}), page, std::ssize(kept));
}

/// The recommended feed puts the most liked first, then the most played; "is_new" puts the newest first.
HttpReply posts(const Call& call) {
    const bool newest = call.number("is_new") == 1;
    // The left join keeps works that have no row in post_texts yet; they rank as 0 views. Equal
    // likes and views fall back to time and then id, so the order is fixed from one page to the
    // next.
    return postPage(call, call.database().rows(newest ? R"(
        SELECT * FROM works WHERE is_published ORDER BY time DESC, id DESC)"
                                                      : R"(
        SELECT works.* FROM works LEFT JOIN post_texts ON work = works.id WHERE is_published
        ORDER BY (SELECT count(*) FROM likes WHERE likes.work = works.id) DESC, ifnull(views, 0) DESC,
                 time DESC, works.id DESC)"));
}

// The newest works of those the caller follows. Only works.* is selected, so that postPage gets
// the same kind of rows as from the other feeds.
HttpReply followedPosts(const Call& call) {
    return postPage(call, call.database().rows(R"(
        SELECT works.* FROM works JOIN follows ON followed = works.uid
        WHERE follower = ? AND is_published ORDER BY time DESC, id DESC)",
                                               call.user()));
}

HttpReply isFollowing(const Call& call) {
    return ok(Json(follows(call, call.user(), call.number("auid"))));
}

/// A view that cannot be written, as on a full disk, is let go.
HttpReply countView(const Call& call) {
    // Stands outside byProduct, so whatever it throws still reaches the caller; only a failed
    // count is let go.
    const Json work = publishedWork(call, call.number("post_id"));
    // The first view inserts the row with 1, and later ones meet the conflict on `work` and add to
    // it. Adding within the one statement spares a read before the write.
    call.database().byProduct([&] {
        call.database().run(R"(INSERT INTO post_texts (work, views) VALUES (?, 1)
                               ON CONFLICT (work) DO UPDATE SET views = views + 1)",
                            work["id"]);
    });
    return ok();
}

// Builds the whole record for the sake of two numbers, so that they are counted just as in the
// feeds; "like_count" comes from workRecord.
HttpReply postInfo(const Call& call) {
    const Json record = postRecord(call, publishedWork(call, call.number("post_id")));
    return ok(Json::object({{"comment_count", record["comment_count"]}, {"like_count", record["like_count"]}}));
}

// Whom to tell about a like and with what. It is made before the like is written, and sent only if
// the like turns out to be new.
struct Liked {
    UserId owner;
    Notice notice;
};

/// The thing that a like names, whose owner is told; the target's own record decides who that is.
Liked likedThing(const Call& call, int kind, int64_t id) {
    // Any kind other than postLike and commentLike is treated as a reply further down, so the
    // caller has to rule out unknown kinds first, as toggleLike does.
    if (kind == postLike) {
        const Json work = publishedWork(call, id);
        return {work["uid"].asInt64(),
                {.title = "赞了你",
                 .text = fmt::format("赞了你的作品《{}》", work["score_name"].asText()),
                 .work = work["id"].asInt64()}};
    }
    // Both queries go up to the work, so a comment or reply under an unpublished work is refused
    // as missing. They yield the same columns, which lets one piece of code below serve both.
    const Json row = call.database().row(kind == commentLike ? R"(
        SELECT comments.uid, comments.content, work FROM comments JOIN works ON works.id = work
        WHERE comments.id = ? AND is_published)"
                                                             : R"(
        SELECT replies.uid, replies.content, work FROM replies JOIN comments ON comments.id = comment
        JOIN works ON works.id = work WHERE replies.id = ? AND is_published)",
                                         id);
    if (row.isMissing())
        throw Refusal(kind == commentLike ? "评论不存在" : "回复不存在");
    return {row["uid"].asInt64(),
            {.title = "赞了你",
             .text = kind == commentLike ? "赞了你的评论" : "赞了你的回复",
             .quote = row["content"].asText(),
             .work = row["work"].asInt64()}};
}

/// Toggles; "data" is whether the caller likes it now. "to_uid" is not trusted: the liked record names its owner.
HttpReply toggleLike(const Call& call) {
    const int kind = static_cast<int>(call.number("like_type"));
    if (kind != postLike && kind != commentLike && kind != replyLike)
        throw Refusal("无法点赞");
    const int64_t id = call.number("other_id");
    // Comes before any change, so that a like for something that does not exist is refused and
    // never stored.
    const Liked liked = likedThing(call, kind, id);
    Database& database = call.database();
    // The delete is also the question whether the caller liked it: if a row went, the like is
    // withdrawn and nothing more happens. The first call finds no row, inserts one, sends the
    // notice and answers true; the second deletes it and answers false without a notice. Likes of
    // works have a table of their own, while comments and replies share one and are told apart by
    // kind.
    const bool wasLiked = kind == postLike
                              ? database.run("DELETE FROM likes WHERE work = ? AND uid = ?", id, call.user())
                              : database.run("DELETE FROM comment_likes WHERE kind = ? AND target = ? AND uid = ?",
                                             kind, id, call.user());
    if (!wasLiked) {
        if (kind == postLike)
            database.run("INSERT INTO likes VALUES (?, ?)", id, call.user());
        else
            database.run("INSERT INTO comment_likes VALUES (?, ?, ?)", kind, id, call.user());
        sendNotice(call, liked.owner, liked.notice);
    }
    return ok(Json(!wasLiked));
}

const Feature feature("", {
                              {"GET", "/v1/community/post", Access::Anyone, posts},
                              {"GET", "/v1/community/attention_post", Access::User, followedPosts},
                              {"GET", "/v1/is_attention", Access::Anyone, isFollowing},
                              {"POST", "/v1/community/like", Access::User, toggleLike},
                              {"GET", "/v1/community/post_view", Access::Anyone, countView},
                              {"GET", "/v1/community/post_info", Access::Anyone, postInfo},
                          });

} // namespace

} // namespace server
