// The recent past of a stream of samples, addressed by position in the stream.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/audio/analysis/Signal.h"

namespace platform::audio {

class SampleHistory {
public:
    /// Appends `samples` and calls `onHop` whenever the stream reaches a multiple of `hop`, so that what a listener
    /// hears does not depend on how the stream is cut into blocks.
    template <class OnHop>
    void append(std::span<const float> samples, SampleCount hop, OnHop onHop) {
        for (const float sample : samples) {
            _ring[static_cast<size_t>(_end++ % Capacity)] = std::isfinite(sample) ? sample : 0;
            if (_end % hop == 0) {
                onHop();
            }
        }
    }

    /// The number of samples appended so far.
    SampleCount end() const { return _end; }

    /// What lies before the stream, after its end or too far back reads as silence.
    std::vector<float> read(SampleCount start, SampleCount length) const {
        std::vector<float> samples(static_cast<size_t>(length));
        const SampleCount last = std::min(start + length, _end);
        for (SampleCount position = std::max({start, _end - Capacity, SampleCount{0}}); position < last; ++position) {
            samples[static_cast<size_t>(position - start)] = _ring[static_cast<size_t>(position % Capacity)];
        }
        return samples;
    }

    /// Half the distance between the extremes, which a microphone's constant offset does not change.
    float peak(SampleCount start, SampleCount length) const {
        const auto [lowest, highest] = std::ranges::minmax(read(start, length));
        return (highest - lowest) / 2;
    }

private:
    static constexpr SampleCount Capacity = 1 << 16;

    std::vector<float> _ring = std::vector<float>(Capacity);
    SampleCount _end = 0;
};

} // namespace platform::audio
