// One place in a ranking of a score: the player, what they scored or how many like their work, and the work's kind.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace app {

using namespace engine;

enum class RankedBy { Score, Likes };

/// `place` counts from 1. A tap on the player opens their page.
void showRankingEntry(Node& row, const Json& entry, int place, RankedBy measure);

/// The server's entry for the user, with the name, picture and level that the app knows.
Json asOwnEntry(const Json& entry);

inline bool hasWork(const Json& entry) {
    return entry["is_post"].asInt() == 1;
}

} // namespace app
