// Sound held in memory, and its conversion between rates and channel counts.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct SRC_STATE_tag;

namespace engine {

/// The format of everything that plays. The microphone has the same rate and one channel.
inline constexpr int MixRate = 48000;
inline constexpr int MixChannels = 2;

/// The nearest count of frames; 0 for a time that is negative or not a number.
inline size_t framesIn(double seconds, int rate = MixRate) {
    constexpr double Longest = 1e9;
    return seconds > 0 ? static_cast<size_t>(std::llround(std::fmin(seconds, Longest) * rate)) : 0;
}

inline double secondsOf(size_t frames, int rate = MixRate) {
    return static_cast<double>(frames) / rate;
}

struct Sound {
    int rate = MixRate;
    int channels = 1;
    std::vector<float> samples; ///< Interleaved, -1 to 1.

    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return secondsOf(frames(), rate); }
};

/// One channel is the average of all; more channels repeat or drop those there are.
std::vector<float> withChannels(std::span<const float> samples, int from, int to);
Sound converted(Sound sound, int rate, int channels);

/// Changes the rate of a stream. It holds a few frames back but does not shift the sound in time.
class Resampler {
public:
    Resampler(int fromRate, int toRate, int channels = 1);

    /// `last` also brings out what was held back.
    std::vector<float> feed(std::span<const float> samples, bool last = false);

private:
    double _ratio;
    int _channels;
    std::unique_ptr<SRC_STATE_tag, SRC_STATE_tag* (*)(SRC_STATE_tag*)> _state;
};

} // namespace engine
