// Sounds to play in tests, and ways to measure what came out.
#pragma once

#include "engine/audio/AudioSystem.h"

#include <numbers>
#include <numeric>

namespace engine {

inline Sound tone(double hertz, double seconds, int rate = MixRate) {
    Sound sound{rate, 1, std::vector<float>(framesIn(seconds, rate))};
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * hertz * secondsOf(i, rate)));
    }
    return sound;
}

/// Lets time pass and returns the output in mono.
inline std::vector<float> outputOf(double seconds) {
    std::vector<float> output;
    const auto tap = audioSystem().tapOutput([&](std::span<const float> block, double) {
        const auto mono = withChannels(block, MixChannels, 1);
        output.insert(output.end(), mono.begin(), mono.end());
    });
    audioSystem().advance(seconds);
    return output;
}

inline double levelOf(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The largest jump between neighbouring samples: a click stands out from a tone's own.
inline float largestStep(std::span<const float> samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

/// Of a pure tone.
inline double frequencyOf(std::span<const float> samples, int rate = MixRate) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return rises / secondsOf(samples.size(), rate);
}

} // namespace engine
