/*
 * Keeps a diary with one row per sitting and works out levels, weekly figures and rankings from it
 * on each query. No totals are stored, so a new row counts at once. A week runs from the given
 * time up to, but not including, weekStart(week, 1), so callers must pass the start of a week. One
 * query serves both the ranking and a user's own place in it, which keeps the two in agreement.
 */
#include "server/state/Practice.h"

#include "server/Calendar.h"
#include "server/api/Feature.h"

namespace server {

namespace {

constexpr int64_t hour = 3600;
constexpr int64_t longestSitting = 4 * hour;
// Must stay in ascending order, as levelOf searches it by halves.
constexpr std::array levelThresholds{1 * hour, 5 * hour, 20 * hour, 60 * hour};

const Feature diary(R"(
    CREATE TABLE IF NOT EXISTS practice (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        time INTEGER NOT NULL,
        seconds INTEGER NOT NULL,
        is_course INTEGER NOT NULL,
        chords INTEGER NOT NULL,
        chord_changes INTEGER NOT NULL,
        strums INTEGER NOT NULL,
        broken_chords INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS practice_by_user ON practice (uid, time);
)");

// A minute that was begun counts, so that a first short lesson shows.
const std::string ranked = R"(
    SELECT uid, row_number() OVER (ORDER BY sum(seconds) DESC, uid) AS rank, (sum(seconds) + 59) / 60 AS duration
    FROM practice WHERE time >= ? AND time < ? AND (is_course OR NOT ?) GROUP BY uid HAVING sum(seconds) > 0)";

} // namespace

void notePractice(Database& database, UserId user, int64_t time, const Practice& practice) {
    // Seconds are held between 0 and four hours: 18000 is stored as 14400, and a negative value as
    // 0. The values follow the column order of the table.
    database.run("INSERT INTO practice VALUES (?, ?, ?, ?, ?, ?, ?, ?)", user, time,
                 std::clamp<int64_t>(practice.seconds, 0, longestSitting), practice.isCourse, practice.chords,
                 practice.chordChanges, practice.strumPatterns, practice.brokenChordPatterns);
}

int levelOf(Database& database, UserId user) {
    const int64_t seconds = database.number("SELECT sum(seconds) FROM practice WHERE uid = ?", user);
    // A threshold counts as soon as it is reached: 3599 seconds give level 1, 3600 give level 2,
    // and 60 hours or more give level 5.
    return 1 + static_cast<int>(std::ranges::upper_bound(levelThresholds, seconds) - levelThresholds.begin());
}

Json weekFigures(Database& database, UserId user, int64_t week, Ranking ranking) {
    const int64_t end = weekStart(week, 1);
    // A sum over no rows is null, hence the ifnull; a week without practice still yields a row of
    // zeros. 61 seconds make 2 minutes. The chords and patterns are added up over the sittings,
    // and cover all practice whatever the ranking.
    Json figures = database.row(R"(
        SELECT (ifnull(sum(seconds), 0) + 59) / 60 AS duration,
               (ifnull(sum(seconds * is_course), 0) + 59) / 60 AS course_duration,
               ifnull(sum(chords), 0) AS chords_count, ifnull(sum(chord_changes), 0) AS chords_change_count,
               ifnull(sum(strums), 0) AS stroke_rhythm, ifnull(sum(broken_chords), 0) AS resolve_rhythm
        FROM practice WHERE uid = ? AND time >= ? AND time < ?)",
                                user, week, end);
    // The uid is filtered outside the ranking query. Inside it, the ranks would be given after the
    // filter, and everyone would be first.
    return figures.set("duration_rank", database.number("SELECT rank FROM (" + ranked + ") WHERE uid = ?", week, end,
                                                        ranking == Ranking::Courses, user));
}

Json weekRanking(Database& database, int64_t week, Ranking ranking, const Page& page) {
    // The values are bound in the order of the question marks: first the three inside `ranked`,
    // then the limit and the offset.
    return database.rows(ranked + " ORDER BY rank LIMIT ? OFFSET ?", week, weekStart(week, 1),
                         ranking == Ranking::Courses, page.size, page.offset());
}

} // namespace server
