/*
 * Turns elapsed time into a place on the line and hands out micro-beats as they are entered.
 * `_time` is the moment and `_next` the first micro-beat not yet taken, so every jump must set
 * both.
 */
#include "app/score/layout/model/Playhead.h"

#include "app/score/layout/model/IndexRange.h"

namespace app::MultiScore {

namespace {

/// How far the playhead must be into a micro-beat to have entered it.
constexpr double tolerance = 0.1;

} // namespace

Playhead::Playhead(const TrackRender& track)
    : _track(track), _endTime(double(track.microBeatTimeOffsetArr.back()) + track.microBeatTimeArr.back()) {}

int Playhead::microBeat() const {
    return slotAt(_track.microBeatTimeOffsetArr, _time);
}

float Playhead::x() const {
    const int current = microBeat();
    return static_cast<float>(_track.microBeatWidthOffsetArr[current] + distanceInto(current));
}

void Playhead::advance(double seconds, double limit) {
    _time = std::min(_time + seconds, limit);
}

// Gives one micro-beat per call, so after a long step it must be called until it returns nothing.
// The first is due at once, even at time 0.
std::optional<int> Playhead::takeReached() {
    const int current = microBeat();
    if (_next == 0 || _next < current || (_next == current && distanceInto(current) > tolerance))
        return _next++;
    return {};
}

void Playhead::rewind() {
    _time = 0;
    _next = 0;
}

void Playhead::seekTime(double time) {
    _time = std::clamp(time, 0.0, _endTime);
    _next = microBeat() + 1;
}

// In a micro-beat without duration the time is that of its start, which avoids a division by zero.
void Playhead::seekX(float x) {
    const int found = slotAt(_track.microBeatWidthOffsetArr, x);
    const double distance = x - _track.microBeatWidthOffsetArr[found];
    const double speed = speedIn(found);
    _time = std::clamp(_track.microBeatTimeOffsetArr[found] + (speed > 0 ? distance / speed : 0), 0.0, _endTime);
    _next = distance > tolerance ? found + 1 : found;
}

// Only goes back: a micro-beat that is still to be taken is ignored.
void Playhead::retake(int microBeat) {
    if (microBeat < 0 || microBeat >= _next)
        return;
    _time = _track.microBeatTimeOffsetArr[microBeat];
    _next = microBeat;
}

// Width per second, so the playhead moves evenly within a micro-beat and changes speed between
// them.
double Playhead::speedIn(int microBeat) const {
    const double seconds = _track.microBeatTimeArr[microBeat];
    return seconds > 0 ? _track.microBeatWidthArr[microBeat] / seconds : 0;
}

double Playhead::distanceInto(int microBeat) const {
    return (_time - _track.microBeatTimeOffsetArr[microBeat]) * speedIn(microBeat);
}

} // namespace app::MultiScore
