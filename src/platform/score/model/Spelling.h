// Names pitches: their letters and accidentals, and their degrees in a key.
#pragma once

#include "platform/score/model/Beat.h"

namespace platform::score {

inline constexpr int semitonesPerOctave = 12;
inline constexpr int stepsPerOctave = 7;

/// These two round down, also below 0.
constexpr int modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}
constexpr int quotient(int value, int divisor) {
    return (value - modulo(value, divisor)) / divisor;
}

/// The letter, C being 0 and B 6. Of a spelling less a key's sharps, the degree from 0.
constexpr int stepOf(Spelling spelling) {
    return modulo(4 * spelling, stepsPerOctave);
}

/// Sharps, or flats below 0. Of a spelling less a key's sharps, those beyond the key's own.
constexpr int alterationOf(Spelling spelling) {
    return quotient(spelling + 1, stepsPerOctave);
}

constexpr int pitchClassOf(Spelling spelling) {
    return modulo(7 * spelling, semitonesPerOctave);
}

/// The usual name of a MIDI note in a key. In C major the black keys are C#, Eb, F#, G# and Bb.
constexpr Spelling spell(int pitch, Key key) {
    const Spelling flattest = key.sharps - 3;
    return flattest + modulo(7 * pitch - flattest, semitonesPerOctave);
}

/// Counts letters up from the C of MIDI note 0.
constexpr int diatonicIndex(int pitch, Spelling spelling) {
    return quotient(pitch - alterationOf(spelling), semitonesPerOctave) * stepsPerOctave + stepOf(spelling);
}

} // namespace platform::score
