/*
 * Pure functions that turn the track's position into seconds and display text, and decide from
 * time and pace whether the accompaniment or the metronome may sound.
 */
#include "app/game/PlayTime.h"

#include <fmt/format.h>

namespace app::PlayTime {

std::string GetTime(float seconds) {
    // Negative seconds show as zeros: -5 gives minutes 0 and rest -5, so "00: 00", while 125.7
    // gives "02: 05".
    const auto twoDigits = [](int value) { return value < 0 ? std::string("00") : fmt::format("{:02}", value); };
    const int minutes = static_cast<int>(seconds / 60);
    const int rest = static_cast<int>(seconds - minutes * 60.0f);
    return twoDigits(minutes) + ": " + twoDigits(rest);
}

float curTime(float trackX, float sumLength, float sumTime) {
    // With length 200 and time 100, a `trackX` of -50 gives 25 seconds.
    return sumLength > 0 ? -trackX / sumLength * sumTime : 0;
}

bool atOwnPace(float speedFactor) {
    return speedFactor >= 0.95f && speedFactor <= 1.05f;
}

bool accompanimentMayPlay(float time, float headTime, float speedFactor) {
    return time >= headTime && atOwnPace(speedFactor);
}

bool metronomeMayPlay(float time, float lastMeasureStart, float totalTime, int numerator) {
    if (numerator <= 0)
        return time < totalTime;
    // In 4/4, with the last measure from 96 to 100 seconds, the limit is 96 + 4 * 3 / 4 = 99.
    return time < lastMeasureStart + (totalTime - lastMeasureStart) * static_cast<float>(numerator - 1) / numerator;
}

} // namespace app::PlayTime
