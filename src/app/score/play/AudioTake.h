// The microphone recording of one run: a WAV file while it lasts, and an MP3 afterwards.
#pragma once

#include "engine/core/Object.h"

#include <string>

namespace app {

class AudioTake : public engine::Object {
public:
    /// Sent when the MP3 is complete.
    static constexpr const char* encodedEvent = "onMp3EncodeOK";

    ~AudioTake() override;

    /// At launch: removes the WAV that a quit during its encoding leaves behind, whether its MP3 was complete or not.
    /// What a kill cut short while it was written goes with the data folder's unfinished writes.
    static void removeLeftWavs();

    /// Opens a recording, or goes on with the open one.
    void record();
    void pause();
    /// Closes the open recording and starts to encode it.
    void finish();
    /// Closes and deletes an open recording, and forgets a finished one.
    void discard();

    bool isOpen() const { return _isOpen; }
    /// Of the last recording; empty until it is complete.
    const std::string& mp3FilePath() const { return _mp3FilePath; }

private:
    std::string wavFilePath() const { return _path + ".wav"; }
    void Mp3EncodeSuccess(const std::string& path);

    bool _isOpen = false;
    std::string _path, _mp3FilePath;
};

} // namespace app
