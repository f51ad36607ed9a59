// The app's way to the process's one audio engine: listening, the track player and the latency test.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/audio/ExpectedSound.h"

#include <string>

namespace app::com::brisolt::Audio {

/// For the UI thread. What needs the engine does nothing while there is none. Delays are milliseconds.
class AudioProcess : public ExpectedSound {
public:
    /// The bits of the mode of `create`; the first three are also the modes of `audioCallBackWith`.
    static constexpr int StaveRecognizer = 1, TunerRecognizer = 2, ChordRecognizer = 16, BallGame = 64;

    /// Null when there is neither an engine nor a latency test.
    static void* AudioPtr();
    static bool hasEngine();

    /// A second one is refused, and the caller goes on with the engine that exists.
    static int create(float rate, int mode, int ver);
    static void free();
    static void start();
    static void pause();
    static uint64_t getTimeStamp();

    // Results reach one kind of listener at a time: the last one given. A mode that is not its kind's installs none.

    static void audioCallBackWith(CallBackDelegate listener, int mode);
    static void audioCallBackWith(TuneCallBackDelegate listener, int mode);
    static void audioCallBackWith(ChordCallBackDelegateLocal listener, int mode);
    static void setAndroidCallbackNone();

    /// These two are remembered for later engines.
    static void setAudioDelay(float delayTime);
    static void setAudioEventDelay(float delayTime);
    static void setPlayVolume(int level);
    /// Echo suppression, for while a backing track plays.
    static void enableES(int flag);

    static void enableRecognize(int flag);
    static void setRecognizeType(int type);
    static void audioDispatch(const AudioEvent& event);
    /// 0 nothing heard, 1 early, 4 late, 5 on time.
    static int getNewStatus(int status, int offsetTime);

    static void enableTuneCal(int flag);
    static void setTuneType(int type);

    static void enableChordCal(int flag);
    static void setChordInfor(const Tuning& tuneArr, int capo, int key);
    /// Takes (string, fret) pairs, strings from 0, and gives a frequency for each.
    static List<float> setChordFreArr(const List<int>& dataArr, bool validUKEmptyString);

    // Tracks count from 0 since the last clear; a 65th clears the others. Every end goes to the last listener given.

    /// Off pauses the tracks.
    static void enableAPTrackPlay(int flag);
    static void addAudioTrackFileName(const std::string& fileName, int duration, PlayEndCallbackDelegate listener);
    static void addAudioTrackAppendFileNameArr(const List<std::string>& fileNameArr, PlayEndCallbackDelegate listener);
    static int audioTrackCount();
    static void setTrackStartTime(int index, float startTime);
    static void setTrackSpeed(int index, float speed);
    static void playTrack(int index);
    static void stopTrack(int index);
    static void silentTrack(int index);
    static void resumeSilentTrack(int index);
    static void clearAllTracks();
    static void playAllTracks();
    static void stopAllTracks();

    static void enableWriteRecordFile(int flag);
    static void resetWriteRecordFile();

    /// Refused while an engine exists.
    static void createDeviceAudioDelayTest(const std::string& path);
    static void startDeviceAudioDelayTest();
    static void destroyDeviceAudioDelayTest();

    static ToneData convertToneData(const RawToneData* tone);
    static List<ToneData> convertToneDataArr(const RawToneData* tones, int length);

    // Steps of the callers' set-up that only other platforms need.

    static void audioInit() {}
    static void resetAudioSession(int /*mode*/) {}
    static void startTune() {}
    static void startChordTune() {}
    static void setPlayType(int /*type*/) {}
    static void debugFree(int /*flag*/) {}
    static void enableCal(int flag);
};

} // namespace app::com::brisolt::Audio
