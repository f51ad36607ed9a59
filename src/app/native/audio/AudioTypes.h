// The records and listeners that pass between the app and the audio engine.
#pragma once

#include "base/List.h"
#include "engine/core/Callback.h"

namespace app::com::brisolt::Audio {

using base::List;

/// A beat's result: status (0 for nothing heard), the event's `beatIndex`, isExistEndPoint, offsetTime (steps of 25 ms,
/// late above 0), packageLength, collisionIndex.
using CallBackDelegate = engine::Callback<void(int, int, int, int, int, int)>;
using TuneCallBackDelegate = engine::Callback<void(float fre, float amp)>;
/// A right chord has status 1 and validStatus 0. An entry's status is 2 to 7, by strength, when its string was heard.
using ChordCallBackDelegateLocal = engine::Callback<void(const List<int>& statusArr, const List<float>& freArr,
                                                         int status, int length, int validStatus)>;
using PlayEndCallbackDelegate = engine::Callback<void(int index, float time)>;
using RecordVolumeDelegate = engine::Callback<void(float decibels)>;

/// What the player is expected to play on one beat.
struct AudioEvent {
    uint64_t timeStamp = 0; ///< `AudioProcess::getTimeStamp` at the beat.
    float duration = 0;
    List<int> soundArr; ///< (string, fret) pairs, strings from 1, frets without the capo.
    int beatIndex = 0;
    List<uint8_t> _tuneArr; ///< String 1 first.
    int _adKey = 0;         ///< The capo.
    int preLength = 0;      ///< Not sent.
    int delayLength = 0;    ///< Not sent.
    int sfftFlag = 0;
    int sfft_isFirst = 0;
    List<float> sfft_referFreArr;
    List<float> sfft_tieFreArr;
    List<float> sfft_validFreArr;
    int sfft_isBeforeSame = 0;
    int sfft_enableDetectEndPoint = 0;
};

/// One detected tone.
struct ToneData {
    float fre = 0, fre1 = 0, freAmp = 0, correctFre = 0, power = 0;
    List<int> chord_statusArr;
    List<float> chord_freArr;
    int chord_status = 0, chord_length = 0, chord_validStatus = 0;
};

/// The same as the engine lays it out.
struct RawToneData {
    float fre, fre1, freAmp, correctFre, power;
    const int32_t* chord_statusArr;
    const float* chord_freArr;
    int32_t chord_status, chord_length, chord_validStatus;
};
static_assert(sizeof(RawToneData) == 56);

} // namespace app::com::brisolt::Audio
