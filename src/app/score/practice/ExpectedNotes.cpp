/*
 * Builds the event for each micro-beat and keeps account of the results still due. `next` does not
 * record its event as awaited: the caller reports it through `sent` once it is dispatched, and
 * `takeResult` settles it.
 */
#include "app/score/practice/ExpectedNotes.h"

#include "app/native/audio/BeatSounds.h"
#include "app/native/audio/ExpectedSound.h"

#include <limits>
#include <utility>

namespace app {

using BeatSounds::addSoundsOf;
using BeatSounds::isStruck;
using com::brisolt::Audio::ExpectedSound;

std::optional<ExpectedNotes::AudioEvent> ExpectedNotes::next(const TrackRender& track, bool isTablature,
                                                             int microBeatIndex, std::span<const int> beatIndexes) {
    std::vector<int> struck, sounds, pitches;
    // Starts at the largest float so that the shortest struck beat wins: beat times of 1 and 0.5
    // give 0.5.
    float duration = std::numeric_limits<float>::max();
    for (const int index : beatIndexes) {
        const BeatRender* beat = track.beatRenderArr.find(index);
        if (!beat || !isStruck(*beat))
            continue;
        struck.push_back(index);
        addSoundsOf(*beat, sounds, pitches);
        duration = std::min(duration, beat->beatTime);
    }
    if (struck.empty())
        return std::nullopt;

    // `_isFirstBeat` is spent here, so one event per run is marked as the first.
    AudioEvent event{
        .duration = duration,
        .soundArr = sounds,
        .beatIndex = microBeatIndex,
        ._tuneArr = track.tuneArr,
        ._adKey = track._adKey,
        .sfftFlag = 1,
        .sfft_isFirst = std::exchange(_isFirstBeat, false),
        .sfft_referFreArr = ExpectedSound::convertPitchArrToFreArr(pitches),
        .sfft_validFreArr = List<float>::ofSize(0),
        .sfft_isBeforeSame = ExpectedSound::isSameBeatSound(_lastSoundArr, sounds),
        .sfft_enableDetectEndPoint = 1,
    };
    if (isTablature && struck.size() == 1 && struck.front() >= 1)
        refineForTablature(event, track, struck.front());
    // Stored after the comparison above, which needs the sounds of the previous event.
    _lastSoundArr = event.soundArr;
    return event;
}

void ExpectedNotes::beginRun() {
    _lastSoundArr = {};
    _isFirstBeat = true;
    forgetOwed();
}

bool ExpectedNotes::takeResult(int microBeatIndex) {
    // Withdrawn entries go first: if micro-beat 8 was withdrawn and then sent again, its first
    // result is dropped here and its second one counts.
    if (const auto withdrawn = _withdrawn.find(microBeatIndex); withdrawn != _withdrawn.end()) {
        _withdrawn.erase(withdrawn);
        return false;
    }
    return _awaited.erase(microBeatIndex) > 0;
}

std::vector<int> ExpectedNotes::takeUnanswered() {
    std::vector<int> unanswered(_awaited.begin(), _awaited.end());
    _awaited.clear();
    return unanswered;
}

std::optional<int> ExpectedNotes::withdraw() {
    if (_awaited.empty())
        return std::nullopt;
    const int first = *_awaited.begin();
    // `_withdrawn` is a multiset, so a micro-beat withdrawn in two pauses before any answer came
    // has two results dropped.
    _withdrawn.insert(_awaited.begin(), _awaited.end());
    _awaited.clear();
    return first;
}

void ExpectedNotes::beginPass() {
    forgetOwed();
}

void ExpectedNotes::forgetOwed() {
    _awaited.clear();
    _withdrawn.clear();
}

void ExpectedNotes::refineForTablature(AudioEvent& event, const TrackRender& track, int beatIndex) {
    BeatSounds::addEarlierBeats(event, track, beatIndex, _lastDetect);
}

} // namespace app
