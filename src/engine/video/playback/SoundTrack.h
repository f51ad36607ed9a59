// Keeps a video's sound flowing into the mixer, in step with the player's clock.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "engine/audio/SampleRing.h"
#include "engine/video/playback/StreamDecoder.h"

struct SwrContext;

namespace engine {

/// It decodes a little ahead on the UI thread; the mixer only empties a queue.
class SoundTrack {
public:
    explicit SoundTrack(std::unique_ptr<StreamDecoder> decoder);
    ~SoundTrack();

    /// Call every frame while the video plays. Sound that has strayed from `seconds` starts again from there.
    void playAt(double seconds);
    void silence() { _voice.reset(); }
    bool isSounding() const { return _voice != nullptr; }

private:
    void restartAt(double seconds);
    void fillQueue();
    std::vector<float> inMixFormat(const AVFrame& frame);

    std::unique_ptr<StreamDecoder> _decoder;
    SwrContext* _converter = nullptr;
    std::unique_ptr<SampleRing> _queue;
    /// Decoded samples that the queue has had no room for yet.
    std::vector<float> _waiting;
    /// The time at which the queue's last sample ends.
    double _queuedUntil = 0;
    /// Silence still owed to the queue, because the sound begins later than the picture.
    size_t _leadingSilence = 0;
    AudioConnection _voice;
};

} // namespace engine
