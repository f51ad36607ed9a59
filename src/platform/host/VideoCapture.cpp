/*
 * Runs a camera feed into a preview texture and records takes from the same pictures. Creating the
 * preview comes first, since starting does nothing without it. Each frame, update fetches a due
 * picture, shows it and passes it to the open take. An ended take moves to a queue, where it waits
 * until its outcome is known and is then reported.
 */
#include "platform/host/VideoCapture.h"

#include "engine/scene/Scenes.h"
#include "platform/host/ui/Overlay.h"

namespace platform::host {

using namespace engine;

VideoCapture& VideoCapture::instance() {
    static Ref<VideoCapture> capture;
    if (!capture)
        capture = Node::create("HostCamera", Scenes::lasting().holder(), NodeKind::Plain).addComponent<VideoCapture>();
    return *capture;
}

void VideoCapture::update() {
    videoProcessUpdateFrame();
    // Reports keep the order in which the takes ended: an unfinished one at the front holds back
    // those behind it.
    while (!_endedTakes.empty()) {
        const std::optional<Saved> outcome = _endedTakes.front()->outcome();
        if (!outcome)
            return;
        // The queue and the last outcome are settled before the callback runs, so it can read
        // lastOutcome() or end another take.
        _endedTakes.pop_front();
        _lastOutcome = *outcome;
        _callback.onRecordFinish(bool(*outcome));
    }
}

bool VideoCapture::hasCamera() const {
    // A set file counts as a camera without being opened.
    return !_file.empty() || (_usesDevices && !CameraFeed::devices().empty());
}

int VideoCapture::videoProcessCreate(int isFront) {
    // An index past the last device wraps round at the start: with one camera, index 1 % 1 gives
    // 0, so front and back are the same.
    _deviceIndex = isFront == 1 ? 0 : 1;
    _preview = Texture(Picture(size, Color::black()));
    return _preview.id();
}

int VideoCapture::videoProcessStart() {
    if (_feed || !_preview)
        return _feed != nullptr;
    // The feed is asked for pictures by the seconds since this moment, on the real clock.
    _startTime = Time::now(Clock::Real);
    if (!_file.empty())
        _feed = CameraFeed::openFile(_file, size);
    else if (const auto devices = _usesDevices ? CameraFeed::devices() : std::vector<Path>(); !devices.empty())
        _feed = CameraFeed::openDevice(devices[_deviceIndex % devices.size()], size);
    if (!_feed)
        Overlay::instance().notify("icon:videocam_off", "无法打开摄像头", "它可能没有连接，或正被其他程序使用");
    return _feed != nullptr;
}

void VideoCapture::videoProcessClear() {
    // The open take still reaches the queue here, so update reports it later.
    videoProcessEndCapture();
    videoProcessStop();
    _preview = {};
    _picture.reset();
}

void VideoCapture::videoProcessUpdateFrame() {
    if (auto picture = _feed ? _feed->take(Time::now(Clock::Real) - _startTime) : std::nullopt) {
        _preview.setPicture(*picture);
        _picture = std::make_shared<Picture>(std::move(*picture));
        _callback.onFrameAvailable();
    }
    // The take gets the latest picture on every frame, new or not, and null before the first.
    // Shared ownership lets it outlast the next one.
    if (_take)
        _take->show(_picture);
}

void VideoCapture::videoProcessChangeCamera() {
    // Counts even while stopped, so the next start uses the other camera.
    ++_deviceIndex;
    if (!_feed)
        return;
    videoProcessStop();
    videoProcessStart();
}

void VideoCapture::videoProcessStartCaptureWithPath(const std::string& path) {
    // A take that is still open is ended and reported, not dropped.
    videoProcessEndCapture();
    _take = std::make_unique<VideoRecording>(path, size);
}

void VideoCapture::videoProcessPauseCapture() {
    if (_take)
        _take->setPaused(true);
}

void VideoCapture::videoProcessResumeCapture() {
    if (_take)
        _take->setPaused(false);
}

void VideoCapture::videoProcessEndCapture() {
    if (!_take)
        return;
    _take->end();
    _endedTakes.push_back(std::move(_take));
}

int64_t VideoCapture::videoProcessGetCurrentTime() const {
    return _take ? std::llround(_take->seconds() * 1000) : 0;
}

} // namespace platform::host
