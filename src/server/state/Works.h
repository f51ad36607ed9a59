// Graded runs and their recordings. A run becomes a work that others can see once its recording is published.
#pragma once

#include "server/api/Call.h"

namespace server {

/// The values of the app's "file_type".
constexpr int videoWork = 0;
constexpr int audioWork = 1;

/// The values of the app's "like_type"; the table "comment_likes" keeps the last two as its "kind".
constexpr int postLike = 0;
constexpr int commentLike = 1;
constexpr int replyLike = 2;

/// The row of a published work. Refuses any other.
Json publishedWork(const Call& call, int64_t id);

/// The record of a work, as the lists of posts carry it, from its row in the table "works".
Json workRecord(const Call& call, const Json& row);

/// Deletes the works of these rows with their recordings, likes and notices.
void deleteWorks(const Call& call, const Json& rows);

} // namespace server
