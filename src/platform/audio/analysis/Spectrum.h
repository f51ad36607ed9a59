// The amplitudes and phases of one stretch of sound, and the sinusoids that stand out of it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/audio/analysis/Fourier.h"

namespace platform::audio {

struct Peak {
    float frequency = 0;
    float amplitude = 0;
};

class Spectrum {
public:
    /// Takes `samples` through a Hann window, padded to `size`. A sinusoid of amplitude 1 reads as 1.
    Spectrum(std::span<const float> samples, size_t size);

    std::span<const float> amplitudes() const { return _amplitudes; }
    float binWidth() const { return _binWidth; }

    /// The reciprocal of the stretch's length, in Hz. Sinusoids less than two of these apart merge into one peak.
    float resolution() const { return _resolution; }

    float amplitudeAt(float frequency) const { return _amplitudes[binOf(frequency)]; }

    /// The phase in the middle of the stretch.
    float phaseAt(float frequency) const { return std::arg(_bins[binOf(frequency)]); }

    /// The strongest peak within `reach` Hz of `frequency`.
    std::optional<Peak> peakNear(float frequency, float reach) const;

    /// The peaks of a band that stand clear of the noise around them, ascending.
    std::vector<Peak> peaks(float lowest, float highest) const;

private:
    size_t binOf(float frequency) const;
    std::optional<Peak> peakAt(size_t bin) const;
    float noiseAround(float frequency) const;

    Bins _bins;
    std::vector<float> _amplitudes;
    float _binWidth;
    float _resolution;
};

} // namespace platform::audio
