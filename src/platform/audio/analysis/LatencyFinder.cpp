#include "platform/audio/analysis/LatencyFinder.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "platform/audio/analysis/Fourier.h"
#include "platform/audio/analysis/Signal.h"

namespace platform::audio {
namespace {

constexpr auto LongestLatency = static_cast<size_t>(samplesIn(1));

/// The peak must be this many times the correlation's root mean square. Unrelated sounds reach about 5.
constexpr float MinPeakOverMean = 12;

/// A reflection may be stronger than the direct sound, which is the first to reach this share of the peak.
constexpr float DirectShare = 0.6f;

/// Frequencies this far under the test sound's strongest are not part of it.
constexpr float PlayedFloor = 0.03f;

/// The cross-correlation with every played frequency counting alike, which undoes the colouring of speaker and room
/// and leaves one sharp peak.
std::vector<float> whitenedCorrelation(std::span<const float> played, std::span<const float> captured) {
    const size_t size = std::bit_ceil(played.size() + captured.size() + LongestLatency);
    const Bins source = fourierTransform(played, size);
    Bins cross = fourierTransform(captured, size);
    const float floor = PlayedFloor * std::abs(std::ranges::max(source, {}, [](auto bin) { return std::norm(bin); }));
    for (size_t bin = 0; bin < cross.size(); ++bin) {
        const float scale = std::abs(cross[bin]) * (std::abs(source[bin]) + floor);
        cross[bin] = scale > 0 ? cross[bin] * std::conj(source[bin]) / scale : 0;
    }
    return inverseFourierTransform(cross);
}

} // namespace

std::optional<double> findLatency(std::span<const float> played, std::span<const float> captured) {
    if (played.empty() || captured.empty()) {
        return std::nullopt;
    }
    std::vector<float> correlation = whitenedCorrelation(played, captured);
    correlation.resize(std::min(LongestLatency, captured.size()));
    std::ranges::transform(correlation, correlation.begin(), [](float value) { return std::abs(value); });

    const float peak = std::ranges::max(correlation);
    const float power = std::inner_product(correlation.begin(), correlation.end(), correlation.begin(), 0.0f);
    if (!(peak > MinPeakOverMean * std::sqrt(power / static_cast<float>(correlation.size())))) {
        return std::nullopt;
    }
    const auto direct = std::ranges::find_if(correlation, [&](float value) { return value >= DirectShare * peak; });
    return secondsIn(direct - correlation.begin());
}

} // namespace platform::audio
