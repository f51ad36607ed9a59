// One take: the microphone and the pictures that it is shown, encoded on a thread of its own.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "engine/video/capture/Mp4Writer.h"

#include <condition_variable>
#include <future>

namespace engine {

/// The sound is the clock, so pictures stay in step with it through pauses and slow frames. For the UI thread.
class VideoRecording {
public:
    VideoRecording(Path file, PixelSize size);
    /// Finishes the file, and waits for that.
    ~VideoRecording() { end(); }

    /// Call every frame with what the camera sees.
    void show(std::shared_ptr<const Picture> picture);
    void setPaused(bool paused) { _isPaused = paused; }
    double seconds() const;

    void end();
    /// Once ended and encoded: whether the file is there, as `base::writeFile` reports. Without a single picture it is
    /// not.
    std::optional<Saved> outcome() const;

private:
    struct Shot {
        std::shared_ptr<const Picture> picture;
        int64_t index;
    };

    void hear(std::span<const float> block);
    Saved encode(const Path& file, PixelSize size);

    std::atomic<bool> _isPaused = false;
    std::atomic<size_t> _heardFrames = 0;
    int64_t _lastIndex = -1;

    std::mutex _mutex; ///< Over the next three.
    std::vector<Shot> _shots;
    std::vector<float> _samples;
    bool _hasEnded = false;
    std::condition_variable _changed;

    std::shared_future<Saved> _encoding;
    AudioConnection _microphone;
};

} // namespace engine
