/*
 * Wraps kiss_fft's real transforms in vectors, with plans cached by size and direction, and
 * refines a sampled peak by a parabola.
 */
#include "platform/audio/analysis/Fourier.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <map>

namespace platform::audio {
namespace {

enum class Direction { Forward, Inverse };

/// A plan holds scratch space, so each thread keeps its own.
kiss_fftr_cfg planFor(size_t size, Direction direction) {
    thread_local std::map<std::pair<size_t, Direction>, std::vector<std::byte>> plans;
    std::vector<std::byte>& memory = plans[{size, direction}];
    if (memory.empty()) {
        size_t needed = 0;
        // Without memory this call only reports the bytes needed. The block is never resized once
        // the plan is built in it, because the plan points into itself.
        kiss_fftr_alloc(static_cast<int>(size), direction == Direction::Inverse, nullptr, &needed);
        memory.resize(needed);
        kiss_fftr_alloc(static_cast<int>(size), direction == Direction::Inverse, memory.data(), &needed);
    }
    return reinterpret_cast<kiss_fftr_cfg>(memory.data());
}

} // namespace

Bins fourierTransform(std::span<const float> samples, size_t size) {
    std::vector<float> padded(size);
    std::copy_n(samples.begin(), std::min(size, samples.size()), padded.begin());
    Bins bins(size / 2 + 1);
    kiss_fftr(planFor(size, Direction::Forward), padded.data(), reinterpret_cast<kiss_fft_cpx*>(bins.data()));
    return bins;
}

std::vector<float> inverseFourierTransform(const Bins& bins) {
    std::vector<float> samples((bins.size() - 1) * 2);
    kiss_fftri(planFor(samples.size(), Direction::Inverse), reinterpret_cast<const kiss_fft_cpx*>(bins.data()),
               samples.data());
    for (float& sample : samples) {
        // Forward and inverse together multiply the signal by its length, so dividing here
        // restores it.
        sample /= static_cast<float>(samples.size());
    }
    return samples;
}

Vertex vertexOf(float left, float middle, float right) {
    const float curvature = left - 2 * middle + right;
    // A flat or hollow curve has no top, and a zero curvature would divide by zero below. For 1,
    // 3, 2 the curvature is -3, the offset 1/6 and the height about 3.04.
    if (curvature >= 0) {
        return {0, middle};
    }
    const float offset = (left - right) / (2 * curvature);
    return {offset, middle - (left - right) * offset / 4};
}

} // namespace platform::audio
