// Finds the sounds of a General MIDI font for the app's own banks and for the ways of touching a string.
#pragma once

#include "platform/midi/Note.h"

namespace platform::midi {

/// One key of one preset of the font.
struct FontSound {
    static constexpr int PercussionBank = 128;

    Patch patch;
    int key = 0;
    bool choked = false; ///< Damped as soon as it is struck.
    float strength = 1;  ///< A share of the note's velocity.
};

std::vector<FontSound> voicingOf(Patch patch, Touch touch, int pitch);

} // namespace platform::midi
