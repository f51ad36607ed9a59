/*
 * Splits a flat list of numbers into parallel lists.
 */
#include "app/score/layout/ScoreTypes.h"

namespace app::MultiScore {

MicroBeatParts MicroBeatParts::of(const List<int>& triples) {
    MicroBeatParts parts;
    // Seven numbers give two parts, and the seventh is dropped.
    for (int first = 0; first + 2 < triples.size(); first += 3) {
        parts.trackIndexArr.push_back(triples[first]);
        parts.beatIndexArr.push_back(triples[first + 2]);
    }
    return parts;
}

} // namespace app::MultiScore
