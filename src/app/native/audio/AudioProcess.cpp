/*
 * Keeps the process's single engine handle and forwards the app's requests to the platform's audio
 * entries. `create` fills the handle and `free` gives it up; the latency test uses the same slot
 * and sets a flag, by which `hasEngine` tells the two apart. Most requests pass through `call`,
 * which drops them while the handle is null. Results come back another way: `install` and
 * `beginTrack` leave the listeners with `AndroidCallbackHelper`, which receives what the engine
 * sends. A local count follows the tracks as they are added and cleared.
 */
#include "app/native/audio/AudioProcess.h"

#include "app/native/audio/AndroidCallbackHelper.h"
#include "app/native/audio/AudioRecorder.h"
#include "app/native/score/PtrConvert.h"
#include "base/CallStack.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/audio/AudioEntries.h"

namespace app::com::brisolt::Audio {
namespace {

namespace AudioProcess_Internal = platform::audio;
using namespace AudioProcess_Internal;

constexpr float InputFilterDecibels = -48;
constexpr int RecognitionPlayVolume = -800;
constexpr int MostTracks = 64;
constexpr int OnTimeSteps = 3;

struct State {
    // Holds either the engine or the latency test, so the two exclude each other. `isDelayTest`
    // says which one it is.
    void* audioProcessPtr = nullptr;
    bool isDelayTest = false;
    int audioTrackCount = 0;
    // A value not above 0 means that no delay is remembered. Both delays outlive `free`, so that
    // `create` can hand them to the next engine.
    float androidAudioDelayTime = -1;
    float androidAudioEventDelayTime = -1;
} state;

// Checks only that the handle is set, not what it belongs to, because the latency test's own
// entries go through here as well. The arguments are evaluated by the caller beforehand, so the
// text for the log is built even when the request is dropped.
template <class Entry, class... Args>
void call(std::string_view operation, Entry entry, Args... args) {
    if (state.audioProcessPtr) {
        base::logInfo("____AudioProcess___ {}", operation);
        entry(state.audioProcessPtr, args...);
    }
}

void logWithStack(std::string_view text) {
    base::logError("____AudioProcess___ {}StackTrace=[{}]", text, base::captureStack());
}

struct Listeners {
    CallBackDelegate stave;
    TuneCallBackDelegate tuner;
    ChordCallBackDelegateLocal chord;
};

// Reads only the field that belongs to `mode`. A tuner listener given with mode 1 leaves `stave`
// empty, so an empty stave listener replaces the earlier one. Modes are compared whole, not bit by
// bit: 17, which is 1 and 16 together, matches no branch and leaves the receiver as it was.
void install(const Listeners& given, int mode) {
    logWithStack(fmt::format("audioCallBackWith mode={} ", mode));
    AndroidCallbackHelper& receiver = AndroidCallbackHelper::instance();
    if (mode == AudioProcess::StaveRecognizer) {
        receiver.setStaveCallback(given.stave);
        receiver.setAudioMode(AndroidCallbackHelper::StaveMode);
    } else if (mode == AudioProcess::TunerRecognizer) {
        receiver.setTunerCallback(given.tuner);
        receiver.setAudioMode(AndroidCallbackHelper::TunerMode);
    } else if (mode == AudioProcess::ChordRecognizer) {
        receiver.setChordCallback(given.chord);
        receiver.setAudioMode(AndroidCallbackHelper::ChordMode);
    }
}

/// Makes room for one more track, counts it and takes its listener. False when there is no engine to add it to.
bool beginTrack(PlayEndCallbackDelegate listener) {
    if (!state.audioProcessPtr) {
        return false;
    }
    // The clearing has to come before the count goes up, since it sets the count to 0. With 64
    // tracks present, the next one clears them, becomes index 0 and leaves the count at 1.
    if (state.audioTrackCount >= MostTracks) {
        AudioProcess::clearAllTracks();
    }
    // The receiver has one slot for this listener, so it replaces the one given with an earlier
    // track, even if that track is still playing.
    AndroidCallbackHelper::instance().setPlayOverCallback(std::move(listener));
    ++state.audioTrackCount;
    return true;
}

} // namespace

void* AudioProcess::AudioPtr() {
    return state.audioProcessPtr;
}

// Stays false during a latency test although `AudioPtr` is not null then. Code that needs the real
// engine should ask this and not test the pointer.
bool AudioProcess::hasEngine() {
    return state.audioProcessPtr && !state.isDelayTest;
}

// `mode` is only logged here; which results are passed on is settled by `audioCallBackWith`. The
// result is 1 on both paths, so it does not tell a new engine from one that existed already.
int AudioProcess::create(float rate, int mode, int) {
    if (state.audioProcessPtr) {
        logWithStack("create 重复创建！！");
        return 1;
    }
    logWithStack(fmt::format("create mode={} ", mode));
    // The engine's messages are addressed to the receiver's node, so the receiver is made before
    // the engine that sends them.
    AndroidCallbackHelper::instance();
    state.audioProcessPtr = audioProcess_new(base::truncateToInt(rate));
    setFilterDB(InputFilterDecibels);
    // Delays remembered from before are given to the new engine, which knows nothing of them. The
    // setters store the same value again, which changes nothing.
    if (state.androidAudioDelayTime > 0) {
        setAudioDelay(state.androidAudioDelayTime);
    }
    if (state.androidAudioEventDelayTime > 0) {
        setAudioEventDelay(state.androidAudioEventDelayTime);
    }
    state.audioTrackCount = 0;
    return 1;
}

// Leaves a latency test alone, since `hasEngine` is false for it; `destroyDeviceAudioDelayTest`
// ends that one.
void AudioProcess::free() {
    logWithStack("free ");
    if (hasEngine()) {
        // The recorder holds a copy of the same handle and must drop it before the engine goes, or
        // its next call would use a dead pointer. The exchange then empties the slot before the
        // engine's own release is entered.
        AudioRecorder::free();
        audioProcess_free(std::exchange(state.audioProcessPtr, nullptr));
    } else {
        logWithStack("already free ");
    }
    state.audioTrackCount = 0;
}

void AudioProcess::start() {
    call("start", audioProcess_start);
}

void AudioProcess::pause() {
    call("pause", audioProcess_pause);
}

uint64_t AudioProcess::getTimeStamp() {
    // The qualifier is needed: the bare name would find this method first and call itself without
    // end.
    return AudioProcess_Internal::getTimeStamp();
}

void AudioProcess::audioCallBackWith(CallBackDelegate listener, int mode) {
    install({.stave = std::move(listener)}, mode);
}

void AudioProcess::audioCallBackWith(TuneCallBackDelegate listener, int mode) {
    install({.tuner = std::move(listener)}, mode);
}

void AudioProcess::audioCallBackWith(ChordCallBackDelegateLocal listener, int mode) {
    install({.chord = std::move(listener)}, mode);
}

// Changes the mode alone. The listeners stay stored in the receiver, but a new `audioCallBackWith`
// is the way here to set the mode again.
void AudioProcess::setAndroidCallbackNone() {
    AndroidCallbackHelper::instance().setAudioMode(AndroidCallbackHelper::NoneMode);
}

void AudioProcess::setAudioDelay(float delayTime) {
    base::logError("____AudioProcess___ setAudioDelay {}", delayTime);
    state.androidAudioDelayTime = delayTime;
    audioProcess_setAudioDelay(state.audioProcessPtr, delayTime);
}

void AudioProcess::setAudioEventDelay(float delayTime) {
    base::logError("____AudioProcess___ setAudioEventDelay {}", delayTime);
    state.androidAudioEventDelayTime = delayTime;
    audioProcess_setAudioEventDelay(state.audioProcessPtr, delayTime);
}

void AudioProcess::setPlayVolume(int level) {
    call("setPlayVolume", audioProcess_setAudioPlayVolume, level);
}

void AudioProcess::enableES(int flag) {
    call("enableES", audioProcess_enableES, flag);
}

void AudioProcess::enableRecognize(int flag) {
    call("enableRecognize", audioProcess_enableRecognize, flag);
    // The volume is set whether recognition is switched on or off.
    setPlayVolume(RecognitionPlayVolume);
}

void AudioProcess::setRecognizeType(int type) {
    // The entry takes a pointer. It points at this call's own parameter and is valid only until
    // the entry returns.
    call("setRecognizeType", audioProcess_setRecognizeType, &type);
}

void AudioProcess::audioDispatch(const AudioEvent& event) {
    // Copies no lists: the pointers lead into `event`, which must stay unchanged until the entry
    // returns. Each length is taken from the same list as its pointer, so the two have to be
    // changed together.
    const AudioProcess_Internal::AudioEvent raw{
        .timeStamp = event.timeStamp,
        .duration = event.duration,
        .soundArr = event.soundArr.data(),
        .soundLength = event.soundArr.size(),
        .beatIndex = event.beatIndex,
        ._tuneArr = event._tuneArr.data(),
        ._stringNum = static_cast<uint8_t>(event._tuneArr.size()),
        ._adKey = event._adKey,
        .sfftFlag = event.sfftFlag,
        .sfft_isFirst = event.sfft_isFirst,
        .sfft_referFreArr = event.sfft_referFreArr.data(),
        .sfft_referLength = event.sfft_referFreArr.size(),
        .sfft_tieFreArr = event.sfft_tieFreArr.data(),
        .sfft_tieFreLength = event.sfft_tieFreArr.size(),
        .sfft_validFreArr = event.sfft_validFreArr.data(),
        .sfft_validFreLength = event.sfft_validFreArr.size(),
        .sfft_isBeforeSame = event.sfft_isBeforeSame,
        .sfft_enableDetectEndPoint = event.sfft_enableDetectEndPoint,
    };
    call(fmt::format("audioDispatch beatIndex={}", event.beatIndex), audioProcess_audioDispatch, &raw);
}

// An offset counts steps of 25 ms, so 3 steps allow 75 ms either way, limits included. With a
// status other than 0, -4 gives 1, -3 and 3 give 5, and 4 gives 4. Status 0 wins over any offset.
int AudioProcess::getNewStatus(int status, int offsetTime) {
    constexpr int Missed = 0, Early = 1, Late = 4, OnTime = 5;
    if (status == 0) {
        return Missed;
    }
    if (offsetTime < -OnTimeSteps) {
        return Early;
    }
    return offsetTime > OnTimeSteps ? Late : OnTime;
}

void AudioProcess::enableTuneCal(int flag) {
    call("enableTuneCal", audioProcess_enableTuneCal, flag);
}

void AudioProcess::setTuneType(int type) {
    call("setTuneType", audioProcess_setTuneType, &type);
}

void AudioProcess::enableChordCal(int flag) {
    call("enableChordCal", audioProcess_enableChordCal, flag);
}

void AudioProcess::setChordInfor(const Tuning& tuneArr, int capo, int key) {
    call("setChordInfor", audioProcess_setChordInfor, tuneArr.data(), tuneArr.size(), capo, key);
}

List<float> AudioProcess::setChordFreArr(const List<int>& dataArr, bool validUKEmptyString) {
    const List<int> alternatives = validUKEmptyString ? ukuleleAlternatives(dataArr) : List<int>();
    const float* frequencies = audioProcess_setChordFreArr(state.audioProcessPtr, dataArr.data(), dataArr.size(),
                                                           alternatives.data(), alternatives.size());
    // Two numbers make one pair and each pair has one frequency, so 12 entries in `dataArr` give 6
    // results.
    return PtrConvert::convertFloatArr(frequencies, dataArr.size() / 2);
}

void AudioProcess::enableAPTrackPlay(int flag) {
    call("enableAPTrackPlay", audioProcess_enableAPTrackPlay, flag);
}

void AudioProcess::addAudioTrackFileName(const std::string& fileName, int duration, PlayEndCallbackDelegate listener) {
    // The listener is in place and the track counted before the engine hears of the track.
    if (beginTrack(std::move(listener))) {
        call("addAudioTrackFileName " + fileName, audioProcess_addAudioTrackFileName, duration, fileName.c_str(),
             nullptr);
    }
}

void AudioProcess::addAudioTrackAppendFileNameArr(const List<std::string>& fileNameArr,
                                                  PlayEndCallbackDelegate listener) {
    if (beginTrack(std::move(listener))) {
        // The converted array is a temporary that lives to the end of this whole statement, hence
        // through the call. Its `get()` must not be kept in a variable for later use.
        call("addAudioTrackAppendFileNameArr", audioProcess_addAudioTrackAppendFileNameArr,
             PtrConvert::unConvertStringArr(fileNameArr).get(), fileNameArr.size(), nullptr);
    }
}

int AudioProcess::audioTrackCount() {
    return state.audioTrackCount;
}

void AudioProcess::setTrackStartTime(int index, float startTime) {
    call("setTrackStartTime", audioProcess_setTrackStartTime, index, startTime);
}

void AudioProcess::setTrackSpeed(int index, float speed) {
    call("setTrackSpeed", audioProcess_setTrackSpeed, index, speed);
}

void AudioProcess::playTrack(int index) {
    call("playTrack", audioProcess_playTrack, index);
}

void AudioProcess::stopTrack(int index) {
    call("stopTrack", audioProcess_stopTrack, index);
}

void AudioProcess::silentTrack(int index) {
    call("silentTrack", audioProcess_silentTrack, index);
}

void AudioProcess::resumeSilentTrack(int index) {
    call("resumeSilentTrack", audioProcess_resumeSilentTrack, index);
}

void AudioProcess::clearAllTracks() {
    // Without a handle the engine is not called, but the count still returns to 0.
    call("clearAllTracks", audioProcess_clearAllTracks);
    state.audioTrackCount = 0;
}

void AudioProcess::playAllTracks() {
    base::logWarning("[Warning]___AudioProcess___ playAllTracks是废弃方法");
    // Playing is switched on before the single tracks are started; `stopAllTracks` goes the other
    // way round and switches it off last.
    enableAPTrackPlay(1);
    for (int index = 0; index < state.audioTrackCount; ++index) {
        playTrack(index);
    }
}

void AudioProcess::stopAllTracks() {
    base::logWarning("[Warning]___AudioProcess___ stopAllTracks是废弃方法");
    for (int index = 0; index < state.audioTrackCount; ++index) {
        stopTrack(index);
    }
    enableAPTrackPlay(0);
}

void AudioProcess::enableWriteRecordFile(int flag) {
    call("enableWriteRecordFile", audioProcess_enableWriteRecordFile, flag);
}

void AudioProcess::resetWriteRecordFile() {
    call("resetWriteRecordFile", audioProcess_resetWriteRecordFile);
}

void AudioProcess::createDeviceAudioDelayTest(const std::string& path) {
    if (hasEngine()) {
        base::logError("____AudioProcess___ the latency cannot be tested while the engine is in use");
        return;
    }
    state.audioProcessPtr = audioProcess_createAudioDelayTest(path.c_str());
    // From here `hasEngine` is false, which keeps `free` and the recorder away from the test's
    // handle.
    state.isDelayTest = true;
}

void AudioProcess::startDeviceAudioDelayTest() {
    call("startDeviceAudioDelayTest", audioProcess_startAudioDelayTest);
}

void AudioProcess::destroyDeviceAudioDelayTest() {
    // Does nothing unless a test was created, so a stray call cannot take the handle from a real
    // engine. The handle is cleared after `call`, which would otherwise find it null and skip the
    // entry.
    if (std::exchange(state.isDelayTest, false)) {
        call("destroyDeviceAudioDelayTest", audioProcess_destroyAudioDelayTest);
        state.audioProcessPtr = nullptr;
    }
}

ToneData AudioProcess::convertToneData(const RawToneData* tone) {
    // A null tone gives a record of zeros with empty lists.
    if (!tone) {
        return {};
    }
    // The values are matched by position, so their order must follow the fields of `ToneData`.
    // `chord_length` gives the size of both lists.
    return {tone->fre,
            tone->fre1,
            tone->freAmp,
            tone->correctFre,
            tone->power,
            PtrConvert::convertIntArr(tone->chord_statusArr, tone->chord_length),
            PtrConvert::convertFloatArr(tone->chord_freArr, tone->chord_length),
            tone->chord_status,
            tone->chord_length,
            tone->chord_validStatus};
}

List<ToneData> AudioProcess::convertToneDataArr(const RawToneData* tones, int length) {
    return PtrConvert::convertGenericArr(tones, length, convertToneData);
}

// Only logs; the engine is not told.
void AudioProcess::enableCal(int flag) {
    base::logInfo("____AudioProcess___ enableCal {}", flag);
}

} // namespace app::com::brisolt::Audio
