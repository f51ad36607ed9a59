#include "app/native/audio/BeatSounds.h"

#include "app/native/audio/ExpectedSound.h"
#include "platform/score/Codes.h"

#include <algorithm>
#include <map>

namespace app::BeatSounds {

using com::brisolt::Audio::ExpectedSound;

namespace {

constexpr float quickStrokeSeconds = 0.2f;
constexpr float shortBeatSeconds = 0.25f;

bool stillRings(const BeatRender& earlier, const BeatRender& current) {
    const float sinceStart = current.beatOffsetTime - earlier.beatOffsetTime;
    if (current.beatTime > shortBeatSeconds)
        return sinceStart < 0.75f;
    return sinceStart - earlier.beatTime < 1 - current.beatTime;
}

/// The player moves these notes' pitch from the strike on, at a pace and by a reach of their own: a bend pushes the
/// string as far as the hand takes it, the bar dips every string, a slide comes in from a fret that the score leaves
/// open, a vibrato swings the string and a trill hammers and pulls it. No one pitch holds while the attack is heard,
/// on any guitar.
bool movesFromTheStrike(const BeatRender& beat, const NoteRender& note) {
    using platform::score::Slide;
    constexpr auto slidesIn = static_cast<uint8_t>(Slide::FromAbove) | static_cast<uint8_t>(Slide::FromBelow);
    return note.bendRender.type != 0 || beat.tremoloBarRender.type != 0 || (note.slide & slidesIn) != 0 ||
           note.isLeftHandVibrato || note.isWideVibrato || note.trill != 0;
}

} // namespace

bool isStruck(const BeatRender& beat) {
    const bool onlyTied = !beat.noteRenderArr.empty() && std::ranges::all_of(beat.noteRenderArr, &NoteRender::isTied);
    return !beat.isEmpty && !onlyTied;
}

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
        if (notes[i].isDead || movesFromTheStrike(beat, notes[i])) {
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

void addEarlierBeats(AudioEvent& event, const TrackRender& track, int beatIndex, bool& lastDetect) {
    if (beatIndex >= 1) {
        const bool blurs = event.sfft_isBeforeSame && isQuickStroke(track.beatRenderArr[beatIndex - 1]) &&
                           isQuickStroke(track.beatRenderArr[beatIndex]);
        lastDetect = !(blurs && lastDetect);
        event.sfft_enableDetectEndPoint = lastDetect;
        event.sfft_tieFreArr =
            ExpectedSound::convertSoundArrToFreArr(track.tuneArr, ringingStrings(track, beatIndex), track.capo);
    } else {
        event.sfft_tieFreArr = List<float>::ofSize(0);
    }
    event.sfft_validFreArr = ExpectedSound::validFreArr(track.tuneArr, event.soundArr, track.tuneArr.size(), track.capo,
                                                        event.sfft_referFreArr, event.sfft_tieFreArr);
}

} // namespace app::BeatSounds
