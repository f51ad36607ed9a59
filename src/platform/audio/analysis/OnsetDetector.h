// Finds the moments at which something new starts to sound, by the rise of the spectrum on a logarithmic scale.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/audio/analysis/SampleHistory.h"

namespace platform::audio {

struct Onset {
    SampleCount position = 0;
    /// How sharply the spectrum rose.
    float strength = 0;
    /// How loud the sound is in the moments after it: half the distance between the extremes.
    float level = 0;
};

/// It is generous: a click or a syllable is an onset too. What was struck is for `Strike` to say.
class OnsetDetector {
public:
    static constexpr SampleCount Hop = samplesIn(0.005);
    /// How much sound each rise is measured over: an onset stands for a sound that began within it.
    static constexpr SampleCount FrameLength = 1024;

    /// To be called every `Hop` samples. Answers an onset about 35 ms after it.
    std::optional<Onset> advance(const SampleHistory& history);

private:
    float riseTo(std::vector<float> bands);

    std::deque<std::vector<float>> _earlierBands;
    std::deque<float> _rises;
    float _loudestBand = 0;
};

} // namespace platform::audio
