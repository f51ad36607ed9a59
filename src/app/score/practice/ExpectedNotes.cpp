#include "app/score/practice/ExpectedNotes.h"

#include "app/native/audio/ExpectedSound.h"
#include "platform/score/Codes.h"

#include <limits>
#include <map>
#include <utility>

namespace app {

using com::brisolt::Audio::ExpectedSound;

namespace {

constexpr float quickStrokeSeconds = 0.2f;
constexpr float shortBeatSeconds = 0.25f;

/// A beat that only holds tied notes gives the player nothing to do.
bool isStruck(const BeatRender& beat) {
    const bool onlyTied = !beat.noteRenderArr.empty() && std::ranges::all_of(beat.noteRenderArr, &NoteRender::isTied);
    return !beat.isEmpty && !onlyTied;
}

/// Adds what the player makes heard of a beat: its (string, fret) pairs and its pitches. A harmonic sounds at its
/// overtone, and a dead note at no pitch at all, so that a strum of dead strings is known by its attack alone.
void addSoundsOf(const BeatRender& beat, std::vector<int>& pairs, std::vector<int>& pitches) {
    const auto& notes = beat.noteRenderArr;
    if (beat.soundArr.size() != 2 * notes.size() || beat.pitchArr.size() != notes.size()) {
        // Rewritten beats keep their old notes beside new pairs.
        pairs.insert(pairs.end(), beat.soundArr.begin(), beat.soundArr.end());
        pitches.insert(pitches.end(), beat.pitchArr.begin(), beat.pitchArr.end());
        return;
    }
    for (int i = 0; i < notes.size(); ++i) {
        const int string = beat.soundArr[2 * i], fret = beat.soundArr[2 * i + 1];
        if (notes[i].isDead) {
            pairs.insert(pairs.end(), {string, platform::score::mutedString});
            continue;
        }
        const int overtone = platform::score::harmonicSemitones(platform::score::Harmonic{notes[i].harmonic}, fret);
        pairs.insert(pairs.end(), {string, fret + overtone});
        pitches.push_back(beat.pitchArr[i] + overtone);
    }
}

bool isQuickStroke(const BeatRender& beat) {
    return (beat.upStroke || beat.downStroke) && beat.beatTime < quickStrokeSeconds;
}

bool stillRings(const BeatRender& earlier, const BeatRender& current) {
    const float sinceStart = current.beatOffsetTime - earlier.beatOffsetTime;
    if (current.beatTime > shortBeatSeconds)
        return sinceStart < 0.75f;
    return sinceStart - earlier.beatTime < 1 - current.beatTime;
}

/// The (string, fret) pairs that ring on from earlier beats, on the strings that this beat leaves alone.
List<int> ringingStrings(const TrackRender& track, int beatIndex) {
    const BeatRender& current = track.beatRenderArr[beatIndex];
    std::vector<int> taken;
    std::map<int, int> frets;
    for (int i = 0; i + 1 < current.soundArr.size(); i += 2)
        taken.push_back(current.soundArr[i]);

    for (int index = beatIndex - 1; index >= 1; --index) {
        const BeatRender& earlier = track.beatRenderArr[index];
        if (earlier.isEmpty || ExpectedSound::isSameBeatSound(earlier.soundArr, current.soundArr))
            continue;
        if (!stillRings(earlier, current))
            break;
        for (int i = 0; i + 1 < earlier.soundArr.size(); i += 2)
            frets.try_emplace(earlier.soundArr[i], earlier.soundArr[i + 1]);
    }

    std::vector<int> pairs;
    for (const auto& [string, fret] : frets) {
        if (std::ranges::find(taken, string) == taken.end())
            pairs.insert(pairs.end(), {string, fret});
    }
    return pairs;
}

} // namespace

std::optional<ExpectedNotes::AudioEvent> ExpectedNotes::next(const TrackRender& track, bool isTablature,
                                                             int microBeatIndex, std::span<const int> beatIndexes) {
    std::vector<int> struck, sounds, pitches;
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
    _lastSoundArr = event.soundArr;
    return event;
}

void ExpectedNotes::beginRun() {
    _lastSoundArr = {};
    _isFirstBeat = true;
}

void ExpectedNotes::refineForTablature(AudioEvent& event, const TrackRender& track, int beatIndex) {
    // Quick strums of one chord blur together, so only every second one has to show an attack of its own.
    const bool blurs = event.sfft_isBeforeSame && isQuickStroke(track.beatRenderArr[beatIndex - 1]) &&
                       isQuickStroke(track.beatRenderArr[beatIndex]);
    _lastDetect = !(blurs && _lastDetect);
    event.sfft_enableDetectEndPoint = _lastDetect;

    const List<int> ringing = ringingStrings(track, beatIndex);
    event.sfft_tieFreArr = ExpectedSound::convertSoundArrToFreArr(track.tuneArr, ringing, track.capo);
    event.sfft_validFreArr = ExpectedSound::validFreArr(track.tuneArr, event.soundArr, track.tuneArr.size(), track.capo,
                                                        event.sfft_referFreArr, event.sfft_tieFreArr);
}

} // namespace app
