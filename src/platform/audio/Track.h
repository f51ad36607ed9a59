// Sound files played one after another without a gap, at any speed and their own pitch.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Fade.h"

namespace soundtouch {
class SoundTouch;
}

namespace platform::audio {

class Track {
public:
    /// Files that cannot be read are logged and left out.
    explicit Track(std::span<const base::Path> files);
    ~Track();

    /// Where `play` begins. A playing track jumps there.
    void setStart(float seconds);
    void setSpeed(float speed);
    void setMuted(bool muted) { _muted = muted; }
    void play();
    /// Also withdraws an end that has not been taken yet. What was sounding fades out in a few milliseconds, here and
    /// when `play` or `setStart` jumps; a track that starts in the middle of a file fades in.
    void stop();

    void mix(std::span<float> block);
    /// The track's length, once after each time it has played out.
    std::optional<double> takeEnd();

private:
    enum class State { Stopped, Playing, Ended };

    void startStretcher();
    std::vector<float> read(size_t frames);
    std::vector<float> readClips(size_t frames);
    std::vector<float> readStretched(size_t frames);

    std::vector<engine::AudioClipPtr> _clips;
    State _state = State::Stopped;
    double _start = 0;
    float _speed = 1;
    bool _muted = false;
    size_t _nextClip = 0;
    std::optional<engine::SoundStream> _stream;
    std::unique_ptr<soundtouch::SoundTouch> _stretcher;
    engine::FadeOut _fadeOut;
    engine::FadeIn _fadeIn;
};

} // namespace platform::audio
