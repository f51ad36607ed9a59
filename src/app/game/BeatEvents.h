// What the ball game tells the audio engine to listen for at each beat, and how the engine's verdicts become points.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/score/MusicScoreRender.h"

#include <optional>
#include <string_view>

namespace app {

class BeatEvents {
public:
    using AudioEvent = com::brisolt::Audio::AudioEvent;

    /// One verdict: the engine's status for a beat.
    struct Verdict {
        int status = 0, beatIndex = 0;
    };

    /// The event of beat `beatIndex` of `track`, played at `speedFactor` times its pace; `frequencyMode` asks the
    /// engine to compare pitches. None, with a log line, for a beat that the track lacks.
    std::optional<AudioEvent> next(const TrackRender& track, int beatIndex, float speedFactor, bool frequencyMode,
                                   uint64_t timeStamp);
    /// The next event is the first of the run again.
    void beginRun() { _isFirst = true; }

    /// The points that a status earns: early 40, late 50, on time and the engine's statuses 2 and 3 60, else 0.
    static int pointsFor(int status);
    /// A host message: the status and the beat index joined by "-". None for a text without "-"; a field that is not
    /// a number reads as 0.
    static std::optional<Verdict> parseHostMessage(std::string_view text);

private:
    bool _isFirst = true;
    bool _lastDetect = false;
};

} // namespace app
