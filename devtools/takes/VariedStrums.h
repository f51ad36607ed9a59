// Strums of guitars that no recording covers: other strings, bodies, tunings, hands and rooms, made up at random.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "devtools/takes/Sounds.h"

namespace takes {

/// Frets string 1 first, -1 for a string not played.
using Frets = std::array<int, 6>;

struct GuitarChord {
    std::string name;
    Frets frets;
};

/// The usual shapes of the ten chords that the lessons teach first.
const std::vector<GuitarChord>& usualChords();

/// The MIDI pitches of `frets` in the standard tuning, string 1 first.
std::vector<int> pitchesOf(const Frets& frets);

/// What sets one made-up guitar, hand and room apart from another.
struct Guitar {
    /// How fast the harmonics fall with their number: about 1 for new steel strings, 2 for old nylon ones.
    float dullness = 1.4f;
    float pluckPoint = 0.15f;
    /// Seconds for the fundamental to fall 60 dB, and the frequency at which the decay doubles.
    float ringSeconds = 4;
    float dampingFrequency = 600;
    float stiffness = 5e-5f;
    /// The body's resonances: frequency, width and gain, a gain of 1 doubling the partials at its top.
    std::array<std::array<float, 3>, 3> resonances{};
    /// Under this frequency the body gives little: a low string's fundamental may be nearly gone.
    float bodyCutoff = 70;
    float offsetCents = 0;
    /// Each string's own error after a rough tuning.
    std::array<float, 6> stringCents{};
    /// How far a plucked string starts sharp, settling within a tenth of a second.
    float glideCents = 0;
    /// Seconds from the first string to the last, and whether the strum goes up from string 1.
    float strumSeconds = 0.03f;
    bool upwards = false;
    /// A string of the chord that is damped by accident, or that buzzes on a fret; -1 for none.
    int dampedString = -1;
    int buzzingString = -1;
    /// An open string outside the shape that is struck too; only ever a chord tone.
    int strayString = -1;
    float peakDecibels = -12;
    float reverbSeconds = 0.3f;
    float reverbShare = 0.2f;
    /// The room's noise against the peak.
    float noiseDecibels = -40;
};

/// A guitar made up from `seed`, anywhere in the ranges that real guitars, hands and rooms cover.
Guitar randomGuitar(unsigned seed, const Frets& frets);

/// A second of the room, then the strum, ringing for two seconds.
Sound strumOn(const Guitar& guitar, const Frets& frets, unsigned seed);

} // namespace takes
