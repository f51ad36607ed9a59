/*
 * Connects the C entry points to at most one live engine and one live latency test, both held by
 * pointers in this namespace. A call that takes a handle has it compared with the live object
 * before anything is passed to a part: the recognizer, the tracks, the recorder or the record
 * file. Once started, the microphone feeds each block to the recorder, the record file and the
 * recognizer. Results come back by polling: `deliverMessages` collects them from the parts and
 * passes them to its receiver or to the functions stored in the engine.
 */
#include "platform/audio/AudioEntries.h"

#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "platform/audio/Expectations.h"
#include "platform/audio/LatencyTest.h"
#include "platform/audio/Recognizer.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/TrackPlayer.h"

#include <fmt/format.h>

namespace platform::audio {
namespace {

constexpr double StampsPerSecond = 1e6;

struct Engine {
    Recognizer recognizer;
    TrackPlayer tracks;
    Recorder recorder;
    RecordFile recordFile;
    SuccessFunction encodingSuccess = nullptr;
    FailureFunction recordingFailure = nullptr;
    // MIDI pitches of the open strings in standard guitar tuning, highest string first, used until
    // `audioProcess_setChordInfor` replaces them.
    std::vector<int> chordTuning{64, 59, 55, 50, 45, 40};
    int chordCapo = 0;
    // Backs the pointer that `audioProcess_setChordFreArr` returns, so it has to outlive that
    // call.
    std::vector<float> chordFrequencies;
    // Declared last and so destroyed first, before the parts that its callback writes to.
    engine::AudioConnection microphone;
};

std::unique_ptr<Engine> liveEngine;
std::unique_ptr<LatencyTest> liveTest;

// The handle is only compared, never dereferenced, so one whose engine has been freed gives null.
// A null handle gives null as well, whether or not an engine lives.
Engine* engineOf(void* handle) {
    return handle == liveEngine.get() ? liveEngine.get() : nullptr;
}

// Picks the part by member pointer and calls `method` on it. Whatever the method returns is
// dropped, and a handle that does not match skips the call silently.
template <class Part, class Method, class... Args>
void forward(void* handle, Part Engine::*part, Method method, Args&&... args) {
    if (Engine* live = engineOf(handle)) {
        (live->*part.*method)(std::forward<Args>(args)...);
    }
}

// The lambda refers to this call's own copies of the arguments, so `change` must run it before
// returning.
template <class Method, class... Args>
void forwardToTrack(void* handle, int index, Method method, Args... args) {
    forward(handle, &Engine::tracks, &TrackPlayer::change, index, [&](Track& track) { (track.*method)(args...); });
}

// Turns 250 into 0.25. Zero, negative values and NaN all fail the comparison and give 0.
double secondsOfDelay(float milliseconds) {
    return milliseconds > 0 ? milliseconds / 1000.0 : 0;
}

} // namespace

// The recognizer's messages are taken as one batch, so the rest of the batch still goes out if a
// receiver frees the engine midway. Ends and outcomes are taken one at a time, with the engine
// checked before each.
void deliverMessages(const MessageReceiver& receiver) {
    // Any receiver may free the engine or stop a track, so each step looks at what is live afresh.
    for (const Message& message : liveEngine ? liveEngine->recognizer.takeMessages() : std::vector<Message>{}) {
        receiver(message.method, message.payload);
    }
    while (const auto end = liveEngine ? liveEngine->tracks.takeEnd() : std::nullopt) {
        // Track 2 ending at 12.5 seconds gives "2-12.500".
        receiver("playCallFromJava", fmt::format("{}-{:.3f}", end->index, end->seconds));
    }
    while (const auto outcome = liveEngine ? liveEngine->recorder.takeOutcome() : std::nullopt) {
        // The outer optional says whether there is an outcome at all, the inner value whether it
        // succeeded. An outcome with no function set for it is still taken, and so is lost.
        if (*outcome && liveEngine->encodingSuccess) {
            liveEngine->encodingSuccess();
        } else if (!*outcome && liveEngine->recordingFailure) {
            liveEngine->recordingFailure(outcome->error());
        }
    }
    if (const auto latency = liveTest ? liveTest->takeResult() : std::nullopt) {
        // The test gives seconds and the message carries milliseconds: 0.0123 becomes "1-12.3".
        receiver("audioDelayCallFromJava", fmt::format("1-{:.1f}", *latency * 1000));
    }
}

bool mayDeliverMessages() {
    return liveEngine || liveTest;
}

base::Path recordFilePath() {
    return base::cacheFolder() / "record.wav";
}

// `audioProcess_audioDispatch` divides by the same factor, so stamps from here land on the clock
// that the microphone blocks are timed by.
uint64_t getTimeStamp() {
    return std::llround(engine::audioSystem().now() * StampsPerSecond);
}

// The requested sample rate is ignored. The handle is the engine's address, which `engineOf`
// compares with later.
void* audioProcess_new(int32_t) {
    if (liveEngine) {
        return nullptr;
    }
    liveEngine = std::make_unique<Engine>();
    return liveEngine.get();
}

void audioProcess_free(void* handle) {
    if (engineOf(handle)) {
        liveEngine.reset();
    }
}

void audioProcess_start(void* handle) {
    // Starting again while already listening keeps the present connection, so blocks are not heard
    // twice.
    if (Engine* live = engineOf(handle); live && !live->microphone) {
        // The callback keeps a plain pointer to the engine, which works because the engine itself
        // owns the connection.
        live->microphone = engine::audioSystem().listen([live](std::span<const float> block, double time) {
            live->recorder.hear(block);
            live->recordFile.hear(block);
            live->recognizer.hear(block, time);
        });
    }
}

// Drops only the microphone connection; the parts are not told and keep their state for the next
// start.
void audioProcess_pause(void* handle) {
    if (Engine* live = engineOf(handle)) {
        live->microphone.reset();
    }
}

// Has no handle to check, so it passes the live engine's own address; without an engine that is
// null and nothing happens.
void setFilterDB(float decibels) {
    forward(liveEngine.get(), &Engine::recognizer, &Recognizer::setGate, decibels);
}

void audioProcess_setAudioDelay(void* handle, float delay) {
    forward(handle, &Engine::recognizer, &Recognizer::setEchoDelay, secondsOfDelay(delay));
}

void audioProcess_setAudioEventDelay(void* handle, float delay) {
    forward(handle, &Engine::recognizer, &Recognizer::setBeatDelay, secondsOfDelay(delay));
}

void audioProcess_enableES(void* handle, int32_t flag) {
    forward(handle, &Engine::recognizer, &Recognizer::suppressEcho, flag != 0);
}

void audioProcess_setAudioPlayVolume(void*, int32_t) {}
void audioProcess_setRecognizeType(void*, const int32_t*) {}
void audioProcess_setTuneType(void*, const int32_t*) {}

void* audioProcess_enableRecognize(void* handle, int32_t flag) {
    forward(handle, &Engine::recognizer, &Recognizer::enableBeats, flag != 0);
    return nullptr;
}

void audioProcess_audioDispatch(void* handle, const AudioEvent* event) {
    if (event) {
        const double time = static_cast<double>(event->timeStamp) / StampsPerSecond;
        // The arguments are built before the handle is checked, so the event's arrays are read
        // even when no engine matches. A stamp of 2500000 becomes 2.5 seconds.
        forward(handle, &Engine::recognizer, &Recognizer::expectBeat,
                ExpectedBeat{event->beatIndex, time, event->duration, pitchesOf(*event)});
    }
}

float audioProcess_enableTuneCal(void* handle, int32_t flag) {
    forward(handle, &Engine::recognizer, &Recognizer::enableTuner, flag != 0);
    return 0;
}

float audioProcess_enableChordCal(void* handle, int32_t flag) {
    forward(handle, &Engine::recognizer, &Recognizer::enableChords, flag != 0);
    return 0;
}

// Only stores the tuning and capo. They take effect at the next `audioProcess_setChordFreArr`; a
// chord already expected stays as it was.
void audioProcess_setChordInfor(void* handle, const int32_t* tuning, int32_t length, int32_t capo, int32_t) {
    if (Engine* live = engineOf(handle)) {
        const auto strings = itemsOf(tuning, length);
        live->chordTuning.assign(strings.begin(), strings.end());
        live->chordCapo = capo;
    }
}

// Gives one frequency per pair, so the caller can read `length / 2` values by pair index. With the
// default tuning and no capo, the pairs (1, 1) and (3, 2) mean pitches 59 + 1 = 60 and 50 + 2 =
// 52.
const float* audioProcess_setChordFreArr(void* handle, const int32_t* pairs, int32_t length, const int32_t*, int32_t) {
    Engine* live = engineOf(handle);
    if (!live) {
        return nullptr;
    }
    std::vector<int> pitches;
    live->chordFrequencies.clear();
    for (const auto pitch : pitchesOfPairs(itemsOf(pairs, length), 0, live->chordTuning, live->chordCapo)) {
        // A pair that does not sound keeps its place with a 0, while the recognizer gets just the
        // pitches that do sound.
        live->chordFrequencies.push_back(pitch ? frequencyOfPitch(static_cast<float>(*pitch)) : 0);
        if (pitch) {
            pitches.push_back(*pitch);
        }
    }
    live->recognizer.expectChord(std::move(pitches));
    return live->chordFrequencies.data();
}

void audioProcess_enableAPTrackPlay(void* handle, int32_t flag) {
    forward(handle, &Engine::tracks, &TrackPlayer::setPaused, flag == 0);
}

void audioProcess_addAudioTrackFileName(void* handle, int32_t, const char* path, PlayEndFunction playEnd) {
    audioProcess_addAudioTrackAppendFileNameArr(handle, &path, 1, playEnd);
}

void audioProcess_addAudioTrackAppendFileNameArr(void* handle, const char* const* paths, int32_t count,
                                                 PlayEndFunction) {
    std::vector<base::Path> files;
    for (const char* path : itemsOf(paths, count)) {
        // A null path becomes an empty one instead of being skipped, so the files after it keep
        // their positions.
        files.emplace_back(path ? path : "");
    }
    forward(handle, &Engine::tracks, &TrackPlayer::add, files);
}

void audioProcess_setTrackStartTime(void* handle, int32_t index, float seconds) {
    forwardToTrack(handle, index, &Track::setStart, seconds);
}

void audioProcess_setTrackSpeed(void* handle, int32_t index, float speed) {
    forwardToTrack(handle, index, &Track::setSpeed, speed);
}

void audioProcess_playTrack(void* handle, int32_t index) {
    forwardToTrack(handle, index, &Track::play);
}

void audioProcess_stopTrack(void* handle, int32_t index) {
    forwardToTrack(handle, index, &Track::stop);
}

void audioProcess_silentTrack(void* handle, int32_t index) {
    forwardToTrack(handle, index, &Track::setMuted, true);
}

void audioProcess_resumeSilentTrack(void* handle, int32_t index) {
    forwardToTrack(handle, index, &Track::setMuted, false);
}

void audioProcess_clearAllTracks(void* handle) {
    forward(handle, &Engine::tracks, &TrackPlayer::clear);
}

void* audioProcess_enableWriteRecordFile(void* handle, int32_t flag) {
    if (flag != 0) {
        forward(handle, &Engine::recordFile, &RecordFile::resume);
    } else {
        forward(handle, &Engine::recordFile, &RecordFile::pauseAndSave, recordFilePath());
    }
    return nullptr;
}

int32_t audioProcess_resetWriteRecordFile(void* handle) {
    forward(handle, &Engine::recordFile, &RecordFile::reset);
    return 0;
}

// A null path is ignored without any call to the failure function.
void audioRecord_startRecord(void* handle, const char* wavPath) {
    if (wavPath) {
        forward(handle, &Engine::recorder, &Recorder::start, wavPath);
    }
}

void audioRecord_pauseRecord(void* handle) {
    forward(handle, &Engine::recorder, &Recorder::setPaused, true);
}

void audioRecord_resumeRecord(void* handle) {
    forward(handle, &Engine::recorder, &Recorder::setPaused, false);
}

void audioRecord_stopRecord(void* handle) {
    forward(handle, &Engine::recorder, &Recorder::stop);
}

// Returns no outcome itself; success or failure arrives through `deliverMessages`.
void audioRecord_encodeToMp3(void* handle, const char* wavPath, const char* mp3Path) {
    if (wavPath && mp3Path) {
        forward(handle, &Engine::recorder, &Recorder::encode, wavPath, mp3Path);
    }
}

// The function is stored in the engine, as is the failure function, so both must be set again
// after a new engine is made. Null turns the report off.
void audioRecord_setSuccessHandler(void* handle, SuccessFunction success) {
    if (Engine* live = engineOf(handle)) {
        live->encodingSuccess = success;
    }
}

void audioRecord_setFailureHandler(void* handle, FailureFunction failure) {
    if (Engine* live = engineOf(handle)) {
        live->recordingFailure = failure;
    }
}

// Replaces any earlier test. The new one is built while the old still exists, so their addresses
// differ and the old handle stops matching.
void* audioProcess_createAudioDelayTest(const char* soundPath) {
    liveTest = std::make_unique<LatencyTest>(soundPath ? soundPath : "");
    return liveTest.get();
}

void* audioProcess_startAudioDelayTest(void* handle) {
    // The null check matters: without a test, a null handle would equal the null pointer and
    // `start` would be called on nothing.
    if (handle && handle == liveTest.get()) {
        liveTest->start();
    }
    return nullptr;
}

void* audioProcess_destroyAudioDelayTest(void* handle) {
    if (handle == liveTest.get()) {
        liveTest.reset();
    }
    return nullptr;
}

} // namespace platform::audio
