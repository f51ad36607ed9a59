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
    /// Whether a result for the event of that micro-beat can only be left over from the run before, or from the last
    /// pass of a loop: none has been asked for since the run began, or that micro-beat lies past the last one reached.
    /// A loop starts its next pass at an earlier micro-beat, which a late result of its last beat would otherwise
    /// colour after its colours were cleared.
    bool isLeftOver(int microBeatIndex) const { return _isFirstBeat || microBeatIndex > _lastReached; }

private:
    void refineForTablature(AudioEvent& event, const TrackRender& track, int beatIndex);

    bool _isFirstBeat = false;
    int _lastReached = -1;
    bool _lastDetect = false;
    List<int> _lastSoundArr;
};

} // namespace app
