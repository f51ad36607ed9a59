// Plays one clip at a time through the mixer, and any number of one-shots over it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioConnection.h"
#include "engine/audio/Fade.h"

namespace engine {

class ClipPlayer {
public:
    ClipPlayer();

    const AudioClipPtr& clip() const { return _clip; }
    /// Stops the clip that was playing.
    void setClip(AudioClipPtr clip);

    /// Resumes a paused clip, and starts any other from the beginning or from where `setTime` put it.
    void play();
    /// Here and wherever a sounding clip is cut off (a new clip, a restart, a jump), it fades out in a few
    /// milliseconds; one that resumes or jumps into its middle fades in.
    void pause();
    /// Also ends the one-shots and drops what was scheduled.
    void stop();
    /// False while paused.
    bool isPlaying() const;

    /// Seconds into the clip.
    float time() const;
    void setTime(float seconds);
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    float volume() const { return _volume; }
    void setVolume(float volume);

    void playOneShot(const AudioClipPtr& clip, float volume = 1);
    /// Starts `clip` at the very sample of `time` on the clock of `audioSystem()`, and there cuts off the clip that was
    /// scheduled before it. Call it 0.1 s ahead or more; a time that has passed means at once.
    void playScheduled(const AudioClipPtr& clip, double time);

private:
    struct Shot {
        SoundStream stream;
        float volume = 1;
        std::optional<double> start{};
        std::optional<double> cut{};
        bool started = false;
        bool ended = false;
    };

    /// Playing, or with one-shots to come, scheduled ones too.
    bool isSounding() const;
    void moveTo(double seconds);
    /// Before the clip, and with `shots` the one-shots that have started, are cut off.
    void fadeOut(bool shots);
    void mix(std::span<float> block, double time);
    void mixClip(std::span<float> block);

    mutable std::mutex _mutex;
    AudioClipPtr _clip;
    std::optional<SoundStream> _stream;
    size_t _position = 0;
    bool _playing = false;
    bool _loop = false;
    float _volume = 1;
    std::list<Shot> _shots;
    FadeOut _fadeOut;
    FadeIn _fadeIn;
    AudioConnection _voice;
};

} // namespace engine
