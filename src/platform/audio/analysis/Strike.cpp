/*
 * Compares the sound after an onset with an equally long stretch that ends at the onset, partial
 * by partial. Each peak found afterwards gets the amplitude it gained, the amount judged newly
 * struck from its phase, and its behaviour between two overlapping parts of the stretch. The
 * spectra are all padded to one size, so the same frequency falls in the same bin in each of them.
 */
#include "platform/audio/analysis/Strike.h"

#include <numbers>

#include "platform/audio/analysis/Spectrum.h"

namespace platform::audio {
namespace {

constexpr float LowestPartial = 58;
constexpr float HighestPartial = 5000;

/// The early and the late part each cover this share of the stretch.
constexpr double PartShare = 0.7;
// In cents, so a partial missing from either part counts as having moved a semitone.
constexpr float LostPartialDrift = 100;

/// A partial whose phase is off by less than the first angle rings on; beyond the second it was struck anew.
constexpr float RingingPhaseError = 0.5f;
constexpr float StruckPhaseError = 1.3f;

/// The equivalent noise bandwidth of a Hann window, in resolutions.
constexpr float NoiseBandwidth = 1.5f;

/// From 0, when `peak` is in phase with what sounded `seconds` earlier, to 1.
float phaseBreak(const Peak& peak, const Spectrum& before, const Spectrum& after, double seconds) {
    const std::optional<Peak> earlier = before.peakNear(peak.frequency, after.resolution());
    if (!earlier) {
        return 1;
    }
    constexpr double Turn = 2 * std::numbers::pi;
    // The mean of both frequencies allows for a slight glide between the two stretches.
    const double expectedAdvance = Turn * seconds * (peak.frequency + earlier->frequency) / 2;
    const double advance = after.phaseAt(peak.frequency) - before.phaseAt(earlier->frequency);
    // Whole turns carry no information, so only the remainder, at most half a turn either way,
    // counts. An error of 0.9 then gives (0.9 - 0.5) / 0.8 = 0.5.
    const auto error = static_cast<float>(std::abs(std::remainder(advance - expectedAdvance, Turn)));
    return std::clamp((error - RingingPhaseError) / (StruckPhaseError - RingingPhaseError), 0.0f, 1.0f);
}

float driftOf(float frequency, const Spectrum& early, const Spectrum& late) {
    const std::optional<Peak> from = early.peakNear(frequency, early.resolution());
    const std::optional<Peak> to = late.peakNear(frequency, late.resolution());
    return from && to ? std::abs(centsAbove(from->frequency, to->frequency)) : LostPartialDrift;
}

float risenPowerOf(const Spectrum& before, const Spectrum& after) {
    float power = 0;
    for (float frequency = LowestPartial; frequency < HighestPartial; frequency += after.binWidth()) {
        // Bins that became quieter count as 0, so a decaying old sound cannot cancel new sound
        // elsewhere.
        const float risen = std::max(0.0f, after.amplitudeAt(frequency) - before.amplitudeAt(frequency));
        power += risen * risen;
    }
    // A sinusoid spreads over several bins. With fourfold padding, one of amplitude 1 that rises
    // out of silence sums to about 6, and 6 / 4 / 1.5 brings it back to 1.
    return power * after.binWidth() / (NoiseBandwidth * after.resolution());
}

} // namespace

Strike Strike::at(const SampleHistory& history, SampleCount onset, SampleCount length, SampleCount delay) {
    const auto spectrumOf = [&](SampleCount start, SampleCount count) {
        return Spectrum(history.read(start, count), MaxLength);
    };
    const SampleCount start = onset + delay;
    const auto partLength = static_cast<SampleCount>(PartShare * static_cast<double>(length));
    const Spectrum before = spectrumOf(onset - length, length);
    const Spectrum after = spectrumOf(start, length);
    const Spectrum early = spectrumOf(start, partLength);
    // Ends where the whole stretch ends. With 2048 samples each part has 1433, and the two share
    // the middle 818.
    const Spectrum late = spectrumOf(start + length - partLength, partLength);

    Strike strike{.partials = {}, .risenPower = risenPowerOf(before, after), .resolution = after.resolution()};
    for (const Peak& peak : after.peaks(LowestPartial, HighestPartial)) {
        const float risen = std::max(0.0f, peak.amplitude - before.amplitudeAt(peak.frequency));
        // Phases are measured in the middle of each stretch, and those middles lie `length +
        // delay` apart.
        const float renewed = peak.amplitude * phaseBreak(peak, before, after, secondsIn(length + delay));
        // A partial that was 0.5 before and after has risen by 0, yet with its phase fully broken
        // its struck part is 0.5.
        strike.partials.push_back({.frequency = peak.frequency,
                                   .amplitude = peak.amplitude,
                                   .risen = risen,
                                   .struck = std::max(risen, renewed),
                                   .early = early.amplitudeAt(peak.frequency),
                                   .late = late.amplitudeAt(peak.frequency),
                                   .driftCents = driftOf(peak.frequency, early, late)});
    }
    return strike;
}

} // namespace platform::audio
