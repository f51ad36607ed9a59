/*
 * Transforms one windowed stretch of sound in the constructor and answers later queries from the
 * stored bins and amplitudes. Queries come in Hz and are first turned into a bin that has a
 * neighbour on both sides. A peak is a local maximum refined between bins; the band search also
 * weighs it against the noise floor and against stronger peaks nearby.
 */
#include "platform/audio/analysis/Spectrum.h"

#include <algorithm>
#include <numbers>
#include <numeric>

#include "platform/audio/analysis/Signal.h"

namespace platform::audio {
namespace {

/// How far a peak must rise above the valleys of its neighbourhood.
constexpr float MinProminence = 3;

/// The window's side lobes lie 31 dB down and within four resolutions of their peak.
constexpr float SideLobeLevel = 0.04f;
constexpr float SideLobeReach = 4;

/// The windowed samples with their middle at index 0, which makes the phase the same all across a peak.
std::vector<float> centredWindow(std::span<const float> samples, size_t size) {
    const size_t length = samples.size();
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(length);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(length);
    // The weights (1 - cos) average 1, so dividing by the length gives a mean; the 2 makes up for
    // the half of a real sinusoid that lies at negative frequencies.
    const float gain = 2 / static_cast<float>(length);
    std::vector<float> windowed(size);
    for (size_t i = 0; i < length; ++i) {
        // The earlier half wraps to the back: 4 samples in a size of 8 land at 6, 7, 0 and 1.
        // `size` must be at least `length`.
        const size_t place = i < length / 2 ? i + size - length / 2 : i - length / 2;
        windowed[place] = (samples[i] - mean) * gain * (1 - std::cos(step * static_cast<float>(i)));
    }
    return windowed;
}

} // namespace

// Padding narrows the bins but separates nothing more: 2048 samples padded to 8192 give bins of
// 3.9 Hz and a resolution of 15.6 Hz.
Spectrum::Spectrum(std::span<const float> samples, size_t size)
    : _bins(fourierTransform(centredWindow(samples, size), size)), _amplitudes(_bins.size()),
      _binWidth(AnalysisRate / static_cast<float>(size)),
      _resolution(AnalysisRate / static_cast<float>(samples.size())) {
    std::ranges::transform(_bins, _amplitudes.begin(),
                           [](auto bin) { return std::sqrt(bin.real() * bin.real() + bin.imag() * bin.imag()); });
}

std::optional<Peak> Spectrum::peakNear(float frequency, float reach) const {
    std::optional<Peak> strongest;
    for (size_t bin = binOf(frequency - reach); bin <= binOf(frequency + reach); ++bin) {
        const std::optional<Peak> peak = peakAt(bin);
        if (peak && (!strongest || peak->amplitude > strongest->amplitude)) {
            strongest = peak;
        }
    }
    return strongest;
}

std::vector<Peak> Spectrum::peaks(float lowest, float highest) const {
    std::vector<Peak> found;
    for (size_t bin = binOf(lowest); bin <= binOf(highest); ++bin) {
        const std::optional<Peak> peak = peakAt(bin);
        if (!peak || peak->amplitude < MinProminence * noiseAround(peak->frequency)) {
            continue;
        }
        const Peak neighbour = peakNear(peak->frequency, SideLobeReach * _resolution).value_or(*peak);
        // Beside a neighbour of 0.5, a peak of 0.015 is dropped as a side lobe, since the limit is
        // 0.02.
        if (peak->amplitude > SideLobeLevel * neighbour.amplitude) {
            found.push_back(*peak);
        }
    }
    return found;
}

size_t Spectrum::binOf(float frequency) const {
    // Rounds to the nearest bin. The clamp leaves out the first and last bins, so callers may read
    // one bin to either side.
    return static_cast<size_t>(std::clamp(frequency / _binWidth + 0.5f, 1.0f, static_cast<float>(_bins.size() - 2)));
}

std::optional<Peak> Spectrum::peakAt(size_t bin) const {
    // The uneven comparisons make two equal neighbouring bins count as one peak, at the lower bin.
    if (_amplitudes[bin] <= _amplitudes[bin - 1] || _amplitudes[bin] < _amplitudes[bin + 1]) {
        return std::nullopt;
    }
    // On a logarithmic scale the top of the window's main lobe is very nearly a parabola.
    const auto level = [&](size_t index) { return std::log(std::max(_amplitudes[index], _amplitudes[bin] / 10)); };
    const Vertex top = vertexOf(level(bin - 1), level(bin), level(bin + 1));
    return Peak{(static_cast<float>(bin) + top.offset) * _binWidth, std::exp(top.height)};
}

float Spectrum::noiseAround(float frequency) const {
    const float reach = 20 * _resolution;
    std::vector<float> around(&_amplitudes[binOf(frequency - reach)], &_amplitudes[binOf(frequency + reach) + 1]);
    const auto quartile = around.begin() + std::ssize(around) / 4;
    // The lower quartile stays near the noise even when partials fill many of the bins. Sorting
    // disturbs the order, hence the copy.
    std::ranges::nth_element(around, quartile);
    return *quartile;
}

} // namespace platform::audio
