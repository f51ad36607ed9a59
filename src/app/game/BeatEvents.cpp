#include "app/game/BeatEvents.h"

#include "app/game/GameRecords.h"

#include "app/native/audio/BeatSounds.h"
#include "app/native/audio/ExpectedSound.h"
#include "base/Log.h"

#include <array>
#include <utility>
#include <vector>

namespace app {

using com::brisolt::Audio::ExpectedSound;

namespace {

List<int> pairsOf(const BeatRender& beat) {
    std::vector<int> pairs, pitches;
    BeatSounds::addSoundsOf(beat, pairs, pitches);
    return pairs;
}

} // namespace

std::optional<BeatEvents::AudioEvent> BeatEvents::next(const TrackRender& track, int beatIndex, float speedFactor,
                                                       bool frequencyMode, uint64_t timeStamp) {
    const BeatRender* beat = track.beatRenderArr.find(beatIndex);
    if (!beat) {
        base::logError("the track has no beat {}", beatIndex);
        return std::nullopt;
    }
    if (!(speedFactor > 0)) {
        base::logError("a beat cannot be played at {} times its pace", speedFactor);
        speedFactor = 1;
    }
    std::vector<int> pairs, pitches;
    BeatSounds::addSoundsOf(*beat, pairs, pitches);

    // A note held into the next beat is heard for both; a tie chain only counts its first link.
    float duration = beat->beatTime;
    if (const BeatRender* following = track.beatRenderArr.find(beatIndex + 1); following && startsTied(*following))
        duration += following->beatTime;

    AudioEvent event{
        .timeStamp = timeStamp,
        .duration = duration / speedFactor,
        .soundArr = pairs,
        .beatIndex = beatIndex,
        ._tuneArr = track.tuneArr,
        ._adKey = track._adKey,
    };
    if (!frequencyMode)
        return event;

    event.sfftFlag = 1;
    event.sfft_isFirst = std::exchange(_isFirst, false);
    event.sfft_referFreArr = ExpectedSound::convertPitchArrToFreArr(pitches);
    // The lead-in beat has none before it to sound the same as.
    const BeatRender* previous = track.beatRenderArr.find(beatIndex - 1);
    event.sfft_isBeforeSame = previous && ExpectedSound::isSameBeatSound(pairsOf(*previous), event.soundArr);
    event.sfft_enableDetectEndPoint = 1;
    BeatSounds::addEarlierBeats(event, track, beatIndex, _lastDetect);
    return event;
}

int BeatEvents::pointsFor(int status) {
    constexpr std::array<int, 6> points = {0, 40, 60, 60, 50, 60};
    return status >= 0 && status < static_cast<int>(points.size()) ? points[status] : 0;
}

} // namespace app
