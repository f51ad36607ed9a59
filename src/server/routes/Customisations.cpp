// The scores that a user has had made into a course or into an easier arrangement.
#include "server/api/Feature.h"
#include "server/state/Records.h"

#include <fmt/format.h>

namespace server {

namespace {

// Only a filter for listing, never stored, since add refuses it. The queries write it as a plain 0
// in "IN (0, type)", so the two must change together.
constexpr int anyType = 0;
constexpr int courseType = 1;
constexpr int arrangementType = 2;
// The lowest version that add accepts; with lastVersion the range is -1 to 3, both included.
constexpr int storedVersion = -1;
constexpr int lastVersion = 3;
constexpr int reminderCount = 10;

// The same score may stand here several times for one user, once for each pair of type and
// version. The UNIQUE constraint is what makes the REPLACE in add renew a row instead of doubling
// it.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS customisations (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        score_id TEXT NOT NULL,
        type INTEGER NOT NULL,
        version INTEGER NOT NULL,
        time INTEGER NOT NULL,
        UNIQUE (uid, score_id, type, version));
)";

/// The rows whose score is in the catalogue and for the call's instrument.
std::vector<Json> ofInstrument(const Call& call, const Json& rows) {
    // The instrument is known to the catalogue and not to the table, so rows are filtered here and
    // not in SQL. Callers pass the rows that remain to scoreNamed and count on their scores being
    // found.
    std::vector<Json> kept;
    std::ranges::copy_if(rows, std::back_inserter(kept), [&](const Json& row) {
        const Score* score = call.catalogue().findScore(row["score_id"].asText());
        return score && score->instrument == call.instrument();
    });
    return kept;
}

/// Who has lately customised what, for the ticker.
Json reminders(const Call& call, int64_t type) {
    // "?1 IN (0, type)" holds for every row when the type is 0, and otherwise only for rows of
    // that type. The 200 newest are read and the instrument is filtered afterwards, so fewer than
    // reminderCount may be left.
    const Json rows = call.database().rows(R"(
        SELECT score_id, time, nickname FROM customisations JOIN users USING (uid)
        WHERE ?1 IN (0, type) ORDER BY time DESC, customisations.rowid DESC LIMIT 200)",
                                           type);
    Json records = Json::array();
    for (const Json& row : Page{0, reminderCount}.of(ofInstrument(call, rows))) {
        const Score& score = scoreNamed(call, row["score_id"].asText());
        records.add(Json::object({{"user_name", row["nickname"]},
                                  {"score_name", score.name},
                                  {"create_time", row["time"].asText()},
                                  {"score_info", scoreRecord(call, score)}}));
    }
    return records;
}

// The page is cut after the filter by instrument, so the total counts only what the app can show.
// REPLACE gives a renewed row a new rowid, so sorting by rowid brings it to the top.
HttpReply list(const Call& call) {
    const int64_t type = call.number("type", anyType);
    const std::vector<Json> rows = ofInstrument(
        call, call.database().rows("SELECT * FROM customisations WHERE uid = ? AND ? IN (0, type) ORDER BY rowid DESC",
                                   call.user(), type));
    // The entries carry the order and the scores the details. Each entry is "id,version,type", as
    // in "tune,-1,2". Scores are keyed by id, so one customised in both types has two entries but
    // a single record.
    Json entries = Json::array();
    Json scores = Json::object();
    for (const Json& row : call.page().of(rows)) {
        const Score& score = scoreNamed(call, row["score_id"].asText());
        entries.add(fmt::format("{},{},{}", score.id, row["version"].asInt(), row["type"].asInt()));
        scores.set(score.id, scoreRecord(call, score));
    }
    // A call for any type gets the banners of the courses, like one for the course type.
    return okPagedInside(
        Json::object({{"banners", bannerRecords(call, type == arrangementType ? "arrangements" : "courses")},
                      {"reminds", reminders(call, type)},
                      {"data_list", entries},
                      {"data", scores}}),
        call.page(), std::ssize(rows));
}

HttpReply add(const Call& call) {
    const Score& score = scoreNamed(call, call.text("score_id"));
    const int64_t type = call.number("type");
    const int64_t version = call.number("score_version");
    // The type must be one of the two real ones; 0, which list accepts as a filter, is refused
    // here.
    if ((type != courseType && type != arrangementType) || version < storedVersion || version > lastVersion)
        throw Refusal("没有这种定制方式");
    if (!score.hasChords)
        throw Refusal("这首曲谱没有和弦，无法定制");
    // Adding the same customisation again only renews its time and place in the list. The values
    // follow the order of the columns.
    call.database().run("REPLACE INTO customisations VALUES (?, ?, ?, ?, ?)", call.user(), score.id, type, version,
                        call.now());
    return ok();
}

/// The Mine tab lists both types but always names the arrangement type, so the other one goes when that is not there.
HttpReply remove(const Call& call) {
    // "type = ?" is 1 for the named type and sorts first, and LIMIT 1 takes a single row. If a
    // score has types 1 and 2 in the same version, a call naming 2 removes the 2, and a second one
    // removes the 1. With no row at all the subquery is null, which equals no rowid, so nothing is
    // deleted and the refusal follows.
    const bool removed = call.database().run(R"(
        DELETE FROM customisations WHERE rowid = (
            SELECT rowid FROM customisations WHERE uid = ? AND score_id = ? AND version = ?
            ORDER BY type = ? DESC LIMIT 1))",
                                             call.user(), call.text("score_id"), call.number("score_version"),
                                             call.number("custom_type"));
    if (!removed)
        throw Refusal("这条定制已不存在");
    return ok();
}

const Feature feature(tables, {
                                  {"GET", "/v1/custom_list_new", Access::Anyone, list},
                                  {"POST", "/v1/custom_new", Access::User, add},
                                  {"POST", "/v1/del_score_custom_new", Access::User, remove},
                              });

} // namespace

} // namespace server
