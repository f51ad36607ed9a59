/*
 * Builds the audio event that tells the recognition which notes a beat expects. The chord's frets
 * become sound data, and when the spectral flag is on, beatOf adds the reference frequencies and
 * the extra valid ones worked out by dealValidFreArr.
 */
#include "app/trainer/games/ChordBeats.h"

#include "app/core/ApplicationData.h"
#include "app/native/audio/AudioProcess.h"

#include <algorithm>

namespace app {

using com::brisolt::Audio::AudioEvent;
using com::brisolt::Audio::AudioProcess;

// If the sound data presses a fret, or no fretted chord is given, the audio library decides.
// Otherwise the fretted chord's own pressed notes are used, leaving out those already among the
// reference or tie frequencies.
List<float> ChordBeats::dealValidFreArr(const List<uint8_t>& tuneArr, const List<int>& soundArr, int stringNum,
                                        int capo, const List<float>& referFreArr, const List<float>& tieFreArr,
                                        const ChordNodeInfor* fretted) {
    bool pressesAny = false;
    // Only the odd entries are examined; a nonzero one there counts as a press.
    for (int i = 1; i < soundArr.size(); i += 2)
        pressesAny = pressesAny || soundArr[i] != 0;
    if (pressesAny || !fretted)
        return AudioProcess::validFreArr(tuneArr, soundArr, stringNum, capo, referFreArr, tieFreArr);

    std::vector<float> valid;
    const int strings = std::min(fretted->fretArr.size(), 6);
    for (int string = 0; string < strings; ++string) {
        const int fret = fretted->fretArr[string];
        // Open and unplayed strings add no frequency.
        if (fret < 1)
            continue;
        const float frequency = AudioProcess::convertSoundToFre(tuneArr, string, fret, capo);
        if (!AudioProcess::_freInArr(frequency, referFreArr) && !AudioProcess::_freInArr(frequency, tieFreArr))
            valid.push_back(frequency);
    }
    // The notes were gathered in string order, so they are sorted into ascending frequency.
    std::ranges::sort(valid);
    return valid;
}

AudioEvent ChordBeats::beatOf(const ChordNodeInfor& chord, const List<uint8_t>& tuneArr, int stringNum, float duration,
                              int beatIndex, bool& isFirst, const ChordNodeInfor* fretted) {
    AudioEvent event{
        .timeStamp = AudioProcess::getTimeStamp(),
        .duration = duration,
        .soundArr = AudioProcess::fretArrToDataArr(chord.fretArr, 1, stringNum),
        .beatIndex = beatIndex,
        ._tuneArr = tuneArr,
    };
    // With the flag off, the caller's isFirst stays untouched.
    if (!ApplicationData::Instance().sfftFlag)
        return event;
    event.sfftFlag = 1;
    event.sfft_enableDetectEndPoint = 1;
    // The exchange clears the caller's flag, so only the first beat built with it is marked as
    // first.
    event.sfft_isFirst = std::exchange(isFirst, false) ? 1 : 0;
    event.sfft_referFreArr = AudioProcess::convertSoundArrToFreArr(tuneArr, event.soundArr, 0);
    event.sfft_tieFreArr = List<float>::ofSize(0);
    event.sfft_validFreArr =
        dealValidFreArr(tuneArr, event.soundArr, stringNum, 0, event.sfft_referFreArr, event.sfft_tieFreArr, fretted);
    return event;
}

} // namespace app
