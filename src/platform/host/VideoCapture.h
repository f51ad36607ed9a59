// The host's camera: a preview texture, and takes of it with the microphone's sound.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/video/capture/CameraFeed.h"
#include "engine/video/capture/VideoRecording.h"

#include <list>

namespace platform::host {

/// For the UI thread, on which its callbacks run too. A call out of turn does nothing.
class VideoCapture : public engine::Component {
public:
    static constexpr engine::PixelSize size{1280, 720};

    struct FrameCallback {
        engine::Action onFrameAvailable;
        engine::Callback<void(bool isSuccess)> onRecordFinish;
    };

    /// It survives scene loads. At the app's end, an open take is finished.
    static VideoCapture& instance();
    void update() override;

    /// Until then the machine's cameras are left alone.
    static void useDevices() { _usesDevices = true; }
    /// A video file takes the camera's place; an empty path ends that.
    void feedFile(base::Path file) { _file = std::move(file); }
    bool hasCamera() const;

    /// The id of the preview texture. The front camera is the machine's first, the back one its second.
    int videoProcessCreate(int isFront);
    /// 1 when the camera runs.
    int videoProcessStart();
    void videoProcessStop() { _feed.reset(); }
    void videoProcessResume() { videoProcessStart(); }
    void videoProcessClear();
    /// The host does this itself every frame.
    void videoProcessUpdateFrame();
    void videoProcessChangeCamera();

    void videoProcessStartCaptureWithPath(const std::string& path);
    void videoProcessPauseCapture();
    void videoProcessResumeCapture();
    void videoProcessEndCapture();
    /// Ends the open take without a report, and returns only when nothing writes to its file any more.
    void abandonCapture() { _take.reset(); }
    /// Milliseconds of the open take.
    int64_t videoProcessGetCurrentTime() const;
    void setFrameCallback(FrameCallback callback) { _callback = std::move(callback); }
    /// How the last take that was reported ended; the report itself tells only success.
    const base::Saved& lastOutcome() const { return _lastOutcome; }

private:
    static inline bool _usesDevices = false;

    base::Path _file;
    size_t _deviceIndex = 0;
    FrameCallback _callback;

    engine::Texture _preview;
    std::unique_ptr<engine::CameraFeed> _feed;
    double _startTime = 0;
    std::shared_ptr<const engine::Picture> _picture;
    std::unique_ptr<engine::VideoRecording> _take;
    std::list<std::unique_ptr<engine::VideoRecording>> _endedTakes;
    base::Saved _lastOutcome;
};

} // namespace platform::host
