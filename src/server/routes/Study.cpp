// The trainer's study logs, and the weekly statistics of all practice.
#include "server/Calendar.h"
#include "server/api/Feature.h"
#include "server/state/Practice.h"
#include "server/state/Users.h"

#include <set>

namespace server {

namespace {

constexpr int longestLog = 1'000'000;
// The upper bound for times taken from a request, in seconds, applied before any calendar
// arithmetic.
constexpr int64_t latestTime = 32'503'680'000; // The year 3000.

// The trainer's numbers for its modules and for the frames in which chords are practised.
constexpr int chordModule = 1;
constexpr int strumModule = 2;
constexpr int brokenChordModule = 3;
constexpr int chordChangeFrame = 7;
constexpr int rhythmChordChangeFrame = 15;

// One log per user, score and version: the primary key makes the REPLACE in saveLog overwrite the
// earlier one.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS study_logs (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        score_id TEXT NOT NULL,
        version INTEGER NOT NULL,
        log TEXT NOT NULL,
        PRIMARY KEY (uid, score_id, version));
)";

/// Counts each chord, change and pattern once, however many frames were spent on it.
Practice practiceIn(const Json& log) {
    // Sets, so that repeated frames collapse into one entry and the sizes are the counts.
    std::set<std::string> chords, changes, strums, brokenChords;
    for (const Json& frame : log["studyedFrames"]) {
        const int module = frame["module"].asInt();
        const int type = frame["type"].asInt();
        // A change is known by its frame type, whatever its module, and is then not counted as a
        // chord as well. Its key joins the chord names and the data name, so the same chords under
        // another name count separately.
        if (type == chordChangeFrame || type == rhythmChordChangeFrame)
            changes.insert(frame["chordNameArr"].dump() + frame["dataName"].asText());
        else if (module == chordModule)
            chords.insert(frame["dataIndex"].asText());
        // Not an else: a frame of module 2 and type 15 counts as both a chord change and a strum
        // pattern. Only the first index names the pattern, so [3, 5] and [3, 1] are one.
        if (module == strumModule || module == brokenChordModule)
            (module == strumModule ? strums : brokenChords).insert(frame["rsIndexArr"][0].asText());
    }
    // The duration is passed on as the app sent it; notePractice limits it.
    return {.seconds = log["duration"].asInt64(),
            .chords = static_cast<int>(chords.size()),
            .chordChanges = static_cast<int>(changes.size()),
            .strumPatterns = static_cast<int>(strums.size()),
            .brokenChordPatterns = static_cast<int>(brokenChords.size())};
}

HttpReply saveLog(const Call& call) {
    const std::string text = call.text("data", "学习记录", longestLog);
    // Parsed for the check and the counting only. What is stored is the text as it came.
    const Json log = Json::parse(text);
    if (!log.isObject())
        throw Refusal("学习记录有误");
    // The arguments are evaluated before the statement runs, so a missing score id stops the call
    // before anything is written.
    call.database().run("REPLACE INTO study_logs VALUES (?, ?, ?, ?)", call.user(),
                        call.requiredText("score_id", "曲谱编号", 200), call.number("version"), text);
    // The log table keeps only the latest log, while the practice table gains a row with each
    // save.
    notePractice(call.database(), call.user(), call.now(), practiceIn(log));
    return ok();
}

HttpReply savedLog(const Call& call) {
    const Json saved = call.database().row("SELECT log FROM study_logs WHERE uid = ? AND score_id = ? AND version = ?",
                                           call.user(), call.text("score_id"), call.number("version"));
    return ok(Json::object({{"study_frames", saved["log"]}}));
}

HttpReply week(const Call& call) {
    // -1, 0 and 1 pick the week before, the week itself and the week after. Clamping comes before
    // the cast, so a huge number cannot wrap around.
    const int step = static_cast<int>(std::clamp<int64_t>(call.number("type"), -1, 1));
    // Without "time_int" the current week is the base.
    const int64_t start = weekStart(std::clamp<int64_t>(call.number("time_int", call.now()), 0, latestTime), step);
    const Ranking ranking = call.number("rank_type") == 1 ? Ranking::Courses : Ranking::AllPractice;

    // The ranking is paged, but the caller's own figures below are not, so their rank is given
    // even when they stand on another page.
    const Json rows = weekRanking(call.database(), start, ranking, call.page());
    for (Json row : rows) {
        const Profile profile = profileOf(call, row["uid"].asInt64());
        row.set("nickname", profile.nickname).set("avatar", profile.avatarUrl);
    }
    // The start of the chosen week goes back as "time_int", which gives the app a base for the
    // next step.
    return ok(weekFigures(call.database(), call.user(), start, ranking).set("time_int", start).set("rank_list", rows));
}

const Feature feature(tables, {
                                  {"POST", "/v1/records/create", Access::User, saveLog},
                                  {"GET", "/v1/get_score_play", Access::Anyone, savedLog},
                                  {"GET", "/v1/week_play", Access::User, week},
                              });

} // namespace

} // namespace server
