// One place in a ranking of a score: the player, what they scored or how many like their work, and the work's kind.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace app {

enum class RankedBy { Score, Likes };

/// `place` counts from 1. A tap on the player opens their page.
void showRankingEntry(engine::Node& row, const base::Json& entry, int place, RankedBy measure);

/// The server's entry for the user, with the name, picture and level that the app knows.
base::Json asOwnEntry(const base::Json& entry);

inline bool hasWork(const base::Json& entry) {
    return entry["is_post"].asInt() == 1;
}

} // namespace app
