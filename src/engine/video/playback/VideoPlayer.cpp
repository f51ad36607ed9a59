/*
 * Runs a clock that both tracks follow: an update moves the position, tops up the sound, uploads a
 * picture if another is due, then emits the queued events. A local file gets its tracks at once, a
 * URL when its download is done, and having either track counts as ready. Closing resets all of
 * this, so opening starts with it.
 */
#include "engine/video/playback/VideoPlayer.h"

#include "base/Log.h"
#include "base/Url.h"
#include "engine/video/playback/MediaDownload.h"
#include "engine/video/playback/PictureTrack.h"
#include "engine/video/playback/SoundTrack.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer);

std::string_view nameOf(VideoEvent event) {
    constexpr std::string_view names[] = {"FinishedBuffering", "ReadyToPlay", "FirstFrameReady", "FinishedPlaying",
                                          "Error"};
    // The names stand in the order of the enum: `ReadyToPlay` has value 1 and picks the second.
    return names[static_cast<int>(event)];
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::open(std::string address, bool autoPlay) {
    close();
    if (isHttpUrl(address))
        _download = std::make_unique<MediaDownload>(address);
    else if (!openTracks(pathOfFileUrl(address)))
        return false;
    _address = std::move(address);
    _playing = autoPlay;
    return true;
}

void VideoPlayer::close() {
    _sound.reset();
    _pictures.reset();
    _download.reset();
    _address.clear();
    _texture = {};
    _events.clear();
    _position = _duration = 0;
    _playing = _finished = false;
}

void VideoPlayer::play() {
    if (_finished)
        seek(0);
    _playing = !_address.empty();
}

void VideoPlayer::pause() {
    _playing = false;
    if (_sound)
        _sound->silence();
}

void VideoPlayer::seek(float milliseconds) {
    if (_address.empty())
        return;
    _position = milliseconds > 0 ? milliseconds / 1000.0 : 0;
    _finished = false;
    // Before that the duration is still 0 and would wipe out the wanted position; `openTracks`
    // limits it later.
    if (isReady())
        _position = std::min(_position, _duration);
    // The next advance finds the sound stopped and restarts it at the new position.
    if (_sound)
        _sound->silence();
}

float VideoPlayer::bufferingProgress() const {
    if (isReady())
        return 1;
    return _download ? _download->progress() : 0;
}

void VideoPlayer::update() {
    // The player's node and any number of displays may call this in one frame; the first call does
    // the work, or time would pass several times over.
    if (std::exchange(_updatedFrame, Time::frameCount()) == Time::frameCount())
        return;
    if (_download && !isReady() && _download->isDone())
        finishDownload();
    if (isReady()) {
        advance();
        showPicture();
    }
    // One by one, since a listener that closes the video also drops the events still to come.
    while (!_events.empty()) {
        const VideoEvent event = _events.front();
        // Taken off before the listener runs, since a listener that closes the video empties the
        // queue.
        _events.pop_front();
        onEvent.emit(event);
    }
}

bool VideoPlayer::openTracks(const Path& file) {
    if (auto decoder = StreamDecoder::open(file, StreamKind::Pictures)) {
        _duration = decoder->duration();
        _pictures = std::make_unique<PictureTrack>(std::move(decoder));
    }
    if (auto decoder = StreamDecoder::open(file, StreamKind::Sound)) {
        _duration = decoder->duration();
        _sound = std::make_unique<SoundTrack>(std::move(decoder));
    }
    if (!isReady()) {
        logWarning("\"{}\" is no video that can be played", file.string());
        return false;
    }
    _position = std::min(_position, _duration);
    _events = {VideoEvent::FinishedBuffering, VideoEvent::ReadyToPlay};
    return true;
}

void VideoPlayer::finishDownload() {
    if (_download->succeeded() && openTracks(_download->file()))
        return;
    // Closing clears the events, so the error is queued after it. It also drops the download, so
    // this does not run again.
    close();
    _events.push_back(VideoEvent::Error);
}

void VideoPlayer::advance() {
    if (!_playing)
        return;
    // The clock waits for the sound to be under way, so that neither the start nor a seek loses any of it.
    if (!_sound || _sound->isSounding())
        _position = std::min(_position + Time::delta(Clock::Real), _duration);
    // At 9.99 of 10 seconds, a step of 0.016 is cut to 10 and ends the video. Pausing stops
    // further advances, so the event comes once.
    if (_position >= _duration) {
        pause();
        _finished = true;
        _events.push_back(VideoEvent::FinishedPlaying);
    } else if (_sound) {
        _sound->playAt(_position);
    }
}

void VideoPlayer::showPicture() {
    if (!_pictures || !_pictures->moveTo(_position))
        return;
    if (!_texture) {
        // A placeholder size; `copyTo` sets the real one along with the pixels.
        _texture = Texture(Picture({1, 1}));
        _events.push_back(VideoEvent::FirstFrameReady);
    }
    _pictures->copyTo(_texture);
}

} // namespace engine
