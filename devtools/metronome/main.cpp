// make-metronome-assets FOLDER: synthesises the clicks of every tone, and draws the icons of the subdivisions.
#include "app/tools/metronome/MetronomeRules.h"
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>

#include <numbers>
#include <random>

namespace {

using namespace engine;

/// A struck body: a fundamental, one overtone and the noise of the stroke, all dying away.
struct Percussion {
    double hertz;
    double decay;    ///< Seconds in which it falls to a third.
    double overtone; ///< As a multiple of the fundamental.
    double overtoneLevel;
    double noiseLevel;
    double drop = 0; ///< How much higher the pitch starts, as on a slack skin.
};

// In the order of the tones' names.
constexpr Percussion percussions[] = {
    {170, 0.070, 2.3, 0.5, 0.25, 0.5},  // djembe
    {230, 0.055, 1.5, 0.4, 0.12, 0.15}, // low conga
    {340, 0.040, 1.6, 0.5, 0.20, 0.15}, // high conga
    {110, 0.050, 1.7, 0.3, 0.90, 1.2},  // drum
    {560, 0.060, 1.48, 0.9, 0.05},      // cowbell
    {760, 0.035, 2.76, 0.45, 0.08},     // agogo
    {1000, 0.030, 2, 0, 0},             // beep
    {2200, 0.018, 2.4, 0.15, 0.05},     // claves
    {880, 0.026, 2.57, 0.6, 0.25},      // wood block
    {1500, 0.024, 3.1, 0.8, 0.7},       // clockwork
    {5200, 0.026, 1.41, 0.4, 3},        // hi-hat
    {1320, 0.110, 2.76, 0.5, 0},        // bell
    {440, 0.060, 4, 0.3, 0.02},         // marimba
    {420, 0.042, 4.1, 1, 1.2},          // rim
    {620, 0.030, 3, 0.33, 0, 1.5},      // drip
    {3000, 0.090, 2.13, 0.8, 0.03},     // triangle
    {1100, 0.028, 1.2, 0.2, 5},         // clap
};
static_assert(std::size(percussions) == app::MetronomeSettings::nameArr.size());

/// One second-order section of a filter, in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// Loudness as it is heard and broadcast is measured: the mean square of the loudest 400 ms after the K weighting (a
/// shelf that lifts what lies above 1.7 kHz by 4 dB, and a high-pass at 38 Hz), in LUFS. A click is loudest from its
/// start. Peaks would not do: a tick of a few milliseconds and a bell that rings for half a second peak alike and
/// differ by 14 dB to the ear.
double loudnessOf(std::span<const float> samples) {
    const auto tangent = [](double hertz) { return std::tan(std::numbers::pi * hertz / MixRate); };
    const double k = tangent(1681.974), q = 0.7071752, lift = std::pow(10, 3.999844 / 20),
                 band = std::pow(lift, 0.4996668), shelf = 1 + k / q + k * k;
    Biquad highs{(lift + band * k / q + k * k) / shelf, 2 * (k * k - lift) / shelf,
                 (lift - band * k / q + k * k) / shelf, 2 * (k * k - 1) / shelf, (1 - k / q + k * k) / shelf};
    const double c = tangent(38.13547), r = 0.5003270, pass = 1 + c / r + c * c;
    Biquad lows{1, -2, 1, 2 * (c * c - 1) / pass, (1 - c / r + c * c) / pass};

    const size_t window = framesIn(0.4);
    double energy = 0;
    for (size_t frame = 0; frame < std::min(window, samples.size()); ++frame) {
        const double weighted = lows(highs(samples[frame]));
        energy += weighted * weighted;
    }
    return -0.691 + 10 * std::log10(energy / static_cast<double>(window));
}

// A stronger beat is both higher and louder, by 3 and 7 dB. Each level is as loud in every tone, so that choosing
// another tone keeps the volume. No click peaks above 0.9: the wood block, the clockwork, the hi-hat and the rim ring a
// little longer than they would, which gives them that loudness under it.
Sound click(const Percussion& body, int level) {
    constexpr double pitches[] = {1, 1.2, 1.5};
    constexpr double loudness[] = {-28, -24.2, -21};
    constexpr float highestPeak = 0.9f;
    Sound sound{.samples = std::vector<float>(framesIn(6 * body.decay))};
    std::minstd_rand random;
    std::uniform_real_distribution<double> noise(-1, 1);

    double phase = 0;
    float peak = 0;
    for (size_t frame = 0; frame < sound.samples.size(); ++frame) {
        const double time = secondsOf(frame);
        const double fading = std::exp(-time / body.decay);
        phase +=
            2 * std::numbers::pi * body.hertz * pitches[level] * (1 + body.drop * std::exp(-time / 0.012)) / MixRate;
        const double bright = body.overtoneLevel * std::sin(body.overtone * phase) + body.noiseLevel * noise(random);
        sound.samples[frame] = static_cast<float>(fading * (std::sin(phase) + fading * bright));
        peak = std::max(peak, std::abs(sound.samples[frame]));
    }
    const float gain = std::min(static_cast<float>(std::pow(10, (loudness[level] - loudnessOf(sound.samples)) / 20)),
                                highestPeak / peak);
    for (float& sample : sound.samples)
        sample *= gain;
    return sound;
}

// `count` notes that share a beat of the value 2^row.
std::string subdivisionIcon(int row, int count) {
    const int halvings = row + (count == 1 ? 0 : count == 4 ? 2 : 1);
    const int beams = halvings - 2;
    const int pitch = count == 4 ? 25 : 32;
    const int left = 52 - pitch * (count - 1) / 2;
    const int right = left + pitch * (count - 1);

    std::string shapes;
    for (int x = left; x <= right; x += pitch) {
        shapes += fmt::format(
            R"x(<ellipse transform="translate({} 61) rotate(-22)" rx="8" ry="5.5" {} stroke="#fff" stroke-width="3"/>)x",
            x, halvings < 2 ? R"(fill="none")" : "");
        if (halvings > 0)
            shapes += fmt::format(R"(<rect x="{}" y="18" width="3" height="42"/>)", x + 6);
    }
    for (int beam = 0; beam < beams; ++beam)
        shapes += count > 1
                      ? fmt::format(R"(<rect x="{}" y="{}" width="{}" height="5"/>)", left + 6, 18 + 8 * beam,
                                    right - left + 3)
                      : fmt::format(R"(<path d="M{} {}c2 8 17 10 12 26c0-10-6-14-12-16z"/>)", left + 9, 18 + 11 * beam);
    if (count == 3)
        shapes += R"(<path d="M54 3c9-4 10 4 4 4c8 0 6 10-4 5" fill="none" stroke="#fff" stroke-width="2"/>)";
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="104" height="72" fill="#fff">{}</svg>)",
                       shapes);
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: make-metronome-assets FOLDER\n");
        return 2;
    }
    const base::Path folder = arguments[1];
    bool written = true;
    for (size_t tone = 0; tone < std::size(percussions); ++tone)
        for (int level = 0; level < 3; ++level)
            written &= bool(writeSound(
                folder / fmt::format("Audios/Metronome/{}{}.wav", app::MetronomeSettings::nameArr[tone], level + 1),
                click(percussions[tone], level)));
    for (int row = 0; row < 5; ++row)
        for (int choice = 0; choice < 4; ++choice)
            written &= bool(base::writeFile(folder / fmt::format("art/metronome/sync{}_{}.svg", row, choice),
                                            subdivisionIcon(row, choice + 1)));
    return written ? 0 : 1;
}
