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

/// How much of the sound of `pitches` in the first moments after `onset` was struck then, rather than ringing on: near
/// 1 when strings are struck again, low when what rose was a buzz or a swell. A share, whatever the level.
float renewalOf(const SampleHistory& history, SampleCount onset, std::span<const int> pitches);

/// Whether `stroke` sounds `pitches` on strings, anew, and from its onset on, judged on the last `usualLength`
/// samples of it at most.
bool soundsNotes(const SampleHistory& history, Stroke stroke, std::span<const int> pitches, SampleCount usualLength);

} // namespace platform::audio
