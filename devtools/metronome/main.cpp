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
    {880, 0.014, 2.57, 0.6, 0.25},      // wood block
    {1500, 0.005, 3.1, 0.8, 0.7},       // clockwork
    {5200, 0.020, 1.41, 0.4, 3},        // hi-hat
    {1320, 0.110, 2.76, 0.5, 0},        // bell
    {440, 0.060, 4, 0.3, 0.02},         // marimba
    {420, 0.012, 4.1, 1, 1.2},          // rim
    {620, 0.030, 3, 0.33, 0, 1.5},      // drip
    {3000, 0.090, 2.13, 0.8, 0.03},     // triangle
    {1100, 0.028, 1.2, 0.2, 5},         // clap
};
static_assert(std::size(percussions) == app::MetronomeSettings::nameArr.size());

// A stronger beat is both higher and louder.
Sound click(const Percussion& body, int level) {
    constexpr double pitches[] = {1, 1.2, 1.5};
    constexpr float peaks[] = {0.4f, 0.62f, 0.9f};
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
    for (float& sample : sound.samples)
        sample *= peaks[level] / peak;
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
