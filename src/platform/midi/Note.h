// One note as it is to sound, and the instrument that plays it.
#pragma once

#include <vector>

namespace platform::midi {

/// An instrument as scores and the app name it: General MIDI, and the banks below.
struct Patch {
    static constexpr int DeadNoteBank = 1;
    static constexpr int SlapBank = 2;
    static constexpr int DrumBank = 126;

    int preset = 0;
    int bank = 0;
};

/// How a string is made to sound.
enum class Touch { Plain, PalmMuted, Dead, Slapped, Harmonic };

/// The pitch moves in a straight line from one such point to the next.
struct PitchPoint {
    double time; ///< Seconds into the note.
    float semitones;
};

struct Note {
    double start = 0;
    double length = 0;
    int pitch = 0;
    int velocity = 0;
    int track = 0;
    int voice = 0;
    Touch touch = Touch::Plain;
    std::vector<PitchPoint> glide;
    float vibrato = 0; ///< How far above its pitch a vibrato takes it, in semitones.
    float level = 1;   ///< A factor on the loudness that its velocity gives; unlike the velocity, it keeps the tone.

    double end() const { return start + length; }
    /// Semitones above `pitch` at `time`, which is on the clock of `start`.
    float bendAt(double time) const;
};

} // namespace platform::midi
