// A moment in a laid-out track, and the micro-beats that it has reached.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <optional>

namespace app::MultiScore {

/// It keeps the time and works out its place from that, so no frame rate or change of note spacing makes it drift.
class Playhead {
public:
    /// The track must have a micro-beat, and outlive the playhead.
    explicit Playhead(const TrackRender& track);

    double time() const { return _time; }
    double endTime() const { return _endTime; }
    int microBeat() const;
    /// On its line.
    float x() const;

    /// Stops at `limit`.
    void advance(double seconds, double limit);
    /// The next micro-beat not yet taken, once the playhead has entered it.
    std::optional<int> takeReached();

    /// To the start, with every micro-beat still to be taken.
    void rewind();
    /// The micro-beat at that time counts as taken.
    void seekTime(double time);
    /// In an endless line. A micro-beat that starts right there is still to be taken.
    void seekX(float x);
    /// Back to the start of a micro-beat that was taken, which is to be taken again, and so is each after it.
    void retake(int microBeat);

private:
    double speedIn(int microBeat) const;
    double distanceInto(int microBeat) const;

    const TrackRender& _track;
    double _endTime;
    double _time = 0;
    int _next = 0;
};

} // namespace app::MultiScore
