// Posting a run, uploading its recording under the key and token that the post returned, and publishing it.
#include "base/Digest.h"
#include "server/api/Feature.h"
#include "server/state/Inbox.h"
#include "server/state/Practice.h"
#include "server/state/Records.h"
#include "server/state/Uploads.h"
#include "server/state/Works.h"

#include <fmt/format.h>

namespace server {

namespace {

// Counted from the time of the post, not from an earlier upload.
constexpr int64_t uploadSeconds = 24 * 3600;

/// The run's place among the other players' best runs.
int64_t rankOf(const Call& call, const Score& score, int64_t points) {
    // Each other player counts once, however many runs they have, and a tie ranks ahead of the
    // caller. If three others have 90, 80 and 80, a run of 80 is placed 1 + 3 = 4. The caller's
    // own runs are left out.
    return 1 + call.database().number(
                   "SELECT count(DISTINCT uid) FROM works WHERE score_id = ? AND uid != ? AND points >= ?", score.id,
                   call.user(), points);
}

// Makes the work's row without a recording and still unpublished. `upload` then fills in the
// recording, and `publish` makes it visible.
HttpReply post(const Call& call) {
    const Score& score = scoreNamed(call, call.text("score_id"));
    // A negative score becomes 0. A run sent without a score keeps a missing value, which is
    // different from 0 points and gives rank 0 in the reply.
    const Json points = call.has("play_score") ? Json(std::max<int64_t>(call.number("play_score"), 0)) : Json();
    const int64_t seconds = call.number("duration");
    const std::string key = "work-" + base::secureToken(8);
    // The token leaves in this reply only; the table keeps its digest, so it cannot be read back
    // later.
    const std::string token = base::secureToken();

    const int64_t id = call.database().number(R"(
        INSERT INTO works (uid, score_id, score_name, points, level, file_type, time, upload_key, upload_token_digest)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id)",
                                              call.user(), score.id, score.name, points, call.text("level", "等级", 4),
                                              call.number("file_type") == audioWork ? audioWork : videoWork, call.now(),
                                              key, base::sha256(token));
    // Practice time is credited on posting, whether or not a recording follows.
    notePractice(call.database(), call.user(), call.now(), {.seconds = seconds});
    return ok(Json::object({{"id", id},
                            {"key", key},
                            {"token", token},
                            {"rank", points.isMissing() ? 0 : rankOf(call, score, points.asInt64())}}));
}

/// A refusal comes with an HTTP status here, because the host that uploads does not read envelopes.
HttpReply upload(const Call& call) {
    // Key and token stand in for a session here. Until the work is published or a day has passed,
    // they can be used again to replace the recording; after that the row no longer matches.
    const Json work = call.database().row(
        "SELECT * FROM works WHERE upload_key = ? AND upload_token_digest = ? AND time >= ? AND NOT is_published",
        call.text("key"), base::sha256(call.text("token")), call.now() - uploadSeconds);
    if (work.isMissing())
        return failed(403, "上传凭证无效");
    // A request without the file gives a null pointer, which is passed on below as empty content.
    const std::string* content = call.file("file");
    try {
        const Upload stored =
            storeUpload(call, content ? std::string_view(*content) : "", {MediaKind::Audio, MediaKind::Video});
        // The kind of the stored file overrides the type named in the post. Each upload takes the
        // highest order so far plus one: if works A and B have 1 and 2, uploading A again gives it
        // 3 and makes it the latest.
        call.database().run(R"(UPDATE works SET upload = ?, media = ?, file_type = ?,
                               upload_order = (SELECT ifnull(max(upload_order), 0) + 1 FROM works) WHERE id = ?)",
                            stored.name, uploadPath(stored.name),
                            stored.kind == MediaKind::Audio ? audioWork : videoWork, work["id"]);
    } catch (const Refusal& refusal) {
        return failed(400, refusal.what());
    }
    // `work` was read before the update, so this names the earlier recording. Removing it last
    // means a failed upload leaves the old one in place.
    removeUpload(call, work["upload"].asText());
    return ok(Json::object({{"key", work["upload_key"]}}));
}

/// The request names no work: it means the caller's latest upload.
HttpReply publish(const Call& call) {
    // One statement picks, publishes and returns the row. The latest is judged by upload order,
    // not by post, so the work whose file arrived last is the one published.
    const Json work = call.database().row(R"(
        UPDATE works SET is_published = 1
        WHERE id = (SELECT id FROM works WHERE uid = ? AND upload IS NOT NULL ORDER BY upload_order DESC LIMIT 1)
        RETURNING *)",
                                          call.user());
    if (work.isMissing())
        throw Refusal("还没有上传作品");
    return ok(workRecord(call, work));
}

HttpReply withdraw(const Call& call) {
    // The owner is part of the query, so someone else's work and one that does not exist get the
    // same refusal.
    const Json rows =
        call.database().rows("SELECT * FROM works WHERE id = ? AND uid = ?", call.number("post_id"), call.user());
    if (rows.empty())
        throw Refusal("只能删除自己的作品");
    deleteWorks(call, rows);
    return ok();
}

HttpReply worksOfUser(const Call& call) {
    // Without a "user_id" the list is the caller's own. Even then only published works are shown.
    const UserId user = call.number("user_id", call.user());
    const Page page = call.page();
    Json records = Json::array();
    // The id settles the order of works with the same time, so that they do not change places
    // between pages.
    for (const Json& row : call.database().rows(
             "SELECT * FROM works WHERE uid = ? AND is_published ORDER BY time DESC, id DESC LIMIT ? OFFSET ?", user,
             page.size, page.offset()))
        records.add(workRecord(call, row));
    // The count must keep the same condition as the list above, or the paging would not fit it.
    return okPagedInside(Json::object({{"posts", records}}), page,
                         call.database().number("SELECT count(*) FROM works WHERE uid = ? AND is_published", user));
}

const Feature feature("", {
                              {"POST", "/v1/community/post", Access::User, post},
                              {"POST", "/upload", Access::Open, upload},
                              {"POST", "/v1/community/qiniu_back", Access::User, publish},
                              {"DELETE", "/v1/community/post", Access::User, withdraw},
                              {"GET", "/v1/community/user_post", Access::Anyone, worksOfUser},
                              {"GET", "/v1/csongs", Access::Anyone, worksOfUser},
                          });

} // namespace

} // namespace server
