// What the app reports to its makers (statistics, logs, tracking lines, feedback), and the address resolver.
#include "base/Text.h"
#include "server/api/Feature.h"

namespace server {

namespace {

constexpr int longestLine = 20'000;
// One limit for all sources together, so a burst of tracking lines also pushes out older log lines
// and points.
constexpr int keptLines = 5'000;

// A report carries no user, so it can come from a caller who has none. A complaint belongs to a
// user and goes when that user is deleted.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS reports (
        id INTEGER PRIMARY KEY,
        time INTEGER NOT NULL,
        source TEXT NOT NULL,
        kind TEXT NOT NULL,
        text TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS complaints (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        time INTEGER NOT NULL,
        title TEXT NOT NULL,
        content TEXT NOT NULL,
        device TEXT NOT NULL);
)";

/// Keeps the latest lines only. The phone numbers that come with them are not stored.
HttpReply append(const Call& call, std::string_view source, std::string_view kind, std::string_view text) {
    // Overlong kinds and texts are cut, not refused. The new id is returned because the trimming
    // below counts back from it.
    const int64_t id =
        call.database().number("INSERT INTO reports VALUES (NULL, ?, ?, ?, ?) RETURNING id", call.now(), source,
                               base::substring(kind, 0, 64), base::substring(text, 0, longestLine));
    // Id 5001 removes id 1 and leaves 2 to 5001. The newest row survives, and as SQLite numbers a
    // new row one above the highest id, the ids keep rising and the subtraction stays valid.
    call.database().run("DELETE FROM reports WHERE id <= ?", id - keptLines);
    return ok();
}

HttpReply statisticsPoint(const Call& call) {
    // The action becomes the kind, and the other two fields are joined by a space to fit the
    // single text column.
    return append(call, "point", call.text("action"), call.text("action_info") + " " + call.text("category"));
}

HttpReply logLine(const Call& call) {
    return append(call, "log", call.text("level"), call.text("logs"));
}

HttpReply trackingLine(const Call& call) {
    return append(call, "track", call.text("Type"), call.text("Message"));
}

HttpReply complain(const Call& call) {
    const std::string title = call.text("title", "反馈类型", 200);
    const std::string content = call.text("content", "反馈意见", 5'000);
    // Either field alone is enough. The test comes before the insert, so a refused complaint
    // leaves no row.
    if (title.empty() && content.empty())
        throw Refusal("请选择反馈类型或输入反馈意见");
    // The values follow the column order of the table. Complaints are not trimmed by number as the
    // reports are; only the device text is cut.
    call.database().run("INSERT INTO complaints VALUES (?, ?, ?, ?, ?)", call.user(), call.now(), title, content,
                        base::substring(call.text("device_info"), 0, longestLine));
    return ok();
}

/// Knows this machine alone. An empty body says that the name has no address.
HttpReply resolve(const Call& call) {
    const std::string name = call.text("dn");
    // The dot in the suffix matters: "app.localhost" is local, while "mylocalhost" is not. The
    // comparison is case-sensitive.
    const bool isLocal = name == "localhost" || name.ends_with(".localhost") || name == "127.0.0.1";
    return {.contentType = "text/plain", .body = isLocal ? "127.0.0.1" : ""};
}

// Complaints need a signed-in user because their uid refers to the users table. Log lines take
// either method through the same handler.
const Feature feature(tables, {
                                  {"POST", "/v3/app/point", Access::Open, statisticsPoint},
                                  {"GET", "/v3/app/app_log", Access::Open, logLine},
                                  {"POST", "/v3/app/app_log", Access::Open, logLine},
                                  {"GET", "/logstores/Quorvane/track", Access::Open, trackingLine},
                                  {"POST", "/v1/complaint", Access::User, complain},
                                  {"GET", "/d", Access::Open, resolve},
                              });

} // namespace

} // namespace server
