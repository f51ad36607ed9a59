// A queue of samples between one writing and one reading thread, in which neither allocates or waits.
#pragma once

#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

namespace engine {

class SampleRing {
public:
    explicit SampleRing(size_t capacity) : _samples(capacity) {}

    size_t size() const { return _written - _read; }

    /// Drops what does not fit.
    void write(std::span<const float> samples) {
        const size_t start = _written;
        const size_t count = std::min(samples.size(), _samples.size() - size());
        for (size_t i = 0; i < count; ++i) {
            _samples[(start + i) % _samples.size()] = samples[i];
        }
        _written = start + count;
    }

    /// Fills up with silence when too little is there.
    void read(std::span<float> samples) {
        const size_t start = _read;
        const size_t count = std::min(samples.size(), size());
        for (size_t i = 0; i < count; ++i) {
            samples[i] = _samples[(start + i) % _samples.size()];
        }
        std::ranges::fill(samples.subspan(count), 0.0f);
        _read = start + count;
    }

private:
    std::vector<float> _samples;
    std::atomic<size_t> _written = 0;
    std::atomic<size_t> _read = 0;
};

} // namespace engine
