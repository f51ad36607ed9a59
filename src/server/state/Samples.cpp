#include "server/state/Samples.h"

#include "base/Config.h"
#include "server/state/Practice.h"
#include "server/state/Records.h"
#include "server/state/Users.h"
#include "server/state/Works.h"

namespace server {

namespace {

constexpr int64_t minute = 60;
constexpr int64_t hour = 60 * minute;

void addDoings(Database& database, const Json& user, int64_t now) {
    const Json uid = user["uid"];
    for (const Json& followed : user["follows"])
        database.run("INSERT INTO follows VALUES (?, ?)", uid, followed);
    for (const Json& score : user["favourites"])
        database.run("INSERT INTO favourites VALUES (?, ?)", uid, score);
    for (const Json& entry : user["customised"]) {
        database.run("INSERT INTO customisations VALUES (?, ?, ?, ?, ?)", uid, entry["score"], entry["type"],
                     entry["version"], now - entry["hoursAgo"].asInt() * hour);
    }
    for (const Json& request : user["requests"]) {
        database.run("INSERT INTO score_requests (uid, name, author, instrument, link) VALUES (?, ?, ?, ?, '')", uid,
                     request["name"], request["author"], request["instrument"]);
        database.run("INSERT INTO request_votes VALUES (last_insert_rowid(), ?)", uid);
    }
    for (const Json& run : user["runs"]) {
        database.run(R"(INSERT INTO works (uid, score_id, score_name, points, level, file_type, time)
                        VALUES (?, ?, ?, ?, ?, ?, ?))",
                     uid, run["score"], run["name"], run["points"], run["level"], audioWork, now - hour);
    }
    notePractice(database, uid.asInt64(), now, {.seconds = user["practiceMinutes"].asInt() * minute});
    notePractice(database, uid.asInt64(), now, {.seconds = user["courseMinutes"].asInt() * minute, .isCourse = true});
}

void addUsers(Database& database, const Json& users, int64_t now) {
    database.run("INSERT INTO users (uid, nickname) VALUES (?, ?)", editorialUser,
                 base::config().productName + "编辑部");
    for (const Json& user : users)
        database.run("INSERT INTO users (uid, nickname, sex) VALUES (?, ?, ?)", user["uid"], user["nickname"],
                     user["sex"]);
    for (const Json& user : users)
        addDoings(database, user, now);
    // Whoever kept or played a score has visited it.
    database.run(R"(INSERT INTO counters SELECT score_id, ?, count(*) FROM (
                        SELECT score_id FROM favourites UNION ALL SELECT score_id FROM customisations
                        UNION ALL SELECT score_id FROM works) GROUP BY score_id)",
                 static_cast<int>(Counter::Visits));
}

void addWork(Database& database, const Json& work, int64_t now) {
    const std::string file = work["file"].asText();
    if (!hasMedia(file) || database.number("SELECT 1 FROM works WHERE media = ?", mediaPath(file)))
        return;
    const int64_t id = database.number(
        R"(INSERT INTO works (uid, score_id, score_name, points, level, file_type, time, media, is_published)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1) RETURNING id)",
        work["uid"], work["score"], work["name"], work["points"], work["level"],
        file.ends_with(".mp4") ? videoWork : audioWork, now - work["hoursAgo"].asInt() * hour, mediaPath(file));
    for (const Json& admirer : work["likedBy"])
        database.run("INSERT INTO likes VALUES (?, ?)", id, admirer);
}

} // namespace

void addSamples(Database& database, int64_t now) {
    const Json samples = readCatalogueFile("samples.json");
    if (!database.number("SELECT 1 FROM users WHERE uid = ?", editorialUser))
        addUsers(database, samples["users"], now);
    for (const Json& work : samples["works"])
        addWork(database, work, now);
}

} // namespace server
