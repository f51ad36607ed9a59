// The diary of what each user has practised, and the figures and ranks that follow from it.
#pragma once

#include "server/api/Call.h"

namespace server {

/// The values are those of the app's "rank_type".
enum class Ranking { AllPractice = 0, Courses = 1 };

struct Practice {
    int64_t seconds = 0;
    bool isCourse = false;
    int chords = 0;
    int chordChanges = 0;
    int strumPatterns = 0;
    int brokenChordPatterns = 0;
};

void notePractice(Database& database, UserId user, int64_t time, const Practice& practice);

/// From 1 to 5, by the time ever spent practising.
int levelOf(Database& database, UserId user);

/// The user's totals for the week that starts at `week`, under the keys that the app reads. Times are in minutes.
Json weekFigures(Database& database, UserId user, int64_t week, Ranking ranking);
/// Rows of "uid", "rank" and "duration" for everyone who practised in that week, the longest first.
Json weekRanking(Database& database, int64_t week, Ranking ranking, const Page& page);

} // namespace server
