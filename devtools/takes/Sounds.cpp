/*
 * Builds test sounds by adding decaying sinusoids and short noise into sample buffers, and cuts
 * recorded sounds apart by their level. Single plucks are mixed at staggered times into strums and
 * sweeps, with seeds that make every result repeatable. For recordings, the level is measured in
 * short overlapping frames, the frames are split into strikes at the valleys between them, and the
 * loudest strike is cut out with fades at the cuts. Times are in seconds throughout and become
 * sample indices only where a buffer is touched.
 */
#include "devtools/takes/Sounds.h"

#include <algorithm>
#include <bit>
#include <numbers>
#include <random>

#include "platform/audio/analysis/Fourier.h"
#include "platform/audio/analysis/Signal.h"

namespace takes {

using namespace platform::audio;

namespace {

constexpr double Turn = 2 * std::numbers::pi;

void addSinusoid(Sound& sound, double frequency, double amplitude, double decayPerSecond, double phase) {
    // A partial at or above half the sampling rate would fold back to a lower, false frequency, so
    // it is left out.
    if (frequency >= AnalysisRate / 2) {
        return;
    }
    // One complex factor turns the phase and shrinks the amplitude by one sample's worth.
    // Multiplying by it repeatedly replaces a sine and an exponential per sample.
    const auto step = std::exp(std::complex(-decayPerSecond, Turn * frequency) / double{AnalysisRate});
    auto value = std::polar(amplitude, phase);
    for (float& sample : sound) {
        sample += static_cast<float>(value.imag());
        value *= step;
    }
}

// Windows of 30 ms hold a few periods of the lowest strings, so their beating does not move the level much.
constexpr auto LevelWindow = static_cast<size_t>(samplesIn(0.03));
constexpr auto LevelHop = static_cast<size_t>(samplesIn(0.01));

/// The level of each 30 ms of `sound`, one every 10 ms, in decibels.
std::vector<float> levelsOf(const Sound& sound) {
    std::vector<float> levels;
    // Only whole windows count, so a sound shorter than 30 ms has no levels and therefore no
    // strikes.
    for (size_t start = 0; start + LevelWindow <= sound.size(); start += LevelHop) {
        double energy = 0;
        for (size_t i = start; i < start + LevelWindow; ++i) {
            energy += double{sound[i]} * sound[i];
        }
        // The small term keeps the logarithm finite: digital silence comes out as -120 dB.
        levels.push_back(static_cast<float>(10 * std::log10(energy / LevelWindow + 1e-12)));
    }
    return levels;
}

} // namespace

Sound silence(double seconds) {
    return Sound(static_cast<size_t>(samplesIn(seconds)));
}

Sound noise(double seconds, float amplitude, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> values(-amplitude, amplitude);
    Sound sound = silence(seconds);
    std::ranges::generate(sound, [&] { return values(random); });
    return sound;
}

Sound steadyTone(float frequency, double seconds) {
    Sound sound = silence(seconds);
    for (int number = 1; number <= 8; ++number) {
        addSinusoid(sound, double{frequency} * number, 0.2 / number, 0, number);
    }
    return sound;
}

// Harmonics with a node near the pluck point come out weak: number 11 gives sin(1.98 pi), almost
// nothing. The decay rate grows with frequency, from 2.5 per second at 400 Hz to 11.5 at 4000 Hz.
Sound pluck(float midiPitch, unsigned seed) {
    constexpr double Stiffness = 5e-5;
    constexpr double PluckPoint = 0.18;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> phases(0, Turn);
    Sound sound = silence(2);
    for (int number = 1; number <= 16; ++number) {
        const double frequency =
            double{frequencyOfPitch(midiPitch)} * number * std::sqrt(1 + Stiffness * number * number);
        const double amplitude =
            0.15 * std::abs(std::sin(std::numbers::pi * number * PluckPoint)) / std::pow(number, 1.4);
        addSinusoid(sound, frequency, amplitude, 1.5 + frequency / 400, phases(random));
    }
    mix(sound, noise(0.004, 0.04f, seed), 0);
    // The 30 ms fade begins at 1.9 s and so ends before the 2 s buffer does, which spares the
    // sound a click at its end.
    return damped(std::move(sound), 1.9);
}

Sound strum(std::span<const int> pitches, unsigned seed) {
    // Six strings have five gaps of 8 ms, so the sweep takes 40 ms.
    return sweep(pitches, 0.008 * static_cast<double>(pitches.size() - 1), seed);
}

Sound sweep(std::span<const int> pitches, double seconds, unsigned seed) {
    const double gap = pitches.size() > 1 ? seconds / static_cast<double>(pitches.size() - 1) : 0;
    Sound sound;
    for (size_t order = 0; order < pitches.size(); ++order) {
        const auto pitch = static_cast<float>(pitches[pitches.size() - 1 - order]);
        // Multiplying the seed by 8 leaves room for eight strings before the seeds of neighbouring
        // takes overlap, so strings do not share their phases and noise.
        mix(sound, pluck(pitch, seed * 8 + static_cast<unsigned>(order)), gap * static_cast<double>(order), 0.6f);
    }
    return sound;
}

Sound click(float frequency) {
    Sound sound = silence(0.15);
    addSinusoid(sound, frequency, 0.3, 45, 0);
    addSinusoid(sound, frequency * 2.7, 0.15, 90, 0);
    mix(sound, noise(0.003, 0.2f), 0);
    return sound;
}

// `atSeconds` must not be negative, because it becomes an unsigned index. `sound` must not be a
// view into `take`, because growing `take` can move its samples. Silence mixed in past the end
// simply lengthens the take.
void mix(Sound& take, std::span<const float> sound, double atSeconds, float gain) {
    const auto start = static_cast<size_t>(samplesIn(atSeconds));
    take.resize(std::max(take.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) {
        take[start + i] += gain * sound[i];
    }
}

// The fade comes on top of `seconds`, so up to 30 ms more are kept. A sound that is already
// shorter keeps its length, but its last 30 ms are faded all the same.
Sound damped(Sound sound, double seconds) {
    constexpr auto Fade = static_cast<size_t>(samplesIn(0.03));
    sound.resize(std::min(sound.size(), static_cast<size_t>(samplesIn(seconds)) + Fade));
    for (size_t left = 0; left < std::min(Fade, sound.size()); ++left) {
        sound[sound.size() - 1 - left] *= static_cast<float>(left) / Fade;
    }
    return sound;
}

namespace {

/// `sound` with nothing left from `lowest` to `highest`.
Sound withoutBand(const Sound& sound, float lowest, float highest) {
    // Padding to at least twice the length gives the filter's ringing room to wrap around into
    // samples that are cut off below, not into the sound.
    const size_t size = std::bit_ceil(2 * sound.size());
    Bins bins = fourierTransform(sound, size);
    const auto binOf = [&](float frequency) {
        // The clamp lets a caller pass a frequency beyond the last bin to mean "up to the top", as
        // `withoutTreble` does.
        return std::min(bins.size(), static_cast<size_t>(frequency * static_cast<float>(size) / AnalysisRate));
    };
    std::fill(bins.begin() + static_cast<std::ptrdiff_t>(binOf(lowest)),
              bins.begin() + static_cast<std::ptrdiff_t>(binOf(highest)), 0);
    Sound filtered = inverseFourierTransform(bins);
    filtered.resize(sound.size());
    return filtered;
}

} // namespace

Sound withoutBass(const Sound& sound, float frequency) {
    return withoutBand(sound, 0, frequency);
}

Sound withoutTreble(const Sound& sound, float frequency) {
    return withoutBand(sound, frequency, AnalysisRate);
}

float peakOf(const Sound& sound) {
    // `sound` must hold at least one sample, since `minmax` has no result for an empty range.
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return std::max(-lowest, highest);
}

double attackOf(const Sound& sound) {
    const float threshold = peakOf(sound) / 5;
    // The peak sample itself meets the threshold, so the search succeeds for any sound that is not
    // empty. Pure silence has a threshold of 0 and an attack at 0.
    const auto attack = std::ranges::find_if(sound, [&](float sample) { return std::abs(sample) >= threshold; });
    return secondsIn(attack - sound.begin());
}

std::vector<RecordedStrike> strikesOf(const Sound& sound) {
    // A strike must first have decayed by more than the level wobbles within 30 ms, so that strings joining a sweep
    // one after another stay one strike.
    constexpr float Fall = 3;
    constexpr float Rise = 6;
    std::vector<RecordedStrike> strikes;
    float valley = 0;
    double valleyAt = 0;
    const std::vector<float> levels = levelsOf(sound);
    for (size_t frame = 0; frame < levels.size(); ++frame) {
        const float level = levels[frame];
        const double seconds = secondsIn(static_cast<SampleCount>(frame * LevelHop));
        // With levels of -20, -24, -26 and -18 dB, the valley is 6 dB under the peak and the last
        // level 8 dB over the valley, so a new strike begins. It starts at the valley, where the
        // old one ends.
        if (strikes.empty() || (valley <= strikes.back().peakDecibels - Fall && level >= valley + Rise)) {
            if (!strikes.empty()) {
                strikes.back().end = valleyAt;
            }
            strikes.push_back({strikes.empty() ? 0 : valleyAt, 0, level});
            valley = level;
        }
        RecordedStrike& strike = strikes.back();
        if (level >= strike.peakDecibels) {
            // Once the strike has fallen, a rise past its peak still counts from the valley: a second strike louder
            // than the first is a second strike all the same.
            if (valley > strike.peakDecibels - Fall) {
                valley = level;
            }
            strike.peakDecibels = level;
        }
        // On equal levels the later frame wins, so a flat valley ends the strike just before the
        // rise.
        if (level <= valley) {
            valley = level;
            valleyAt = seconds;
        }
    }
    if (!strikes.empty()) {
        strikes.back().end = secondsIn(std::ssize(sound));
    }
    return strikes;
}

Sound strumOf(const Sound& sound) {
    constexpr auto Fade = static_cast<size_t>(samplesIn(0.005));
    // `damped` fades over 30 ms, which must be over by the time the next strike rises.
    constexpr double FadeOut = 0.03;
    const std::vector<RecordedStrike> strikes = strikesOf(sound);
    if (strikes.empty()) {
        return sound;
    }
    // `strum` refers into `strikes`, which must stay unchanged while it is in use. Of equally loud
    // strikes the first is taken.
    const RecordedStrike& strum = *std::ranges::max_element(strikes, {}, &RecordedStrike::peakDecibels);
    const auto from = static_cast<size_t>(samplesIn(strum.start));
    Sound alone(sound.begin() + static_cast<std::ptrdiff_t>(from), sound.end());
    if (&strum != &strikes.back()) {
        // For a strike from 0.5 s to 2 s the fade begins 1.47 s into the cut and is over at 1.5 s,
        // where the next strike begins. The lower bound keeps a very short strike from giving a
        // negative time.
        alone = damped(std::move(alone), std::max(0.0, strum.end - strum.start - FadeOut));
    }
    // Only a cut in the middle of the recording needs a fade in; a strum from the very beginning
    // keeps its attack untouched.
    if (from > 0) {
        for (size_t i = 0; i < std::min(Fade, alone.size()); ++i) {
            alone[i] *= static_cast<float>(i) / Fade;
        }
    }
    return alone;
}

} // namespace takes
