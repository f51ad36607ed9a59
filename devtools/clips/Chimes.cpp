/*
 * Builds each effect by adding decaying sine tones into one buffer at staggered starts, and
 * returns the finished sounds by name.
 */
#include "devtools/clips/Chimes.h"

#include <numbers>

namespace {

/// The tones follow each other `step` seconds apart and ring over one another.
engine::Sound chime(std::initializer_list<double> frequencies, double step, double decay) {
    constexpr double Attack = 0.004;
    const size_t stepFrames = engine::framesIn(step);
    // After six decay times the envelope is down to about 0.0025, so the cut is barely heard.
    const size_t toneFrames = engine::framesIn(decay * 6);
    engine::Sound sound;
    // Needs at least one frequency, or the subtraction wraps.
    sound.samples.resize(stepFrames * (frequencies.size() - 1) + toneFrames);
    size_t start = 0;
    for (const double frequency : frequencies) {
        for (size_t frame = 0; frame < toneFrames; ++frame) {
            const double time = engine::secondsOf(frame);
            const double phase = 2 * std::numbers::pi * frequency * time;
            const double envelope = std::min(time / Attack, 1.0) * std::exp(-time / decay);
            // The overtone carries the envelope twice, so it fades faster than the base tone.
            const double wave = std::sin(phase) + 0.3 * envelope * std::sin(2 * phase);
            // A tone stays below 0.325, so even three overlapping ones remain under 1.
            sound.samples[start + frame] += static_cast<float>(0.25 * envelope * wave);
        }
        start += stepFrames;
    }
    return sound;
}

} // namespace

std::map<std::string, engine::Sound> makeChimes() {
    return {
        {"Open", chime({784, 1175}, 0.05, 0.04)},
        {"Close", chime({1175, 784}, 0.05, 0.04)},
        {"Right", chime({1047, 1319, 1568}, 0.07, 0.09)},
        {"Wrong", chime({311, 247}, 0.14, 0.08)},
    };
}
