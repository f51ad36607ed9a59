#include "server/state/Users.h"

#include "server/api/Feature.h"
#include "server/state/Practice.h"
#include "server/state/Uploads.h"

#include <fmt/format.h>

namespace server {

namespace {

// Numbers are never used twice, so that nothing the app has cached about a deleted user can pass to a new one.
const Feature users(R"(
    CREATE TABLE IF NOT EXISTS users (
        uid INTEGER PRIMARY KEY AUTOINCREMENT,
        zone TEXT,
        phone TEXT,
        nickname TEXT NOT NULL,
        avatar_file TEXT,
        sex INTEGER NOT NULL DEFAULT 1,
        is_push INTEGER NOT NULL DEFAULT 1,
        UNIQUE (zone, phone));
    CREATE TABLE IF NOT EXISTS follows (
        follower INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        followed INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        UNIQUE (follower, followed));
    CREATE TABLE IF NOT EXISTS user_numbers (last INTEGER NOT NULL);
)");

} // namespace

UserId newUserId(Database& database) {
    // The counter starts after the highest number handed out below the block, deleted users' included, and passes
    // any number that was given by hand since.
    database.run(R"(
        INSERT INTO user_numbers
        SELECT ifnull(max(number), 0) FROM (
            SELECT max(uid) AS number FROM users WHERE uid < ?1
            UNION ALL SELECT seq FROM sqlite_sequence WHERE name = 'users' AND seq < ?1)
        WHERE NOT EXISTS (SELECT 1 FROM user_numbers))",
                 firstSampleUser);
    return database.number(R"(
        UPDATE user_numbers SET last = (
            SELECT CASE WHEN next BETWEEN ?1 AND ?2 THEN ?2 + 1 ELSE next END FROM (
                SELECT max(last, ifnull((SELECT max(uid) FROM users WHERE uid < ?1 OR uid > ?2), 0)) + 1 AS next))
        RETURNING last)",
                           firstSampleUser, lastSampleUser);
}

Profile profileOf(const Call& call, UserId user) {
    const Json row = call.database().row("SELECT nickname, avatar_file FROM users WHERE uid = ?", user);
    if (row.isMissing())
        throw Refusal("用户不存在");
    const Json avatar = row["avatar_file"];
    return {user, row["nickname"].asText(),
            call.url(avatar.isNull() ? drawnAvatarPath(user) : uploadPath(avatar.asText())),
            levelOf(call.database(), user)};
}

bool follows(const Call& call, UserId follower, UserId followed) {
    return call.database().number("SELECT 1 FROM follows WHERE follower = ? AND followed = ?", follower, followed);
}

std::string drawnAvatarPath(UserId user) {
    return fmt::format("/files/avatars/avatar-{}.svg", user);
}

} // namespace server
