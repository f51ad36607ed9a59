#include "platform/audio/analysis/NoteMatch.h"

#include <map>

namespace platform::audio {
namespace {

constexpr int Octave = 12;
constexpr int HighestHarmonic = 12;

/// A string may be this far out of tune. Low partials get a share of the resolution too, as neighbours pull at them.
constexpr float ToleranceCents = 45;
constexpr float ToleranceResolutions = 0.3f;

/// Far enough up every frequency is some harmonic, so partials count up to here only.
constexpr float HarmonicsOfLowest = 8.5f;
constexpr float HarmonicsOfHighest = 2.2f;

/// Below this frequency partials count for less: rooms rumble and the instrument's body thumps there.
constexpr float RumbleFrequency = 200;

constexpr float Tiny = 1e-12f;

/// Which harmonic of `fundamental` a frequency is; 0 for none.
int harmonicNumber(float frequency, float fundamental, float resolution) {
    const float number = std::round(frequency / fundamental);
    if (number < 1 || number > HighestHarmonic) {
        return 0;
    }
    const float harmonic = number * fundamental;
    const bool near = std::abs(centsAbove(harmonic, frequency)) < ToleranceCents ||
                      std::abs(frequency - harmonic) < ToleranceResolutions * resolution;
    return near ? static_cast<int>(number) : 0;
}

float weightOf(const Partial& partial) {
    return std::min(1.0f, partial.frequency / RumbleFrequency);
}

/// The partials in range, sorted into those of the expected notes and the rest.
struct Attribution {
    std::vector<Partial> own;
    std::vector<Partial> strangers;
    /// For each note, the weighted amplitude of its strongest partial that has the note's own pitch class.
    std::vector<float> noteAmplitudes;
    float oddHarmonics = 0;
    float strongest = Tiny;
};

Attribution attribute(const Strike& strike, std::span<const int> pitches) {
    std::vector<float> fundamentals;
    for (const int pitch : pitches) {
        fundamentals.push_back(frequencyOfPitch(static_cast<float>(pitch)));
    }
    const auto [lowest, highest] = std::ranges::minmax(fundamentals);
    const float limit = std::max(HarmonicsOfLowest * lowest, HarmonicsOfHighest * highest);

    Attribution result;
    result.noteAmplitudes.resize(pitches.size());
    for (const Partial& partial : strike.partials) {
        if (partial.frequency > limit) {
            break;
        }
        const float amplitude = partial.amplitude * weightOf(partial);
        bool own = false;
        bool odd = false;
        for (size_t note = 0; note < pitches.size(); ++note) {
            const int number = harmonicNumber(partial.frequency, fundamentals[note], strike.resolution);
            own |= number > 0;
            odd |= number % 2 == 1;
            if (number == 1 || number == 2 || (number == 4 && fundamentals[note] < RumbleFrequency / 2)) {
                result.noteAmplitudes[note] = std::max(result.noteAmplitudes[note], amplitude);
            }
        }
        (own ? result.own : result.strangers).push_back(partial);
        result.oddHarmonics += odd ? amplitude : 0;
        result.strongest = std::max(result.strongest, own ? amplitude : partial.risen * weightOf(partial));
    }
    return result;
}

float sumOf(std::span<const Partial> partials, float Partial::*measure) {
    float sum = 0;
    for (const Partial& partial : partials) {
        sum += partial.*measure * weightOf(partial);
    }
    return sum;
}

float medianDrift(std::vector<Partial> partials) {
    std::ranges::sort(partials, {}, &Partial::driftCents);
    float remaining = sumOf(partials, &Partial::amplitude) / 2;
    for (const Partial& partial : partials) {
        remaining -= partial.amplitude * weightOf(partial);
        if (remaining <= 0) {
            return partial.driftCents;
        }
    }
    return 0;
}

float weakestClassOf(std::span<const int> pitches, std::span<const float> strengths) {
    std::map<int, float> classes;
    for (size_t note = 0; note < pitches.size(); ++note) {
        float& strength = classes[pitches[note] % Octave];
        strength = std::max(strength, strengths[note]);
    }
    return std::ranges::min_element(classes, {}, [](const auto& entry) { return entry.second; })->second;
}

} // namespace

NoteMatch NoteMatch::of(const Strike& strike, std::span<const int> pitches) {
    const Attribution found = attribute(strike, pitches);
    NoteMatch match;
    for (const float amplitude : found.noteAmplitudes) {
        match.strengths.push_back(amplitude / found.strongest);
    }
    match.weakestClass = weakestClassOf(pitches, match.strengths);
    for (const Partial& stranger : found.strangers) {
        match.strongestStranger =
            std::max(match.strongestStranger, stranger.risen * weightOf(stranger) / found.strongest);
    }

    float struckPower = 0;
    for (const Partial& partial : found.own) {
        struckPower += partial.struck * partial.struck;
    }
    const float amplitude = sumOf(found.own, &Partial::amplitude) + Tiny;
    const float struck = sumOf(found.own, &Partial::struck);
    match.explained = struck / (struck + sumOf(found.strangers, &Partial::risen) + Tiny);
    match.struck = struck / amplitude;
    match.tonality = struckPower / (strike.risenPower + Tiny);
    match.ownOctave = found.oddHarmonics / amplitude;
    match.growth = sumOf(found.own, &Partial::late) / (sumOf(found.own, &Partial::early) + Tiny);
    match.driftCents = medianDrift(found.own);
    return match;
}

bool isChord(std::span<const int> pitches) {
    return std::ranges::any_of(pitches, [&](int pitch) { return (pitch - pitches.front()) % Octave != 0; });
}

} // namespace platform::audio
