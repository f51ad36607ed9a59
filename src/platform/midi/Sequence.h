// Reads a laid-out score as a player would: ties are held, strums spread, techniques and dynamics played.
#pragma once

#include "platform/midi/Note.h"

namespace platform::score::raw {
struct MusicScoreRender;
}

namespace platform::midi {

/// Holds nothing of the render that it was made from.
struct Sequence {
    /// One for each track of the score, and a last one for the click track.
    std::vector<Patch> patches;
    /// In the order of their starts, in seconds of the score.
    std::vector<Note> notes;
    double length = 0;

    int clickTrack() const { return static_cast<int>(patches.size()) - 1; }
};

Sequence sequenceOf(const score::raw::MusicScoreRender& render);

} // namespace platform::midi
