/*
 * Holds the tables for graded runs and all that others add to them, and reads, presents and
 * deletes works. Likes, texts, comments and replies refer to their parent with a cascade, so
 * deleting a work's row takes them along. A row of "works" is what passes between the functions:
 * publishedWork fetches one, workRecord turns one into a reply, and deleteWorks takes a list of
 * them. Recordings sent by users are files outside the database and are removed separately.
 */
#include "server/state/Works.h"

#include "server/Calendar.h"
#include "server/api/Feature.h"
#include "server/state/Uploads.h"
#include "server/state/Users.h"

namespace server {

namespace {

// "media" is the path under which the recording is served; "upload" names its file when a user sent it.
const Feature works(R"(
    CREATE TABLE IF NOT EXISTS works (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        score_id TEXT NOT NULL,
        score_name TEXT NOT NULL,
        points INTEGER,
        level TEXT NOT NULL,
        file_type INTEGER NOT NULL,
        time INTEGER NOT NULL,
        upload_key TEXT UNIQUE,
        upload_token_digest TEXT,
        upload TEXT,
        upload_order INTEGER,
        media TEXT,
        is_published INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS works_by_score ON works (score_id);
    CREATE TABLE IF NOT EXISTS likes (
        work INTEGER NOT NULL REFERENCES works ON DELETE CASCADE,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        UNIQUE (work, uid));
    -- What a published work says, and how often it was played.
    CREATE TABLE IF NOT EXISTS post_texts (
        work INTEGER PRIMARY KEY REFERENCES works ON DELETE CASCADE,
        content TEXT NOT NULL DEFAULT '',
        views INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS comments (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        work INTEGER NOT NULL REFERENCES works ON DELETE CASCADE,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        content TEXT NOT NULL,
        call_users TEXT NOT NULL DEFAULT '',
        call_users_name TEXT NOT NULL DEFAULT '',
        time INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS comments_by_work ON comments (work);
    -- "reply_to" is the answered reply of a reply to a reply.
    CREATE TABLE IF NOT EXISTS replies (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        comment INTEGER NOT NULL REFERENCES comments ON DELETE CASCADE,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        to_uid INTEGER NOT NULL,
        reply_to INTEGER,
        content TEXT NOT NULL,
        call_users TEXT NOT NULL DEFAULT '',
        call_users_name TEXT NOT NULL DEFAULT '',
        time INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS replies_by_comment ON replies (comment);
    -- "kind" is the app's "like_type" of a comment (1) or a reply (2).
    CREATE TABLE IF NOT EXISTS comment_likes (
        kind INTEGER NOT NULL,
        target INTEGER NOT NULL,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        UNIQUE (kind, target, uid));
)");

} // namespace

// Expects a full row of "works". The owner's profile and the likes are queried for each row, so a
// list costs several queries per entry. An owner without an account would make profileOf refuse
// the whole record, but the cascade removes works together with their user.
Json workRecord(const Call& call, const Json& row) {
    const Profile owner = profileOf(call, row["uid"].asInt64());
    // One query gives both the number of likes and whether the caller is among them. The
    // comparison is 1 for the caller's row and 0 for others, so its maximum tells: likes by 6, 7
    // and 9, read by 7, give 3 and 1. Without any likes max() is null, which ifnull turns into 0.
    const Json likes = call.database().row(
        "SELECT count(*) AS count, ifnull(max(uid = ?), 0) AS mine FROM likes WHERE work = ?", call.user(), row["id"]);
    return Json::object({
        {"id", row["id"]},
        {"user_id", owner.id},
        {"nick_name", owner.nickname},
        {"avatar", owner.avatarUrl},
        {"user_level", owner.level},
        {"score_id", row["score_id"]},
        {"score_name", row["score_name"]},
        {"score_cover", call.url(coverPath(row["score_id"].asText()))},
        {"level", row["level"]},
        {"play_score", row["points"].asInt()},
        {"like_count", likes["count"]},
        {"has_like", likes["mine"]},
        {"file_type", row["file_type"]},
        {"accessory_url", row["is_published"].asInt() ? call.url(row["media"].asText()) : ""},
        {"created_at", formatTime(row["time"].asInt64(), "%Y-%m-%d %H:%M")},
    });
}

// An unpublished work gets the same refusal as one that does not exist, so the reply does not tell
// them apart. All columns are selected, so the row can go straight to workRecord.
Json publishedWork(const Call& call, int64_t id) {
    const Json work = call.database().row("SELECT * FROM works WHERE id = ? AND is_published", id);
    if (work.isMissing())
        throw Refusal("作品不存在");
    return work;
}

// The rows must carry "id" and "upload", and must have been read beforehand, since the file's name
// is gone from the table after the delete.
void deleteWorks(const Call& call, const Json& rows) {
    for (const Json& row : rows) {
        call.database().run("DELETE FROM works WHERE id = ?", row["id"]);
        // The file goes only after the commit, so a change that is rolled back leaves both the row
        // and its recording.
        removeUpload(call, row["upload"].asText());
    }
}

} // namespace server
