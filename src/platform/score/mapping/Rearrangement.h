// Derives an arrangement of a score: the same song with other rhythms or other chords on one track.
#pragma once

#include "platform/score/mapping/RhythmText.h"

#include <span>

namespace platform::score {

struct ChordReplacement {
    std::vector<int> frets; ///< Of the chord in the score.
    ChordShape replacement;
};

/// Without rules, every bar takes the first text in its time signature. A bar stays as written when its text is its
/// own, cannot be read or does not fit it.
Score rearranged(Score score, int track, const RhythmMap& rhythms, std::span<const ChordReplacement> chords);

} // namespace platform::score
