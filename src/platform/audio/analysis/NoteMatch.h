// How well the notes that were expected explain a strike.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/analysis/Strike.h"

namespace platform::audio {

/// Nothing here assumes a timbre: a note is only the places where its harmonics may be. The measures are ratios, so
/// the level does not matter either.
struct NoteMatch {
    /// Which partials that belong to no expected note count against the match.
    enum class Strangers { Struck, All };

    /// `pitches` are MIDI pitches, at least one.
    static NoteMatch of(const Strike& strike, std::span<const int> pitches, Strangers strangers = Strangers::Struck);

    /// A pitch class of the chord, as the match heard it.
    struct Tone {
        int pitchClass = 0;
        /// That of its strongest note.
        float strength = 0;
        /// The same in the early part of the stretch, whether it rings on or not: a string damped by accident sounds
        /// its pitch only there, just after it was struck.
        float early = 0;
        /// The strongest partial one fret beside the fundamental of one of its notes, as loud as it was in the early
        /// part.
        float besideEarly = 0;
    };

    /// For each expected pitch, its strength against the strongest partial, 0 to 1.
    std::vector<float> strengths;
    /// The chord's pitch classes, weakest first.
    std::vector<Tone> tones;
    /// The strength of the weakest expected pitch class. Doubled notes cannot be told from each other's harmonics.
    float weakestClass = 0;
    float nextWeakestClass = 0;
    /// The strength of that weakest class from partials that no other expected note sounds as its third or fifth
    /// harmonic: what the class's own strings give.
    float weakestClassOwn = 0;
    /// The share of the expected notes' sound that no one note could make alone.
    float polyphony = 0;
    /// The strength of the strongest partial that belongs to no expected note.
    float strongestStranger = 0;
    /// The same among the strangers that are no low harmonic of an open string of a guitar, for a guitar chord: the
    /// strings that it leaves out ring faintly in sympathy there.
    float strongestStrangerOffOpenStrings = 0;
    /// The same among the steady partials a semitone or two from the weakest pitch class, where a string fretted wrong
    /// sounds.
    float strongestInPlaceOfWeakest = 0;
    /// The strongest partial one semitone from the fundamental of a note of the weakest pitch class, whichever note it
    /// belongs to: a string fretted one fret off sounds there, even where its note is another tone of the chord. Its
    /// pitch may still be settling, as it is when the string has just been struck.
    float strongestBesideWeakest = 0;
    /// For every expected pitch class, the strongest partial of no expected note a semitone or two from it, and not
    /// beneath the class's lowest note, over the class's strength; the most of those. Above 1 some string sounds louder
    /// in place of a tone than the tone itself.
    float mostOutdoneTone = 0;
    /// Of all that was struck, the share that belongs to the expected notes.
    float explained = 0;
    /// The share of the expected notes' sound that was struck now, and is not just ringing on.
    float struck = 0;
    /// How loud that part is.
    float struckAmplitude = 0;
    /// Of the new power, noise included, the share in the expected notes' harmonics.
    float tonality = 0;
    /// The share of the expected notes' sound that they would not have if they were all an octave higher.
    float ownOctave = 0;
    /// The expected notes' late amplitude over their early one: low for a click, high when they start late.
    float growth = 0;
    /// The drift of the steadier ones among the expected notes' partials.
    float driftCents = 0;
};

/// Whether `pitches` sound more than one pitch class.
bool isChord(std::span<const int> pitches);

} // namespace platform::audio
