// Keeps what the microphone hears: a performance to be encoded as MP3, or the sound of a video.
#pragma once

#include "engine/audio/SoundFile.h"

#include <deque>
#include <future>
#include <list>
#include <mutex>

namespace platform::audio {

class Recorder {
public:
    /// Keeps a recording that is under way, and waits for encodings.
    ~Recorder() { stop(); }

    void start(const base::Path& wavPath);
    void setPaused(bool paused);
    void stop();
    void hear(std::span<const float> block);

    void encode(base::Path wavPath, base::Path mp3Path);
    /// How each encoding ended, once it has, and each recording that could not be kept, in turn.
    std::optional<base::Saved> takeOutcome();

private:
    std::mutex _mutex;
    std::optional<engine::SoundWriter> _writer;
    bool _paused = false;
    std::deque<base::Saved> _lostRecordings;
    std::list<std::future<base::Saved>> _encodings;
};

class RecordFile {
public:
    void resume();
    void pauseAndSave(const base::Path& path);
    void reset();
    void hear(std::span<const float> block);

private:
    std::mutex _mutex;
    engine::Sound _sound;
    bool _recording = false;
};

} // namespace platform::audio
