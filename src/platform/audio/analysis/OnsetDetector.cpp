#include "platform/audio/analysis/OnsetDetector.h"

#include <numeric>

#include "platform/audio/analysis/Spectrum.h"

namespace platform::audio {
namespace {

constexpr size_t FirstBin = 2;  // 62 Hz
constexpr size_t LastBin = 256; // 8 kHz

/// A frame is compared with the loudest of those 15 to 35 ms before it, so that beating strings are no rise.
constexpr size_t NearestCompared = 3;
constexpr size_t FarthestCompared = 7;

/// Bands this far under the loudest of the last seconds hardly count, whatever the microphone's gain.
constexpr float RelativeFloor = 0.003f;
constexpr float AbsoluteFloor = 1e-5f;
constexpr float LoudestDecay = 0.995f;

/// An onset is the highest rise from 40 ms before it to 15 ms after, and well above the usual rise.
constexpr size_t RisesKept = 40;
constexpr std::ptrdiff_t RisesBefore = 8;
constexpr std::ptrdiff_t RisesAfter = 3;
constexpr float MinRise = 0.035f;
constexpr float MinRiseOverMedian = 2;

/// The rise peaks when the attack is about this far into the frame.
constexpr SampleCount AttackToFrameEnd = samplesIn(0.017);

/// An onset's level is taken over this long after it: the first strings of a fast strum, the attack of a note.
constexpr SampleCount LevelLength = samplesIn(0.03);

/// Bands one bin wide at the bottom and about two semitones wide above.
std::vector<float> bandsOf(const Spectrum& spectrum) {
    std::vector<float> bands;
    for (size_t bin = FirstBin; bin < LastBin;) {
        const auto band = spectrum.amplitudes().subspan(bin, std::max<size_t>(1, bin / 8));
        bands.push_back(std::sqrt(std::inner_product(band.begin(), band.end(), band.begin(), 0.0f)));
        bin += band.size();
    }
    return bands;
}

float medianOf(const std::deque<float>& values) {
    std::vector<float> sorted(values.begin(), values.end());
    std::ranges::nth_element(sorted, sorted.begin() + std::ssize(sorted) / 2);
    return sorted[sorted.size() / 2];
}

} // namespace

std::optional<Onset> OnsetDetector::advance(const SampleHistory& history) {
    _rises.resize(RisesKept);
    _rises.pop_front();
    _rises.push_back(riseTo(bandsOf(Spectrum(history.read(history.end() - FrameLength, FrameLength), FrameLength))));

    const auto candidate = _rises.end() - 1 - RisesAfter;
    if (*candidate < MinRise || std::max_element(candidate - RisesBefore, _rises.end()) != candidate ||
        *candidate < MinRise + MinRiseOverMedian * medianOf(_rises)) {
        return std::nullopt;
    }
    const SampleCount position = history.end() - RisesAfter * Hop - AttackToFrameEnd;
    return Onset{position, *candidate, history.peak(position, LevelLength)};
}

float OnsetDetector::riseTo(std::vector<float> bands) {
    _earlierBands.resize(FarthestCompared, std::vector<float>(bands.size()));
    _loudestBand = std::max(_loudestBand * LoudestDecay, std::ranges::max(bands));
    const float floor = std::max(_loudestBand * RelativeFloor, AbsoluteFloor);

    float rise = 0;
    for (size_t band = 0; band < bands.size(); ++band) {
        float earlier = 0;
        for (size_t age = NearestCompared; age <= FarthestCompared; ++age) {
            earlier = std::max(earlier, _earlierBands[age - 1][band]);
        }
        if (bands[band] > earlier) {
            rise += std::log((bands[band] + floor) / (earlier + floor));
        }
    }
    rise /= static_cast<float>(bands.size());
    _earlierBands.push_front(std::move(bands));
    return rise;
}

} // namespace platform::audio
