// The audio engine's entries: listening, tracks, recording and the latency test. All are for the UI thread.
#pragma once

#include "base/Files.h"

#include <functional>

namespace platform::audio {

/// One expected beat. The engine copies what it keeps.
struct AudioEvent {
    uint64_t timeStamp;
    float duration;
    const int32_t* soundArr; ///< (string, fret) pairs, strings from 1.
    int32_t soundLength;
    int32_t beatIndex;
    const uint8_t* _tuneArr;
    uint8_t _stringNum;
    int32_t _adKey; ///< The capo.
    int32_t preLength;
    int32_t delayLength;
    int32_t sfftFlag;
    int32_t sfft_isFirst;
    const float* sfft_referFreArr;
    int32_t sfft_referLength;
    const float* sfft_tieFreArr;
    int32_t sfft_tieFreLength;
    const float* sfft_validFreArr;
    int32_t sfft_validFreLength;
    int32_t sfft_isBeforeSame;
    int32_t sfft_enableDetectEndPoint;
};
static_assert(sizeof(AudioEvent) == 120);

using PlayEndFunction = void (*)(int32_t index, float time);
using SuccessFunction = void (*)();
/// Gets the system's reason, an `errno` value.
using FailureFunction = void (*)(int32_t error);
using MessageReceiver = std::function<void(const std::string& method, const std::string& payload)>;

/// Hands over the results that have come up ("tunerCallFromJava", ...) and runs the recorder's success function.
/// Call it once a frame.
void deliverMessages(const MessageReceiver& receiver);
/// Whether an engine or a latency test lives, which may have results to deliver.
bool mayDeliverMessages();

/// Where the record file is, once `audioProcess_enableWriteRecordFile` has been switched off again.
base::Path recordFilePath();

// A handle that is not the live engine's, or the live test's, makes a call do nothing. Delays are in milliseconds.
extern "C" {

/// Microseconds on the clock of the sound.
uint64_t getTimeStamp();

/// Null while an engine exists. Listening always runs at `AnalysisRate`.
void* audioProcess_new(int32_t sampleRate);
void audioProcess_free(void* handle);
void audioProcess_start(void* handle);
void audioProcess_pause(void* handle);
void setFilterDB(float decibels);
void audioProcess_setAudioDelay(void* handle, float delay);
void audioProcess_setAudioEventDelay(void* handle, float delay);
void audioProcess_enableES(void* handle, int32_t flag);

/// These three change nothing: the microphone is never played back, and each recogniser has one type.
void audioProcess_setAudioPlayVolume(void* handle, int32_t level);
void audioProcess_setRecognizeType(void* handle, const int32_t* type);
void audioProcess_setTuneType(void* handle, const int32_t* type);

void* audioProcess_enableRecognize(void* handle, int32_t flag);
void audioProcess_audioDispatch(void* handle, const AudioEvent* event);
float audioProcess_enableTuneCal(void* handle, int32_t flag);
float audioProcess_enableChordCal(void* handle, int32_t flag);
void audioProcess_setChordInfor(void* handle, const int32_t* tuning, int32_t length, int32_t capo, int32_t key);
/// Takes (string, fret) pairs, strings from 0, and gives a frequency for each, valid until the next call.
const float* audioProcess_setChordFreArr(void* handle, const int32_t* pairs, int32_t length,
                                         const int32_t* alternatives, int32_t alternativesLength);

/// Off pauses the tracks. On is the default.
void audioProcess_enableAPTrackPlay(void* handle, int32_t flag);
/// A track's end is reported by "playCallFromJava" alone; the function is never called.
void audioProcess_addAudioTrackFileName(void* handle, int32_t duration, const char* path, PlayEndFunction);
void audioProcess_addAudioTrackAppendFileNameArr(void* handle, const char* const* paths, int32_t count,
                                                 PlayEndFunction);
void audioProcess_setTrackStartTime(void* handle, int32_t index, float seconds);
void audioProcess_setTrackSpeed(void* handle, int32_t index, float speed);
void audioProcess_playTrack(void* handle, int32_t index);
void audioProcess_stopTrack(void* handle, int32_t index);
void audioProcess_silentTrack(void* handle, int32_t index);
void audioProcess_resumeSilentTrack(void* handle, int32_t index);
void audioProcess_clearAllTracks(void* handle);

void* audioProcess_enableWriteRecordFile(void* handle, int32_t flag);
int32_t audioProcess_resetWriteRecordFile(void* handle);

void audioRecord_startRecord(void* handle, const char* wavPath);
void audioRecord_pauseRecord(void* handle);
void audioRecord_resumeRecord(void* handle);
void audioRecord_stopRecord(void* handle);
void audioRecord_encodeToMp3(void* handle, const char* wavPath, const char* mp3Path);
void audioRecord_setSuccessHandler(void* handle, SuccessFunction success);
/// For a recording that could not be kept, or an encoding that failed.
void audioRecord_setFailureHandler(void* handle, FailureFunction failure);

void* audioProcess_createAudioDelayTest(const char* soundPath);
void* audioProcess_startAudioDelayTest(void* handle);
void* audioProcess_destroyAudioDelayTest(void* handle);
}

} // namespace platform::audio
