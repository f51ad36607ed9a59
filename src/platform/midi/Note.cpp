#include "platform/midi/Note.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::midi {
namespace {

constexpr double VibratoRate = 5.5;

double glideAt(const std::vector<PitchPoint>& glide, double time) {
    if (glide.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(glide, time, {}, &PitchPoint::time);
    if (next == glide.begin()) {
        return next->semitones;
    }
    const PitchPoint& last = next[-1];
    if (next == glide.end()) {
        return last.semitones;
    }
    return std::lerp(last.semitones, next->semitones, (time - last.time) / (next->time - last.time));
}

} // namespace

float Note::bendAt(double time) const {
    const double age = time - start;
    // A string is pushed aside and let back, so a vibrato rises from the fretted pitch and never goes below it.
    const double swing = (1 - std::cos(2 * std::numbers::pi * VibratoRate * age)) / 2;
    return static_cast<float>(glideAt(glide, age) + vibrato * swing);
}

} // namespace platform::midi
