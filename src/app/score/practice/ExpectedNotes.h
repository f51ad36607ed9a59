// Works out, micro-beat by micro-beat, what the audio engine should listen for.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/score/MusicScoreRender.h"

#include <optional>
#include <set>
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

    // The results that the engine owes. Each event that it was given awaits one; a result of the run before, or of the
    // last pass of a loop, whose colours are gone, awaits nothing. Nor does one that was withdrawn: the engine still
    // tells it, before the result of the same micro-beat asked for again, since it answers in the order it was asked.

    void sent(int microBeatIndex) { _awaited.insert(microBeatIndex); }
    /// Whether the result for that micro-beat was awaited; it is not any more.
    bool takeResult(int microBeatIndex);
    /// The micro-beats still awaiting a result, in order; none awaits one afterwards.
    std::vector<int> takeUnanswered();
    /// The first of the micro-beats still awaiting a result, which await none from now on, nor do those after it.
    std::optional<int> withdraw();
    /// A loop begins its next pass.
    void beginPass();
    /// The engine is new, and owes nothing.
    void forgetOwed();

private:
    void refineForTablature(AudioEvent& event, const TrackRender& track, int beatIndex);

    bool _isFirstBeat = false;
    std::set<int> _awaited;
    std::multiset<int> _withdrawn;
    bool _lastDetect = false;
    List<int> _lastSoundArr;
};

} // namespace app
