// Records the microphone into a WAV file through the audio engine, and encodes such files as MP3.
#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace app::com::brisolt::Audio {

/// For the UI thread. It works from `create` until `free` or the end of the engine, and does nothing otherwise.
class AudioRecorder {
public:
    using AudioRecorderSuccessCallback = engine::Action;

    static constexpr const char* PluginName = "native-lib";

    /// The engine must exist.
    static void create();
    static void free();
    /// Runs on the UI thread whenever an encoding has finished.
    static void setSuccessCallback(AudioRecorderSuccessCallback listener);
    /// Runs on the UI thread when a recording could not be kept or an encoding failed, with the system's reason.
    static void setFailureCallback(engine::Callback<void(int error)> listener);

    static void startRecord(const std::string& filePath);
    static void pauseRecord();
    static void resumeRecord();
    static void stopRecord();
    /// Not known on this platform.
    static double getRecordTime() { return 0; }
    static void encodeToMp3(const std::string& wavPath, const std::string& mp3Path);
};

} // namespace app::com::brisolt::Audio
