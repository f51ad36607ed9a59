/*
 * Turns a beat of the track into the event that tells the audio engine what to listen for, and the
 * engine's text verdicts back into a status, a beat index and points. In frequency mode an event
 * also carries reference frequencies and a comparison with the beat before. The first-event flag
 * lives on between calls, so beginRun() has to precede the first event of each new run.
 */
#include "app/game/BeatEvents.h"

#include "app/game/GameRecords.h"

#include "app/native/audio/BeatSounds.h"
#include "app/native/audio/ExpectedSound.h"
#include "base/Log.h"

#include <array>
#include <charconv>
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

// The whole field must be a number that fits an int: "12a", an empty field and an overflow all
// give 0.
int parseField(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

std::optional<BeatEvents::AudioEvent> BeatEvents::next(const TrackRender& track, int beatIndex, float speedFactor,
                                                       bool frequencyMode, uint64_t timeStamp) {
    const BeatRender* beat = track.beatRenderArr.find(beatIndex);
    if (!beat) {
        base::logError("the track has no beat {}", beatIndex);
        return std::nullopt;
    }
    // Written as a negation so that NaN is caught along with zero and negatives; the duration is
    // divided by this factor below.
    if (!(speedFactor > 0)) {
        base::logError("a beat cannot be played at {} times its pace", speedFactor);
        speedFactor = 1;
    }
    std::vector<int> pairs, pitches;
    BeatSounds::addSoundsOf(*beat, pairs, pitches);

    // A note held into the next beat is heard for both; a tie chain only counts its first link.
    float duration = beat->beatTime;
    // With a beatTime of 0.5 and a tied follower of 0.25 the sum is 0.75, which at a speedFactor
    // of 0.5 becomes 1.5.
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
    // Reached in frequency mode only, so events without it leave the flag set.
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

std::optional<BeatEvents::Verdict> BeatEvents::parseHostMessage(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    std::string_view index = text.substr(dash + 1);
    // Anything after a second dash is dropped: "4-12-x" gives status 4 and beat 12. Without one,
    // find returns npos and substr keeps the whole rest.
    index = index.substr(0, index.find('-'));
    return Verdict{.status = parseField(text.substr(0, dash)), .beatIndex = parseField(index)};
}

} // namespace app
