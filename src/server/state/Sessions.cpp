#include "server/state/Sessions.h"

#include "base/Digest.h"
#include "server/api/Feature.h"

namespace server {

namespace {

constexpr int tokenBytes = 24;

const Feature sessions(R"(
    CREATE TABLE IF NOT EXISTS sessions (
        token_digest TEXT PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE);
)");

} // namespace

std::string openSession(Database& database, UserId user) {
    std::string token = base::secureToken(tokenBytes);
    database.run("INSERT INTO sessions VALUES (?, ?)", base::sha256(token), user);
    return token;
}

UserId identifyCaller(Database& database, const HttpRequest& request) {
    const UserId user =
        database.number("SELECT uid FROM sessions WHERE token_digest = ?", base::sha256(request.headers.get("token")));
    // The "uid" header proves nothing. It only tells a guest, who sends "0", from a user whose token has lapsed.
    const std::string claimed = request.headers.get("uid");
    if (user == guest && !claimed.empty() && claimed != "0")
        throw Refusal("登录已失效，请重新登录", errors::loginExpired);
    return user;
}

} // namespace server
