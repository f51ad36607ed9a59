/*
 * Fills the database with the sample accounts, their doings and their published works, from one
 * JSON file. The editorial account's row tells whether the accounts have been added, so that half
 * happens once. Works are checked one by one on every run, so one whose recording was absent
 * before can still be added later. The file gives times as distances into the past, which are
 * taken from `now`. Accounts come before everything that refers to them.
 */
#include "server/state/Samples.h"

#include "base/Config.h"
#include "server/state/Practice.h"
#include "server/state/Records.h"
#include "server/state/Users.h"
#include "server/state/Works.h"

namespace server {

namespace {

// Stored times count in seconds, so "hoursAgo" of 3 becomes `now` - 10800.
constexpr int64_t minute = 60;
constexpr int64_t hour = 60 * minute;

// Needs all the sample users in place, since a follow refers to the accounts at both of its ends.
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
        // The requester is the first to vote for the request. last_insert_rowid() means the
        // request inserted just above, so no other insert may come between the two.
        database.run("INSERT INTO request_votes VALUES (last_insert_rowid(), ?)", uid);
    }
    for (const Json& run : user["runs"]) {
        // No media is given and "is_published" keeps its default of 0, so these runs are not shown
        // as posts.
        database.run(R"(INSERT INTO works (uid, score_id, score_name, points, level, file_type, time)
                        VALUES (?, ?, ?, ?, ?, ?, ?))",
                     uid, run["score"], run["name"], run["points"], run["level"], audioWork, now - hour);
    }
    // Course time goes in as an entry of its own, because the flag holds for a whole entry. 30
    // minutes are noted as 1800 seconds.
    notePractice(database, uid.asInt64(), now, {.seconds = user["practiceMinutes"].asInt() * minute});
    notePractice(database, uid.asInt64(), now, {.seconds = user["courseMinutes"].asInt() * minute, .isCourse = true});
}

// Ends by deriving the play counters from the rows just added, so that step must stay last. Each
// row counts, even several by one user: a score with one favourite, one customisation and two runs
// starts with 4 plays. The insert has no conflict clause and expects no counters for these scores
// yet.
void addUsers(Database& database, const Json& users, int64_t now) {
    database.run("INSERT INTO users (uid, nickname) VALUES (?, ?)", editorialUser,
                 base::config().productName + "编辑部");
    for (const Json& user : users)
        database.run("INSERT INTO users (uid, nickname, sex) VALUES (?, ?, ?)", user["uid"], user["nickname"],
                     user["sex"]);
    // A second pass, because a user may follow one who stands later in the list.
    for (const Json& user : users)
        addDoings(database, user, now);
    // Whoever kept or played a score has played it.
    database.run(R"(INSERT INTO counters SELECT score_id, ?, count(*) FROM (
                        SELECT score_id FROM favourites UNION ALL SELECT score_id FROM customisations
                        UNION ALL SELECT score_id FROM works) GROUP BY score_id)",
                 static_cast<int>(Counter::Plays));
}

/// "callUsers" lists the ids of the users that the text mentions, in order; the text holds their codes.
Json mentionOf(const Json& entry) {
    std::string ids;
    // Ids 7 and 9 give "7,9"; an entry that mentions nobody gives an empty string.
    for (const Json& user : entry["callUsers"])
        ids += (ids.empty() ? "" : ",") + user.asText();
    return Json(ids);
}

// Collects the codes from the text itself and joins them with nothing between: "{@A} and {@B}"
// gives "{@A}{@B}".
std::string mentionCodesOf(const Json& entry) {
    std::string codes;
    const std::string text = entry["text"].asText();
    for (size_t start = text.find("{@"); start != std::string::npos; start = text.find("{@", start + 1)) {
        const size_t end = text.find('}', start);
        // A code that is never closed ends the search, as no later one can be closed either.
        if (end == std::string::npos)
            break;
        codes += text.substr(start, end + 1 - start);
    }
    return codes;
}

void addComments(Database& database, int64_t work, const Json& comments, int64_t now) {
    for (const Json& comment : comments) {
        // The new id is needed at once, for the likes and replies that hang on the comment.
        const int64_t id = database.number(R"(
            INSERT INTO comments (work, uid, content, call_users, call_users_name, time) VALUES (?, ?, ?, ?, ?, ?)
            RETURNING id)",
                                           work, comment["uid"], comment["text"], mentionOf(comment),
                                           mentionCodesOf(comment), now - comment["hoursAgo"].asInt() * hour);
        for (const Json& admirer : comment["likedBy"])
            database.run("INSERT INTO comment_likes VALUES (?, ?, ?)", commentLike, id, admirer);
        for (const Json& reply : comment["replies"]) {
            // Sample replies all answer the comment itself, so "to_uid" is its author and
            // "reply_to" stays null. Their age is given in minutes, not hours.
            database.run(R"(INSERT INTO replies (comment, uid, to_uid, content, call_users, call_users_name, time)
                            VALUES (?, ?, ?, ?, ?, ?, ?))",
                         id, reply["uid"], comment["uid"], reply["text"], mentionOf(reply), mentionCodesOf(reply),
                         now - reply["minutesAgo"].asInt() * minute);
        }
    }
}

void addWork(Database& database, const Json& work, int64_t now) {
    // The media path identifies a sample work from one run to the next, so two works in the file
    // cannot share a recording: the second would be taken for the first.
    const std::string file = work["file"].asText();
    // A database seeded before a sample player joined has no account for their works.
    if (!hasMedia(file) || database.number("SELECT 1 FROM works WHERE media = ?", mediaPath(file)) ||
        !database.number("SELECT 1 FROM users WHERE uid = ?", work["uid"]))
        return;
    // Published from the start, unlike the runs in addDoings. The file's extension alone decides
    // between video and audio.
    const int64_t id = database.number(
        R"(INSERT INTO works (uid, score_id, score_name, points, level, file_type, time, media, is_published)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1) RETURNING id)",
        work["uid"], work["score"], work["name"], work["points"], work["level"],
        file.ends_with(".mp4") ? videoWork : audioWork, now - work["hoursAgo"].asInt() * hour, mediaPath(file));
    for (const Json& admirer : work["likedBy"])
        database.run("INSERT INTO likes VALUES (?, ?)", id, admirer);
    database.run("INSERT INTO post_texts VALUES (?, ?, ?)", id, work["content"].asText(), work["views"].asInt());
    addComments(database, id, work["comments"], now);
}

} // namespace

void addSamples(Database& database, int64_t now) {
    const Json samples = readCatalogueFile("samples.json");
    // Once the editorial account exists, users added to the file later are not inserted, and
    // addWork passes over their works.
    if (!database.number("SELECT 1 FROM users WHERE uid = ?", editorialUser))
        addUsers(database, samples["users"], now);
    for (const Json& work : samples["works"])
        addWork(database, work, now);
}

} // namespace server
