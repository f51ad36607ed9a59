/*
 * Records and encodes through a borrowed copy of the engine's handle, which `create` takes and
 * `free` forgets. While there is none, requests are dropped and listeners are not stored, so
 * `create` comes before all else. Finished encodings and failures come back through two handlers
 * that call the listeners kept here.
 */
#include "app/native/audio/AudioRecorder.h"

#include "app/native/audio/AudioProcess.h"
#include "base/Log.h"
#include "engine/device/Device.h"
#include "platform/audio/AudioEntries.h"

#include <utility>

namespace app::com::brisolt::Audio {
namespace {

using namespace platform::audio;

/// The engine's handle. `AudioProcess::free` frees the recorder too, so it never dangles.
void* arPtr = nullptr;
// Kept outside any function because the handlers below capture nothing and read the listeners from
// here when they run.
AudioRecorder::AudioRecorderSuccessCallback successListener;
engine::Callback<void(int error)> failureListener;

// An empty path is passed on as null. The pointer belongs to `path` and lives no longer than it
// does.
const char* pathOrNull(const std::string& path) {
    return path.empty() ? nullptr : path.c_str();
}

template <class Entry, class... Args>
void call(std::string_view operation, Entry entry, Args... args) {
    if (arPtr) {
        entry(arPtr, args...);
        base::logInfo("___AudioRecorder___ {}", operation);
    }
}

} // namespace

void AudioRecorder::create() {
    if (engine::Device::platform() != engine::Platform::WindowsEditor) {
        // `AudioPtr` alone would also yield a latency test's handle, so `hasEngine` is asked
        // first.
        arPtr = AudioProcess::hasEngine() ? AudioProcess::AudioPtr() : nullptr;
        base::logInfo("___AudioRecorder___ create");
    }
}

void AudioRecorder::free() {
    // Only forgets the pointer; the engine belongs to `AudioProcess`.
    if (std::exchange(arPtr, nullptr)) {
        base::logInfo("___AudioRecorder___ free");
    }
}

void AudioRecorder::setSuccessCallback(AudioRecorderSuccessCallback listener) {
    if (arPtr) {
        // Stored before the handler is registered, so the handler finds it from the start.
        successListener = std::move(listener);
        audioRecord_setSuccessHandler(arPtr, [] { successListener(); });
    }
}

void AudioRecorder::setFailureCallback(engine::Callback<void(int error)> listener) {
    if (arPtr) {
        failureListener = std::move(listener);
        audioRecord_setFailureHandler(arPtr, [](int32_t error) { failureListener(error); });
    }
}

void AudioRecorder::startRecord(const std::string& filePath) {
    call("startRecord : " + filePath, audioRecord_startRecord, pathOrNull(filePath));
}

void AudioRecorder::pauseRecord() {
    call("pauseRecord", audioRecord_pauseRecord);
}

void AudioRecorder::resumeRecord() {
    call("resumeRecord", audioRecord_resumeRecord);
}

void AudioRecorder::stopRecord() {
    call("stopRecord", audioRecord_stopRecord);
}

void AudioRecorder::encodeToMp3(const std::string& wavPath, const std::string& mp3Path) {
    call("encodeToMp3 : " + mp3Path, audioRecord_encodeToMp3, pathOrNull(wavPath), pathOrNull(mp3Path));
}

} // namespace app::com::brisolt::Audio
