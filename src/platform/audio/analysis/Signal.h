// The sample rate and the units that all listening shares.
#pragma once

#include <cmath>
#include <cstdint>

namespace platform::audio {

/// Every listener takes mono samples in -1..1 at this rate.
inline constexpr int AnalysisRate = 32000;

/// Sound that peaks below this level is silence, until a listener is given another gate.
inline constexpr float DefaultGateDecibels = -48;

/// A position in the stream that a listener has been fed, or a length of it.
using SampleCount = std::int64_t;

constexpr SampleCount samplesIn(double seconds) {
    return static_cast<SampleCount>(seconds * AnalysisRate + (seconds < 0 ? -0.5 : 0.5));
}

constexpr double secondsIn(SampleCount samples) {
    return static_cast<double>(samples) / AnalysisRate;
}

inline float frequencyOfPitch(float midiPitch) {
    return 440 * std::exp2((midiPitch - 69) / 12);
}

/// Positive when `frequency` is the higher one.
inline float centsAbove(float reference, float frequency) {
    return 1200 * std::log2(frequency / reference);
}

inline float amplitudeOfDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

} // namespace platform::audio
