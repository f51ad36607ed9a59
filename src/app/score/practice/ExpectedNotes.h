// Works out, micro-beat by micro-beat, what the audio engine should listen for.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/score/MusicScoreRender.h"

#include <optional>
#include <span>

namespace app {

class ExpectedNotes {
public:
    using AudioEvent = com::brisolt::Audio::AudioEvent;

    /// `beatIndexes` are the beats of `track` that start at the micro-beat. None when nothing is struck there. The
    /// time stamp is left to the caller.
    std::optional<AudioEvent> next(const TrackRender& track, bool isTablature, int microBeatIndex,
                                   std::span<const int> beatIndexes);
    void beginRun();
    /// Whether `beginRun` was the last thing to happen.
    bool awaitsFirstBeat() const { return _isFirstBeat; }

private:
    void refineForTablature(AudioEvent& event, const TrackRender& track, int beatIndex);

    bool _isFirstBeat = false;
    bool _lastDetect = false;
    List<int> _lastSoundArr;
};

} // namespace app
