// Decides whether given notes were struck at an onset.
#pragma once

#include <span>

#include "platform/audio/analysis/SampleHistory.h"

namespace platform::audio {

/// The sound from an onset up to `end`.
struct Stroke {
    /// Less than this tells no pitch.
    static constexpr SampleCount ShortestLength = samplesIn(0.064);

    SampleCount onset = 0;
    SampleCount end = 0;
};

/// How much of a stroke is normally enough, for a beat of `beatSeconds`. Chords need longer, for their close partials
/// to come apart, and get the look that tells chords a semitone apart when their beat leaves room for it.
SampleCount usualStrokeLength(std::span<const int> pitches, double beatSeconds);

/// A string struck again as loud as it still rings renews about this share of its sound, the new vibration adding to
/// the old in a random phase; struck harder, more. A buzz or a swell renews less.
inline constexpr float MinRenewal = 0.4f;

/// What was struck anew at an onset, of the sound of the expected notes.
struct Renewal {
    /// How much of the notes' sound in the first moments after the onset was struck then, rather than ringing on: near
    /// 1 when strings are struck again, low when what rose was a buzz or a swell. A share, whatever the level.
    float share = 0;
    /// How many of the notes that sound then renewed less than `MinRenewal` of their own sound. A strum strikes every
    /// string at once; what follows it, a buzz or the hand touching the strings again, renews some of them only.
    int notesLeftRinging = 0;
    /// How many renewed at least that share: strings that the hand struck.
    int notesStruck = 0;
};

Renewal renewalOf(const SampleHistory& history, SampleCount onset, std::span<const int> pitches);

/// Whether `stroke` sounds `pitches` on strings, anew, and from its onset on, judged on the last `usualLength`
/// samples of it at most.
bool soundsNotes(const SampleHistory& history, Stroke stroke, std::span<const int> pitches, SampleCount usualLength);

} // namespace platform::audio
