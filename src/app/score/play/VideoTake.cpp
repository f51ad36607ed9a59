/*
 * Drives the camera preview and one film at a time through the host's video calls. A non-empty
 * `_path` means that a capture is open: `record` fills it, and `finish` and `discard` empty it.
 */
#include "app/score/play/VideoTake.h"

#include "app/native/audio/AudioProcess.h"
#include "app/net/UserHelper.h"
#include "base/Files.h"

using namespace engine;

namespace app {

using com::brisolt::Video::VideoProcess;

namespace {

constexpr int frontCamera = 1;
constexpr int framesPerSecond = 25;

} // namespace

REGISTER_COMPONENT(VideoTake);

void VideoTake::turnOn() {
    _isOn = true;
    const int texture = VideoProcess::create(frontCamera, framesPerSecond);
    // Frames need no handling, but the host reports the end of a capture only to a listener.
    _hostListener.setOnFrameAvaliableCallback({});
    VideoProcess::start();
    node().require<RawImage>().setTexture(Texture::fromId(texture));
    node().setActive(true);
    onSwitched.emit(true);
}

void VideoTake::turnOff() {
    // Clears the flag as it tests it, so a second call, as from `onDestroy` after the camera was
    // turned off, stops nothing and emits nothing.
    if (!std::exchange(_isOn, false))
        return;
    discard();
    VideoProcess::stop();
    VideoProcess::clear();
    if (const Ref<RawImage> preview = node().component<RawImage>())
        preview->setTexture({});
    node().setActive(false);
    onSwitched.emit(false);
}

void VideoTake::record() {
    if (isOpen())
        return VideoProcess::resumeCapture();
    _path = VideoProcess::newCapturePath(UserHelper::Instance().UID());
    VideoProcess::startCaptureWithPath(_path);
}

void VideoTake::pause() {
    if (isOpen())
        VideoProcess::pauseCapture();
}

std::string VideoTake::finish() {
    VideoProcess::endCapture();
    // Emptying `_path` here keeps a later `discard`, which `turnOff` calls, from deleting the
    // finished film.
    return std::exchange(_path, {});
}

void VideoTake::discard() {
    if (!isOpen())
        return;
    VideoProcess::abandonCapture();
    removePath(std::exchange(_path, {}));
    com::brisolt::Audio::AudioProcess::resetWriteRecordFile();
}

} // namespace app
