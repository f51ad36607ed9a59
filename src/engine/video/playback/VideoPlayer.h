// Plays a video file or address: its sound through the mixer, its picture on any number of displays.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class MediaDownload;
class PictureTrack;
class SoundTrack;

enum class VideoEvent { FinishedBuffering, ReadyToPlay, FirstFrameReady, FinishedPlaying, Error };

/// The event as it is spelled above.
std::string_view nameOf(VideoEvent event);

/// Time passes with the frames, for as long as the player or one of its displays is shown. Events arrive in a later
/// frame, never inside a call. What is asked of a video that is still loading takes effect once it is ready.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Takes a path, a "file://" address or an http(s) URL, which is fetched whole before it plays. False for a file
    /// that cannot be played; a URL fails later, with `Error`.
    bool open(std::string address, bool autoPlay);
    void close();
    /// "" while nothing is open.
    const std::string& address() const { return _address; }

    /// A finished video starts over.
    void play();
    void pause();
    /// Keeps the position, as `pause` does.
    void stop() { pause(); }
    void seek(float milliseconds);

    bool isPlaying() const { return _playing; }
    bool isFinished() const { return _finished; }
    float currentMs() const { return static_cast<float>(_position * 1000); }
    /// 0 until the video is ready.
    float durationMs() const { return static_cast<float>(_duration * 1000); }
    /// These two run from 0 to 1.
    float progress() const { return _duration > 0 ? static_cast<float>(_position / _duration) : 0; }
    float bufferingProgress() const;
    /// None until the first frame is decoded.
    const Texture& texture() const { return _texture; }

    void update() override;
    void onDestroy() override { close(); }

    Signal<VideoEvent> onEvent;

private:
    bool isReady() const { return _pictures || _sound; }
    bool openTracks(const std::filesystem::path& file);
    void finishDownload();
    void advance();
    void showPicture();

    std::string _address;
    std::unique_ptr<MediaDownload> _download;
    std::unique_ptr<PictureTrack> _pictures;
    std::unique_ptr<SoundTrack> _sound;
    Texture _texture;
    std::deque<VideoEvent> _events;
    double _position = 0;
    double _duration = 0;
    int64_t _updatedFrame = -1;
    bool _playing = false;
    bool _finished = false;
};

} // namespace engine
