// How well the notes that were expected explain a strike.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/analysis/Strike.h"

namespace platform::audio {

/// Nothing here assumes a timbre: a note is only the places where its harmonics may be. Every measure is a ratio, so
/// the level does not matter either.
struct NoteMatch {
    /// `pitches` are MIDI pitches, at least one.
    static NoteMatch of(const Strike& strike, std::span<const int> pitches);

    /// For each expected pitch, its strength against the strongest partial, 0 to 1.
    std::vector<float> strengths;
    /// The strength of the weakest expected pitch class. Doubled notes cannot be told from each other's harmonics.
    float weakestClass = 0;
    /// The strength of the strongest new partial that belongs to no expected note.
    float strongestStranger = 0;
    /// Of all that was struck, the share that belongs to the expected notes.
    float explained = 0;
    /// The share of the expected notes' sound that was struck now, and is not just ringing on.
    float struck = 0;
    /// Of the new power, noise included, the share in the expected notes' harmonics.
    float tonality = 0;
    /// The share of the expected notes' sound that they would not have if they were all an octave higher.
    float ownOctave = 0;
    /// The expected notes' late amplitude over their early one: low for a click, high when they start late.
    float growth = 0;
    /// The median drift of the expected notes' partials.
    float driftCents = 0;
};

/// Whether `pitches` sound more than one pitch class.
bool isChord(std::span<const int> pitches);

} // namespace platform::audio
