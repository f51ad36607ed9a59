/*
 * Synthesises chord strums on guitars whose properties are drawn at random from a seed. A guitar
 * is drawn first, for a given fret shape, because its muffled, rattling and stray strings must
 * suit that shape. The strum then adds each string's partials to a dry buffer, adds reverberation,
 * then room noise, and finally scales the whole to the guitar's peak level. All chance flows
 * through one seeded generator per call, so the order of draws is part of the result: a draw added
 * or moved changes the sounds that existing seeds give.
 */
#include "devtools/takes/VariedStrums.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "platform/audio/analysis/Fourier.h"
#include "platform/audio/analysis/Signal.h"

namespace takes {

using namespace platform::audio;

namespace {

// String 0 is the highest and string 5 the lowest. Frets, per-string detuning and the special
// string numbers use the same index.
constexpr std::array OpenStrings{64, 59, 55, 50, 45, 40};
constexpr double Turn = 2 * std::numbers::pi;
// The strum starts 1 s in, after the noise has reached its full level, and the whole sound lasts 3
// s together with `Ringing`.
constexpr double LeadIn = 1;
/// The room is heard long before the strum, as a microphone that is already open hears it.
constexpr double NoiseFadeIn = 0.5;
constexpr double Ringing = 2;
// High strings run into this limit and low ones into `MostHarmonics`: a 330 Hz string passes 7000
// Hz by its 22nd harmonic, while 30 harmonics of an 82 Hz string reach only about 2500 Hz before
// stretching.
constexpr float HighestPartial = 7000;
constexpr int MostHarmonics = 30;
/// How fast a plucked string's early sharpness settles.
constexpr double GlideSeconds = 0.04;

class Dice {
public:
    explicit Dice(unsigned seed) : _random(seed) {}
    float uniform(float lowest, float highest) { return std::uniform_real_distribution(lowest, highest)(_random); }
    // Equal ratios are equally likely: between 200 and 2000, half of the draws fall under about
    // 632. Both bounds must be positive.
    float logUniform(float lowest, float highest) { return std::exp(uniform(std::log(lowest), std::log(highest))); }
    bool chance(float share) { return uniform(0, 1) < share; }
    template <class Items>
    auto pick(const Items& items) {
        // `items` must not be empty, or the upper bound wraps around to a huge index.
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(_random)];
    }
    unsigned next() { return _random(); }

private:
    std::mt19937 _random;
};

/// A partial whose frequency starts `glide` above `frequency` and settles, and whose amplitude decays.
void addGlidingPartial(Sound& sound, size_t start, double frequency, double glide, double amplitude, double decay,
                       double phase) {
    constexpr size_t Block = 32;
    auto value = std::polar(amplitude, phase);
    // The frequency is renewed every 32 samples, while `value` carries phase and amplitude across
    // blocks, so there is no jump between them. The loop ends early once the partial has decayed
    // to a millionth of its start.
    for (size_t block = start; block < sound.size() && std::abs(value) > 1e-6 * amplitude; block += Block) {
        const double seconds = secondsIn(static_cast<SampleCount>(block - start));
        const double now = frequency * (1 + glide * std::exp(-seconds / GlideSeconds));
        if (now >= AnalysisRate / 2.0) {
            return;
        }
        const auto step = std::exp(std::complex(-decay, Turn * now) / double{AnalysisRate});
        for (size_t i = block; i < std::min(block + Block, sound.size()); ++i) {
            sound[i] += static_cast<float>(value.imag());
            value *= step;
        }
    }
}

/// The body lifts the partials near its resonances and gives little under its cutoff.
float bodyGain(const Guitar& guitar, float frequency) {
    float gain = 1;
    for (const auto& [centre, width, lift] : guitar.resonances) {
        const float distance = (frequency - centre) / width;
        // At its centre a resonance adds its full `lift`, and one `width` away half of it.
        gain += lift / (1 + distance * distance);
    }
    const float low = (frequency / guitar.bodyCutoff) * (frequency / guitar.bodyCutoff);
    // The gain is halved at the cutoff, a fifth remains an octave under it, and far above it
    // nearly everything passes.
    return gain * low / (1 + low);
}

/// A string that rattles against a fret: bursts of noise, one each period, soon over.
void addBuzz(Sound& sound, size_t start, float frequency, float amplitude, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> values(-amplitude, amplitude);
    const auto length = static_cast<size_t>(samplesIn(0.4));
    for (size_t i = 0; i < length && start + i < sound.size(); ++i) {
        const double seconds = secondsIn(static_cast<SampleCount>(i));
        // The eighth power narrows each positive half wave to a short burst. Without the clamp the
        // negative halves would rattle too, giving two bursts a period.
        const double contact = std::pow(std::max(0.0, std::sin(Turn * frequency * seconds)), 8);
        sound[start + i] += values(random) * static_cast<float>(contact * std::exp(-seconds / 0.15));
    }
}

void addString(Sound& sound, const Guitar& guitar, int string, int fret, size_t start, float strength, Dice& dice) {
    const float cents = guitar.offsetCents + guitar.stringCents[static_cast<size_t>(string)];
    // The detuning is a fraction of a semitone added to the pitch: 10 cents are 0.1.
    const float fundamental =
        frequencyOfPitch(static_cast<float>(OpenStrings[static_cast<size_t>(string)] + fret) + cents / 100);
    const bool damped = string == guitar.dampedString;
    // Turns cents into a relative rise: 6 cents give about 0.0035.
    const double glide = std::exp2(guitar.glideCents / 1200.0) - 1;
    for (int number = 1; number <= MostHarmonics; ++number) {
        // Stiffness sharpens the high partials: at 1e-4 the tenth is raised by a factor of about
        // 1.005, or 9 cents.
        const float frequency = fundamental * static_cast<float>(number) *
                                std::sqrt(1 + guitar.stiffness * static_cast<float>(number * number));
        if (frequency > HighestPartial) {
            break;
        }
        // A string gives nothing at harmonics with a node where it is plucked: at a pluck point of
        // 0.25 the fourth and eighth vanish.
        const float shape =
            std::abs(std::sin(std::numbers::pi_v<float> * static_cast<float>(number) * guitar.pluckPoint)) /
            std::pow(static_cast<float>(number), guitar.dullness);
        // The logarithm of 1000 makes a low partial fall by about 60 dB in `ringSeconds`. A
        // partial at `dampingFrequency` decays twice as fast, and a damped string 25 times as
        // fast, which leaves little more than a thud.
        const double decay =
            std::log(1000.0) / guitar.ringSeconds * (1 + frequency / guitar.dampingFrequency) * (damped ? 25 : 1);
        addGlidingPartial(sound, start, frequency, glide, 0.1 * strength * shape * bodyGain(guitar, frequency), decay,
                          dice.uniform(0, static_cast<float>(Turn)));
    }
    mix(sound, noise(0.003, 0.02f * strength, dice.next()), secondsIn(static_cast<SampleCount>(start)));
    if (string == guitar.buzzingString) {
        addBuzz(sound, start, fundamental, 0.03f * strength, dice.next());
    }
}

Sound reverberated(const Sound& dry, const Guitar& guitar, unsigned seed) {
    Sound response = noise(guitar.reverbSeconds, 1, seed);
    for (size_t i = 0; i < response.size(); ++i) {
        // 6.9 is close to the logarithm of 1000, so the response falls by 60 dB over
        // `reverbSeconds`.
        response[i] *=
            static_cast<float>(std::exp(-6.9 * secondsIn(static_cast<SampleCount>(i)) / guitar.reverbSeconds));
    }
    // Multiplying spectra convolves in a circle. A size that holds both lengths keeps the end of
    // the reverberation from wrapping onto the beginning.
    const size_t size = std::bit_ceil(dry.size() + response.size());
    Bins bins = fourierTransform(dry, size);
    const Bins responseBins = fourierTransform(response, size);
    std::ranges::transform(bins, responseBins, bins.begin(), std::multiplies{});
    Sound wet = inverseFourierTransform(bins);
    wet.resize(dry.size());
    const auto energyOf = [](const Sound& sound) {
        double sum = 0;
        for (const float sample : sound) {
            sum += double{sample} * sample;
        }
        return sum;
    };
    // Scales the reverberation to `reverbShare` of the dry energy, whatever noise was drawn: a
    // share of 0.25 gives it half the dry sound's rms. The small term avoids dividing by zero on
    // silence.
    const auto gain = static_cast<float>(std::sqrt(guitar.reverbShare * energyOf(dry) / (energyOf(wet) + 1e-30)));
    Sound result = dry;
    mix(result, wet, 0, gain);
    return result;
}

/// Rumble and hiss, as a room and a microphone have.
Sound roomNoise(size_t length, float rms, unsigned seed) {
    const Sound white = noise(secondsIn(static_cast<SampleCount>(length)), 1, seed);
    Sound sound(length);
    float rumble = 0;
    for (size_t i = 0; i < length; ++i) {
        // A leaky sum keeps mostly the low frequencies, which makes the rumble; the plain noise
        // added below is the hiss.
        rumble = 0.98f * rumble + 0.1f * white[i];
        sound[i] = rumble + 0.3f * white[i];
    }
    double sum = 0;
    for (const float sample : sound) {
        sum += double{sample} * sample;
    }
    // The level is measured before the fade in, so `rms` holds for the steady part that the strum
    // sounds over.
    const auto gain = static_cast<float>(rms / std::sqrt(sum / static_cast<double>(length) + 1e-30));
    const auto fade = static_cast<size_t>(samplesIn(NoiseFadeIn));
    for (size_t i = 0; i < length; ++i) {
        sound[i] *= gain * std::min(1.0f, static_cast<float>(i) / static_cast<float>(fade));
    }
    return sound;
}

/// The open strings outside the shape that sound one of its pitch classes.
std::vector<int> strayCandidates(const Frets& frets) {
    std::vector<int> classes;
    for (const int pitch : pitchesOf(frets)) {
        classes.push_back(pitch % 12);
    }
    std::vector<int> candidates;
    for (int string = 0; string < 6; ++string) {
        // For D the open A string qualifies, as 45 % 12 = 9 is among the classes of 57 and the
        // others, but the low E string does not. A stray string thus adds no foreign note to the
        // chord.
        if (frets[static_cast<size_t>(string)] < 0 &&
            std::ranges::count(classes, OpenStrings[static_cast<size_t>(string)] % 12) > 0) {
            candidates.push_back(string);
        }
    }
    return candidates;
}

} // namespace

const std::vector<GuitarChord>& usualChords() {
    // Frets run from the highest string to the lowest, with -1 for a string that is not played.
    // Through `pitchesOf` they give the same pitches, in the same order, as the chord table for
    // the recordings.
    static const std::vector<GuitarChord> chords{{"A", {0, 2, 2, 2, 0, -1}},  {"Am", {0, 1, 2, 2, 0, -1}},
                                                 {"Bm", {2, 3, 4, 4, 2, -1}}, {"C", {0, 1, 0, 2, 3, -1}},
                                                 {"D", {2, 3, 2, 0, -1, -1}}, {"Dm", {1, 3, 2, 0, -1, -1}},
                                                 {"E", {0, 0, 1, 2, 2, 0}},   {"Em", {0, 0, 0, 2, 2, 0}},
                                                 {"F", {1, 1, 2, 3, 3, 1}},   {"G", {3, 0, 0, 0, 2, 3}}};
    return chords;
}

std::vector<int> pitchesOf(const Frets& frets) {
    std::vector<int> pitches;
    for (size_t string = 0; string < frets.size(); ++string) {
        if (frets[string] >= 0) {
            pitches.push_back(OpenStrings[string] + frets[string]);
        }
    }
    return pitches;
}

// `frets` must have at least one played string, since the damped and buzzing strings are picked
// from those. Everything drawn before that pick depends on the seed alone, so one seed gives
// different shapes the same tone and tuning.
Guitar randomGuitar(unsigned seed, const Frets& frets) {
    Dice dice(seed);
    Guitar guitar;
    guitar.dullness = dice.uniform(0.9f, 2.2f);
    guitar.pluckPoint = dice.uniform(0.08f, 0.3f);
    guitar.ringSeconds = dice.uniform(1.5f, 8);
    guitar.dampingFrequency = dice.logUniform(200, 2000);
    guitar.stiffness = dice.logUniform(1e-5f, 3e-4f);
    // Braced lists are evaluated from left to right, so these draws have a fixed order, which
    // function arguments would not guarantee.
    guitar.resonances = {{{dice.uniform(90, 130), dice.uniform(10, 25), dice.uniform(0, 2)},
                          {dice.uniform(170, 260), dice.uniform(20, 60), dice.uniform(0, 3)},
                          {dice.uniform(350, 650), dice.uniform(50, 150), dice.uniform(0, 2)}}};
    guitar.bodyCutoff = dice.uniform(50, 130);
    guitar.offsetCents = dice.uniform(-15, 15);
    for (float& cents : guitar.stringCents) {
        cents = dice.uniform(-4, 4);
    }
    guitar.glideCents = dice.uniform(0, 6);
    guitar.strumSeconds = dice.uniform(0.015f, 0.08f);
    guitar.upwards = dice.chance(0.3f);
    std::vector<int> played;
    for (int string = 0; string < 6; ++string) {
        if (frets[static_cast<size_t>(string)] >= 0) {
            played.push_back(string);
        }
    }
    // -1 matches no string index and so means none. The damped and the buzzing string are drawn
    // independently and can be the same one.
    guitar.dampedString = dice.chance(0.1f) ? dice.pick(played) : -1;
    guitar.buzzingString = dice.chance(0.1f) ? dice.pick(played) : -1;
    const std::vector<int> strays = strayCandidates(frets);
    // The chance is drawn only when there is a candidate, so the values after it can differ
    // between shapes for the same seed.
    guitar.strayString = !strays.empty() && dice.chance(0.3f) ? dice.pick(strays) : -1;
    guitar.peakDecibels = dice.uniform(-36, -3);
    guitar.reverbSeconds = dice.uniform(0.2f, 1);
    guitar.reverbShare = dice.uniform(0.05f, 0.5f);
    guitar.noiseDecibels = dice.uniform(-50, -28);
    return guitar;
}

Sound strumOn(const Guitar& guitar, const Frets& frets, unsigned seed) {
    Dice dice(seed);
    std::vector<std::pair<int, int>> strings;
    // Going from string 5 to string 0 gives the order of a downward strum, bass first. The stray
    // string is played open although its fret says it is silent.
    for (int string = 5; string >= 0; --string) {
        const int fret = string == guitar.strayString ? 0 : frets[static_cast<size_t>(string)];
        if (fret >= 0) {
            strings.emplace_back(string, fret);
        }
    }
    if (guitar.upwards) {
        std::ranges::reverse(strings);
    }
    Sound dry = silence(LeadIn + Ringing);
    for (size_t order = 0; order < strings.size(); ++order) {
        // The last string starts `strumSeconds` after the first: six strings over 50 ms are 10 ms
        // apart. The lower bound of 1 avoids dividing zero by zero for a single string.
        const double spread = guitar.strumSeconds * static_cast<double>(order) /
                              static_cast<double>(std::max<size_t>(1, strings.size() - 1));
        // An upward strum catches the bass strings more lightly.
        const float strength = dice.uniform(0.6f, 1) * (guitar.upwards ? 1 - 0.08f * static_cast<float>(order) : 1);
        const auto start = static_cast<size_t>(samplesIn(LeadIn + spread));
        addString(dry, guitar, strings[order].first, strings[order].second, start, strength, dice);
    }
    Sound sound = reverberated(dry, guitar, dice.next());
    const float peak = peakOf(sound);
    // The noise is added after the reverberation, so it is not reverberated itself and its level
    // is relative to the peak of the strum as heard in the room.
    mix(sound, roomNoise(sound.size(), peak * amplitudeOfDecibels(guitar.noiseDecibels), dice.next()), 0);
    // The peak is measured again because the noise has changed it; the finished sound then peaks
    // at `peakDecibels`.
    const float gain = amplitudeOfDecibels(guitar.peakDecibels) / peakOf(sound);
    for (float& sample : sound) {
        sample *= gain;
    }
    return sound;
}

} // namespace takes
