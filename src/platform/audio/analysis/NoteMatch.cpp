#include "platform/audio/analysis/NoteMatch.h"

#include <array>
#include <map>
#include <ranges>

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

/// A strum may catch the guitar's open bass strings that its shape leaves out. Chord tones among them are no fault.
constexpr std::array OpenBassStrings{40, 45};
constexpr int LowestUkuleleString = 55;
/// The strings that a guitar chord leaves out ring in sympathy with the harmonics they share with it, faintly, at their
/// own low harmonics.
constexpr std::array OpenStrings{40, 45, 50, 55, 59, 64};
constexpr int SympatheticHarmonics = 4;

/// Some partials waver, where strings beat or the body pulls at them; in a voice all of them move.
constexpr float SteadyShare = 0.3f;

constexpr float BorrowedProof = 0.1f;
constexpr float FourthHarmonicProof = 0.5f;

constexpr float MinShareInRange = 0.3f;

/// A string fretted wrong sounds a semitone or two from the note it should, in semitones.
constexpr float NearestNeighbour = 0.75f;
constexpr float FarthestNeighbour = 2.5f;
/// A string holds its pitch this closely; where two partials blur into one peak, it wanders.
constexpr float HeldPitchCents = 15;
/// One fret from a note, give or take a third of a semitone for a rough tuning. Only beside the fundamental: above it
/// the other tones' harmonics may lie a semitone from the note's octave, as a root's fifth harmonic does from a minor
/// third's.
constexpr float NearestFret = 0.65f;
constexpr float FarthestFret = 1.35f;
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

/// The knock of the attack is soon over, and a note rings on.
float sustainOf(const Partial& partial) {
    return std::min(1.0f, partial.late / (partial.early + Tiny));
}

float weightOf(const Partial& partial) {
    return std::min(1.0f, partial.frequency / RumbleFrequency);
}

/// The fundamentals of `pitches`, in order, and after them those of the chord tones that may sound beneath.
std::vector<float> allowedFundamentals(std::span<const int> pitches) {
    std::vector<int> allowed(pitches.begin(), pitches.end());
    const int bass = std::ranges::min(pitches);
    if (isChord(pitches) && bass < LowestUkuleleString) {
        for (const int pitch : OpenBassStrings) {
            if (pitch < bass && std::ranges::any_of(pitches, [&](int tone) { return (tone - pitch) % Octave == 0; })) {
                allowed.push_back(pitch);
            }
        }
    }
    std::vector<float> fundamentals;
    for (const int pitch : allowed) {
        fundamentals.push_back(frequencyOfPitch(static_cast<float>(pitch)));
    }
    return fundamentals;
}

bool isOpenStringHarmonic(float frequency, float resolution) {
    return std::ranges::any_of(OpenStrings, [&](int pitch) {
        const int number = harmonicNumber(frequency, frequencyOfPitch(static_cast<float>(pitch)), resolution);
        return number > 0 && number <= SympatheticHarmonics;
    });
}

/// How well being its harmonic `number` proves a note, for a partial that is harmonic `numbers` of all the notes.
float proofOf(int number, std::span<const int> numbers) {
    if (number != 1 && number != 2 && number != 4) {
        return 0;
    }
    // A root's fifth harmonic is a major third, in a minor chord too.
    const bool borrowed =
        number > 1 && std::ranges::any_of(numbers, [](int other) { return other > 0 && other % 5 == 0; });
    return (borrowed ? BorrowedProof : 1) * (number == 4 ? FourthHarmonicProof : 1);
}

/// Whether a partial is the third or the fifth harmonic, or their octaves, of another note than `note`: a fifth or a
/// third above that note, which it sounds whether the string of the tone does or not.
bool isOthersOddHarmonic(size_t note, std::span<const int> numbers) {
    for (size_t other = 0; other < numbers.size(); ++other) {
        if (other != note && numbers[other] > 0 && (numbers[other] % 3 == 0 || numbers[other] % 5 == 0)) {
            return true;
        }
    }
    return false;
}

/// The partials in range, sorted into those of the expected notes and the rest.
struct Attribution {
    std::vector<Partial> own;
    std::vector<Partial> strangers;
    /// For each note, the weighted amplitude of its strongest partial that has the note's own pitch class.
    std::vector<float> noteAmplitudes;
    /// The same from partials that are no other note's third or fifth harmonic.
    std::vector<float> ownNoteAmplitudes;
    /// The same as `noteAmplitudes` in the early part of the stretch, ringing on or not.
    std::vector<float> earlyNoteAmplitudes;
    float oddHarmonics = 0;
    float powerOutOfRange = 0;
    /// For each allowed note, the weighted amplitude of all partials that are its harmonics.
    std::vector<float> harmonicSums;
};

Attribution attribute(const Strike& strike, std::span<const int> pitches, float Partial::*strangeness) {
    const std::vector<float> fundamentals = allowedFundamentals(pitches);
    const auto [lowest, highest] = std::ranges::minmax(std::span(fundamentals).first(pitches.size()));
    const float limit = std::max(HarmonicsOfLowest * lowest, HarmonicsOfHighest * highest);

    Attribution result;
    result.noteAmplitudes.resize(pitches.size());
    result.ownNoteAmplitudes.resize(pitches.size());
    result.earlyNoteAmplitudes.resize(pitches.size());
    result.harmonicSums.resize(fundamentals.size());
    std::vector<int> numbers(fundamentals.size());
    for (Partial partial : strike.partials) {
        if (partial.frequency > limit) {
            result.powerOutOfRange += partial.risen * partial.risen;
            continue;
        }
        std::ranges::transform(fundamentals, numbers.begin(), [&](float fundamental) {
            return harmonicNumber(partial.frequency, fundamental, strike.resolution);
        });
        if (std::ranges::max(numbers) == 0) {
            partial.amplitude = partial.*strangeness * sustainOf(partial);
            result.strangers.push_back(partial);
            continue;
        }
        const float amplitude = partial.amplitude * weightOf(partial);
        for (size_t note = 0; note < pitches.size(); ++note) {
            const float proof = proofOf(numbers[note], numbers);
            result.noteAmplitudes[note] = std::max(result.noteAmplitudes[note], amplitude * sustainOf(partial) * proof);
            result.earlyNoteAmplitudes[note] =
                std::max(result.earlyNoteAmplitudes[note], partial.early * weightOf(partial) * proof);
            if (!isOthersOddHarmonic(note, numbers)) {
                result.ownNoteAmplitudes[note] =
                    std::max(result.ownNoteAmplitudes[note], amplitude * sustainOf(partial) * proof);
            }
        }
        for (size_t note = 0; note < numbers.size(); ++note) {
            result.harmonicSums[note] += numbers[note] > 0 ? amplitude : 0;
        }
        if (std::ranges::any_of(numbers, [](int number) { return number % 2 == 1; })) {
            result.oddHarmonics += amplitude;
        }
        result.own.push_back(partial);
    }
    return result;
}

/// The weighted amplitude of the strongest of `partials` that `counts`.
template <class Counts>
float strongestOf(std::span<const Partial> partials, Counts counts) {
    float strongest = 0;
    for (const Partial& partial : partials) {
        if (counts(partial)) {
            strongest = std::max(strongest, partial.amplitude * weightOf(partial));
        }
    }
    return strongest;
}

float strongestOf(std::span<const Partial> partials) {
    return strongestOf(partials, [](const Partial&) { return true; });
}

float sumOf(std::span<const Partial> partials, float Partial::*measure) {
    float sum = 0;
    for (const Partial& partial : partials) {
        sum += partial.*measure * weightOf(partial);
    }
    return sum;
}

float steadiestDrift(std::vector<Partial> partials) {
    const auto voteOf = [](const Partial& partial) { return std::sqrt(partial.amplitude) * weightOf(partial); };
    std::ranges::sort(partials, {}, &Partial::driftCents);
    float remaining = 0;
    for (const Partial& partial : partials) {
        remaining += SteadyShare * voteOf(partial);
    }
    for (const Partial& partial : partials) {
        remaining -= voteOf(partial);
        if (remaining <= 0) {
            return partial.driftCents;
        }
    }
    return 0;
}

/// How many semitones `frequency` lies from pitch class `pitchClass`, in whatever octave.
float semitonesFromClass(float frequency, int pitchClass) {
    const float pitch = 69 + Octave * std::log2(frequency / 440);
    return std::abs(std::remainder(pitch - static_cast<float>(pitchClass), static_cast<float>(Octave)));
}

/// Whether `frequency` lies a semitone or two from pitch class `pitchClass`, where a string fretted wrong sounds.
bool isInPlaceOf(float frequency, int pitchClass) {
    const float distance = semitonesFromClass(frequency, pitchClass);
    return distance > NearestNeighbour && distance < FarthestNeighbour;
}

float ringingAmplitude(const Partial& partial) {
    return partial.amplitude * sustainOf(partial);
}

float earlyAmplitude(const Partial& partial) {
    return partial.early;
}

/// The strongest partial, by `amplitudeOf` and weighted, one fret from the fundamental of a note of `pitchClass`: where
/// the string of that note sounds when it is fretted one off.
float strongestBesideFundamentals(const Strike& strike, std::span<const int> pitches, int pitchClass,
                                  float (*amplitudeOf)(const Partial&)) {
    float strongest = 0;
    for (const int pitch : pitches) {
        if (pitch % Octave != pitchClass) {
            continue;
        }
        const float fundamental = frequencyOfPitch(static_cast<float>(pitch));
        for (const Partial& partial : strike.partials) {
            const float distance = std::abs(centsAbove(fundamental, partial.frequency)) / 100;
            if (distance > NearestFret && distance < FarthestFret) {
                strongest = std::max(strongest, amplitudeOf(partial) * weightOf(partial));
            }
        }
    }
    return strongest;
}

/// Each of `amplitudes` against the strongest partial.
std::vector<float> relativeTo(std::span<const float> amplitudes, float strongest) {
    std::vector<float> strengths;
    for (const float amplitude : amplitudes) {
        strengths.push_back(amplitude / strongest);
    }
    return strengths;
}

/// The strength of each pitch class: that of its strongest note.
std::map<int, float> classStrengths(std::span<const int> pitches, std::span<const float> strengths) {
    std::map<int, float> classes;
    for (size_t note = 0; note < pitches.size(); ++note) {
        float& strength = classes[pitches[note] % Octave];
        strength = std::max(strength, strengths[note]);
    }
    return classes;
}

/// Weakest first.
std::vector<float> sortedStrengths(const std::map<int, float>& classes) {
    const auto values = std::views::values(classes);
    std::vector<float> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);
    return sorted;
}

/// For every pitch class, the strongest stranger a semitone or two from it over the class's strength; the most of
/// those. A string fretted wrong sounds beside the note it should have made, or beside that note's harmonics; never an
/// octave or more beneath the lowest note of the class. What sounds there is another string, such as one that the
/// shape leaves out ringing along.
float mostOutdoing(std::span<const Partial> strangers, std::span<const int> pitches,
                   const std::map<int, float>& classes, float strongest) {
    std::map<int, float> lowestOfClass;
    for (const int pitch : pitches) {
        const float fundamental = frequencyOfPitch(static_cast<float>(pitch));
        float& lowest = lowestOfClass.try_emplace(pitch % Octave, fundamental).first->second;
        lowest = std::min(lowest, fundamental);
    }
    float most = 0;
    for (const Partial& stranger : strangers) {
        for (const auto& [pitchClass, strength] : classes) {
            const bool besideTheNote =
                Octave * std::log2(stranger.frequency / lowestOfClass.at(pitchClass)) > -FarthestNeighbour;
            if (isInPlaceOf(stranger.frequency, pitchClass) && besideTheNote) {
                most = std::max(most, stranger.amplitude * weightOf(stranger) / strongest / (strength + Tiny));
            }
        }
    }
    return most;
}

/// The tones of `classes`, weakest first.
std::vector<NoteMatch::Tone> tonesOf(const Strike& strike, std::span<const int> pitches,
                                     const std::map<int, float>& classes, const std::map<int, float>& earlyClasses,
                                     float strongest) {
    std::vector<NoteMatch::Tone> tones;
    for (const auto& [pitchClass, strength] : classes) {
        tones.push_back(
            {.pitchClass = pitchClass,
             .strength = strength,
             .early = earlyClasses.at(pitchClass),
             .besideEarly = strongestBesideFundamentals(strike, pitches, pitchClass, earlyAmplitude) / strongest});
    }
    std::ranges::stable_sort(tones, {}, &NoteMatch::Tone::strength);
    return tones;
}

} // namespace

NoteMatch NoteMatch::of(const Strike& strike, std::span<const int> pitches, Strangers strangers) {
    const Attribution found =
        attribute(strike, pitches, strangers == Strangers::All ? &Partial::amplitude : &Partial::struck);
    const float strongestStranger = strongestOf(found.strangers);
    const float strongest = std::max({strongestOf(found.own), strongestStranger, Tiny});
    NoteMatch match;
    match.strengths = relativeTo(found.noteAmplitudes, strongest);
    const std::map<int, float> classes = classStrengths(pitches, match.strengths);
    const std::vector<float> sorted = sortedStrengths(classes);
    match.weakestClass = sorted.front();
    match.nextWeakestClass = sorted[std::min<size_t>(1, sorted.size() - 1)];
    match.tones = tonesOf(strike, pitches, classes,
                          classStrengths(pitches, relativeTo(found.earlyNoteAmplitudes, strongest)), strongest);
    const int weakest = match.tones.front().pitchClass;
    match.weakestClassOwn = classStrengths(pitches, relativeTo(found.ownNoteAmplitudes, strongest)).at(weakest);

    match.strongestStranger = strongestStranger / strongest;
    const bool onGuitar = std::ranges::min(pitches) < LowestUkuleleString;
    const auto offOpenStrings = [&](const Partial& stranger) {
        return !onGuitar || !isOpenStringHarmonic(stranger.frequency, strike.resolution);
    };
    const auto steadyInPlaceOfWeakest = [&](const Partial& stranger) {
        return isInPlaceOf(stranger.frequency, weakest) && stranger.driftCents < HeldPitchCents;
    };
    match.strongestStrangerOffOpenStrings = strongestOf(found.strangers, offOpenStrings) / strongest;
    match.strongestInPlaceOfWeakest = strongestOf(found.strangers, steadyInPlaceOfWeakest) / strongest;
    match.strongestBesideWeakest = strongestBesideFundamentals(strike, pitches, weakest, ringingAmplitude) / strongest;
    match.mostOutdoneTone = mostOutdoing(found.strangers, pitches, classes, strongest);

    float struckPower = 0;
    float lastingStruck = 0;
    for (const Partial& partial : found.own) {
        struckPower += partial.struck * partial.struck;
        lastingStruck += partial.struck * weightOf(partial) * sustainOf(partial);
    }
    const float amplitude = sumOf(found.own, &Partial::amplitude) + Tiny;
    const float struck = sumOf(found.own, &Partial::struck);
    const float counted = strangers == Strangers::All ? amplitude : struck;
    match.explained = counted / (counted + sumOf(found.strangers, &Partial::amplitude) + Tiny);
    match.struck = lastingStruck / amplitude;
    match.struckAmplitude = std::sqrt(struckPower);
    // A bright guitar or a thin microphone has much of its power in partials too high to attribute.
    match.tonality =
        struckPower / (std::max(strike.risenPower - found.powerOutOfRange, MinShareInRange * strike.risenPower) + Tiny);
    match.polyphony = 1 - std::ranges::max(found.harmonicSums) / amplitude;
    match.ownOctave = found.oddHarmonics / amplitude;
    match.growth = sumOf(found.own, &Partial::late) / (sumOf(found.own, &Partial::early) + Tiny);
    match.driftCents = steadiestDrift(found.own);
    return match;
}

bool isChord(std::span<const int> pitches) {
    return std::ranges::any_of(pitches, [&](int pitch) { return (pitch - pitches.front()) % Octave != 0; });
}

} // namespace platform::audio
