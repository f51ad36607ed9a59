// What the ball game tells the audio engine to listen for at each beat, and how the engine's verdicts become points.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/score/MusicScoreRender.h"

#include <optional>

namespace app {

class BeatEvents {
public:
    using AudioEvent = com::brisolt::Audio::AudioEvent;

    /// The event of beat `beatIndex` of `track`, played at `speedFactor` times its pace; `frequencyMode` asks the
    /// engine to compare pitches. None, with a log line, for a beat that the track lacks.
    std::optional<AudioEvent> next(const TrackRender& track, int beatIndex, float speedFactor, bool frequencyMode,
                                   uint64_t timeStamp);
    /// The next event is the first of the run again.
    void beginRun() { _isFirst = true; }

    /// The points that a status earns: early 40, late 50, on time and the engine's statuses 2 and 3 60, else 0.
    static int pointsFor(int status);

private:
    bool _isFirst = true;
    bool _lastDetect = false;
};

} // namespace app
