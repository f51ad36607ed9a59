// The distinct chords of some measures of a track, and the changes between them.
#pragma once

#include "platform/score/analysis/Performance.h"

#include <set>
#include <span>

namespace platform::score::analysis {

struct UsedChord {
    Chord chord;
    int count = 0;
    std::set<int> beats;    ///< Its places within a measure. A chord held over a bar line has place 0.
    float shortestStay = 0; ///< Seconds, within one measure.
};

/// Indexes into `ChordUsage::chords`. A change and its reverse are one entry, in the direction first met.
struct ChordChange {
    int from, to;
    int count;
};

/// Both lists are in order of first appearance.
struct ChordUsage {
    std::vector<UsedChord> chords;
    std::vector<ChordChange> changes;
};

/// No `measures` means all of them. A change counts only when both of its sides lie in the measures.
ChordUsage chordUsageOf(const Performance& track, std::span<const int> measures = {});

} // namespace platform::score::analysis
