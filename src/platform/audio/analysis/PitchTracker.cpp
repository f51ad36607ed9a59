#include "platform/audio/analysis/PitchTracker.h"

#include <numbers>
#include <utility>

namespace platform::audio {
namespace {

/// The frequencies, in Hz, that a reading may have.
constexpr float LowestFrequency = 53;
constexpr float HighestFrequency = 1480;

constexpr SampleCount Hop = 512;
constexpr SampleCount ReadingInterval = 2 * Hop;
constexpr SampleCount PeriodWindow = 2048;
constexpr SampleCount HarmonicWindow = 3072;
constexpr size_t PaddedHarmonicWindow = 8192;

/// The period is sought between these frequencies: rumble lies below, and above, stiff strings are out of tune.
constexpr float LowCut = 100;
constexpr float HighCut = 2500;
constexpr SampleCount FilterSettling = 256;

/// The share of the power that may fail to repeat after one period.
constexpr float MaxMismatch = 0.25f;

/// Every multiple of the period repeats as well, so the shortest lag wins that is about as good as the best.
constexpr float MismatchFactor = 2;
constexpr float MismatchSlack = 0.04f;

constexpr int HighestEvidence = 12;
constexpr float EvidenceTolerance = 0.005f;
constexpr float FaintestEvidence = 0.015f;
constexpr float MinEvidence = 0.04f;

constexpr float HighestBoom = 260;
constexpr int HighestOvertoneOfBoom = 6;
constexpr float NoteOverBoom = 0.4f;

constexpr float HighestLowString = 130;
constexpr float LowStringEvidence = 0.18f;

/// A ringing note is followed this far under the gate, and a level that jumps by this factor is a new pluck.
constexpr float RingingGateFactor = 0.25f;
constexpr float PluckFactor = 1.4f;
constexpr float SameNoteCents = 50;

/// A click or a knock loses more of its level than this within half a window.
constexpr float MinSustain = 0.62f;

constexpr size_t SteadyEstimates = 3;
constexpr float SteadyCents = 10;

struct Period {
    float frequency = 0;
    float mismatch = 0;
};

/// Band-limits the samples by a first-order high-pass and two first-order low-passes.
void bandLimit(std::vector<float>& samples) {
    const auto coefficient = [](float cut) {
        return 1 - std::exp(-2 * std::numbers::pi_v<float> * cut / AnalysisRate);
    };
    const float slow = coefficient(LowCut);
    const float fast = coefficient(HighCut);
    float rumble = samples.front();
    float once = 0;
    float twice = 0;
    for (float& sample : samples) {
        rumble += slow * (sample - rumble);
        once += fast * (sample - rumble - once);
        twice += fast * (once - twice);
        sample = twice;
    }
}

/// For each lag, the correlation coefficient of the samples with themselves. A decaying note still reaches 1.
std::vector<float> selfSimilarity(const std::vector<float>& samples, size_t lags) {
    Bins bins = fourierTransform(samples, 2 * samples.size());
    for (auto& bin : bins) {
        bin = bin.real() * bin.real() + bin.imag() * bin.imag();
    }
    std::vector<float> similarity = inverseFourierTransform(bins);
    similarity.resize(lags);
    double head = similarity[0];
    double tail = similarity[0];
    for (size_t lag = 0; lag < lags; ++lag) {
        similarity[lag] = head > 0 && tail > 0 ? static_cast<float>(similarity[lag] / std::sqrt(head * tail)) : 0;
        head -= std::pow(samples[samples.size() - 1 - lag], 2);
        tail -= std::pow(samples[lag], 2);
    }
    return similarity;
}

/// The lags at which the waveform repeats, shortest first.
std::vector<Period> periodsOf(std::vector<float> samples) {
    bandLimit(samples);
    samples.erase(samples.begin(), samples.begin() + FilterSettling);
    const std::vector<float> similarity =
        selfSimilarity(samples, static_cast<size_t>(AnalysisRate / LowestFrequency) + 2);
    std::vector<Period> periods;
    bool dipped = false;
    for (size_t lag = 1; lag + 1 < similarity.size(); ++lag) {
        dipped |= similarity[lag] < 0;
        if (dipped && similarity[lag] > similarity[lag - 1] && similarity[lag] >= similarity[lag + 1]) {
            const Vertex top = vertexOf(similarity[lag - 1], similarity[lag], similarity[lag + 1]);
            if (1 - top.height < MaxMismatch) {
                periods.push_back(
                    {AnalysisRate / (static_cast<float>(lag) + top.offset), std::max(0.0f, 1 - top.height)});
            }
        }
    }
    return periods;
}

float bestPitch(std::span<const Period> periods) {
    const float best = std::ranges::min(periods, {}, &Period::mismatch).mismatch;
    return std::ranges::find_if(
               periods, [&](const Period& period) { return period.mismatch <= MismatchFactor * best + MismatchSlack; })
        ->frequency;
}

/// The harmonics of `pitch` that lie above its harmonic `overtone` and are no multiple of it, as one amplitude against
/// the strongest partial. They show that the note is `pitch` and not that overtone.
float evidenceFor(float pitch, int overtone, const Spectrum& spectrum) {
    const float strongest = std::ranges::max(spectrum.amplitudes());
    float sum = 0;
    for (int number = overtone + 1; number <= HighestEvidence; ++number) {
        const float harmonic = pitch * static_cast<float>(number);
        const std::optional<Peak> peak = spectrum.peakNear(harmonic, EvidenceTolerance * harmonic);
        if (number % overtone != 0 && peak && peak->amplitude > FaintestEvidence * strongest) {
            sum += peak->amplitude / strongest;
        }
    }
    return sum;
}

/// The body's boom under a high note may fit a multiple of its period, but has no harmonics between the note's.
float withoutBoom(float pitch, const Spectrum& spectrum) {
    const float strongest = std::ranges::max(spectrum.amplitudes());
    for (int overtone = 2; pitch < HighestBoom && overtone <= HighestOvertoneOfBoom; ++overtone) {
        const float higher = pitch * static_cast<float>(overtone);
        if (spectrum.amplitudeAt(higher) > NoteOverBoom * strongest &&
            evidenceFor(pitch, overtone, spectrum) < MinEvidence) {
            return higher;
        }
    }
    return pitch;
}

/// A small microphone may hear a low string almost wholly through one overtone, whose period passes for the string's.
float withLostBass(float pitch, const Spectrum& spectrum) {
    for (const int overtone : {3, 2}) {
        const float lower = pitch / static_cast<float>(overtone);
        if (lower > LowestFrequency && lower < HighestLowString &&
            spectrum.amplitudeAt(lower) < FaintestEvidence * spectrum.amplitudeAt(pitch) &&
            evidenceFor(lower, overtone, spectrum) > LowStringEvidence) {
            return lower;
        }
    }
    return pitch;
}

/// The mean of what the lowest harmonics say, by their power.
float refinePitch(float pitch, const Spectrum& spectrum) {
    constexpr int Harmonics = 5;
    constexpr float Reach = 0.02f;
    float sum = 0;
    float weights = 0;
    for (int number = 1; number <= Harmonics; ++number) {
        const float harmonic = pitch * static_cast<float>(number);
        const std::optional<Peak> peak = spectrum.peakNear(harmonic, Reach * harmonic);
        if (peak && std::abs(peak->frequency - harmonic) < Reach * harmonic) {
            const float weight = peak->amplitude * peak->amplitude;
            sum += weight * peak->frequency / static_cast<float>(number);
            weights += weight;
        }
    }
    return weights > 0 ? sum / weights : 0;
}

} // namespace

std::vector<PitchReading> PitchTracker::feed(std::span<const float> samples) {
    std::vector<PitchReading> readings;
    _history.append(samples, Hop, [&] {
        const float previous = std::exchange(_amplitude, _history.peak(_history.end() - PeriodWindow, PeriodWindow));
        const Spectrum spectrum(_history.read(_history.end() - HarmonicWindow, HarmonicWindow), PaddedHarmonicWindow);
        const float pitch = estimate(spectrum, _amplitude > PluckFactor * previous);
        _estimates.resize(SteadyEstimates);
        _estimates.pop_front();
        _estimates.push_back(pitch);
        if (pitch == 0 || isSteady()) {
            _held = pitch;
        }
        if (_history.end() % ReadingInterval == 0) {
            readings.push_back(
                {secondsIn(_history.end()), isSteady() ? refinePitch(pitch, spectrum) : 0, std::min(_amplitude, 1.0f)});
        }
    });
    return readings;
}

float PitchTracker::estimate(const Spectrum& spectrum, bool plucked) {
    if (plucked) {
        _held = 0;
    }
    if (_amplitude < (_held > 0 ? RingingGateFactor * _gate : _gate)) {
        return 0;
    }
    if (_history.peak(_history.end() - PeriodWindow / 2, PeriodWindow / 2) < MinSustain * _amplitude) {
        return 0;
    }
    const std::vector<Period> periods = periodsOf(_history.read(_history.end() - PeriodWindow, PeriodWindow));
    if (periods.empty()) {
        return 0;
    }
    // As a string dies away its odd harmonics may fade, or other strings sing along: it stays the note it was.
    const auto held = std::ranges::find_if(periods, [&](const Period& period) {
        return _held > 0 && std::abs(centsAbove(_held, period.frequency)) < SameNoteCents;
    });
    const float pitch = held != periods.end() ? held->frequency : withoutBoom(bestPitch(periods), spectrum);
    return pitch <= HighestFrequency ? withLostBass(pitch, spectrum) : 0;
}

bool PitchTracker::isSteady() const {
    const auto [lowest, highest] = std::ranges::minmax(_estimates);
    return lowest > 0 && centsAbove(lowest, highest) < SteadyCents;
}

} // namespace platform::audio
