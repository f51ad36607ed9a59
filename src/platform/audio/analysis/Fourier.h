// The Fourier transform of real signals.
#pragma once

#include <complex>
#include <span>
#include <vector>

namespace platform::audio {

using Bins = std::vector<std::complex<float>>;

/// The `size` / 2 + 1 bins of `samples` padded with zeros to the even `size`.
Bins fourierTransform(std::span<const float> samples, size_t size);

std::vector<float> inverseFourierTransform(const Bins& bins);

/// The top of the parabola through three neighbouring values.
struct Vertex {
    float offset = 0; ///< From the middle value, in steps.
    float height = 0;
};

Vertex vertexOf(float left, float middle, float right);

} // namespace platform::audio
