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

/// How much of a stroke is normally enough. Chords need longer, for their close partials to come apart.
SampleCount usualStrokeLength(std::span<const int> pitches);

/// Whether `stroke` sounds `pitches` on strings, anew, and from its onset on.
bool soundsNotes(const SampleHistory& history, Stroke stroke, std::span<const int> pitches);

} // namespace platform::audio
