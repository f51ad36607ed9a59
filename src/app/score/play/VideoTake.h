// The front camera on the score screen: its small preview, and the film of one run.
#pragma once

#include "app/native/host/VideoProcess.h"
#include "engine/graphics/RawImage.h"

namespace app {

class VideoTake : public engine::Component {
public:
    void turnOn();
    /// Also discards an open capture.
    void turnOff();
    bool isOn() const { return _isOn; }

    /// Opens a capture, or goes on with the open one.
    void record();
    void pause();
    /// Closes the open capture and gives its file, which the host still has to finish.
    std::string finish();
    /// Closes the open capture and deletes it.
    void discard();
    bool isOpen() const { return !_path.empty(); }

    /// When the camera is turned on or off.
    engine::Signal<bool> onSwitched;

protected:
    void onDestroy() override { turnOff(); }

private:
    bool _isOn = false;
    std::string _path;
    com::brisolt::Video::OnFrameAvailableCallback _hostListener;
};

} // namespace app
