// The ball game's clock as the HUD shows it, and the rules that tie the accompaniment to it.
#pragma once

#include <string>

namespace app::PlayTime {

/// "mm: ss", whole minutes and seconds, each of two digits; "00" for a negative part.
std::string GetTime(float seconds);
/// The play time that the track's position stands for: `trackX` is the track root's local x, which runs negative.
float curTime(float trackX, float sumLength, float sumTime);
/// Whether the playhead keeps the song's own pace, as the accompaniment needs; the speed slider steps by tenths.
bool atOwnPace(float speedFactor);
/// The accompaniment only plays at the song's own pace, past the lead-in.
bool accompanimentMayPlay(float time, float headTime, float speedFactor);

/// The click starts only before the last beat of the final measure, so that resuming at the very end stays quiet.
/// `lastMeasureStart` is that measure's start time; `totalTime` the song's length.
bool metronomeMayPlay(float time, float lastMeasureStart, float totalTime, int numerator);

} // namespace app::PlayTime
