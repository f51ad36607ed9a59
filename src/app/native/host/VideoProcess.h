// Filming a performance: the host's camera, with the audio engine's record file switched in step.
#pragma once

#include "engine/core/Object.h"

namespace app::com::brisolt::Video {

using VoidDelegate = engine::Action;

/// In this order: `create`, `start`, a capture or several, `stop`, `clear`. The end of a capture is reported to
/// `NativeBridgeHelper::onAndroidRecordFinish`, once an `OnFrameAvailableCallback` has been registered.
struct VideoProcess {
    /// The id, for `Texture::fromId`, of the 1280 x 720 preview, which the host keeps filled.
    static int create(int isFront, int fps);
    static void start();
    static void stop();
    static void resume();
    static void clear();

    static void startCaptureWithPath(const std::string& path);
    static void pauseCapture();
    static void resumeCapture();
    static void endCapture();
    /// Ends a capture whose file is about to be deleted: the host neither writes to it later nor reports it.
    static void abandonCapture();

    /// A new name in the user's folder of recordings, which is created.
    static std::string newCapturePath(const std::string& userId);
    /// Whether the last take that ended failed because the disk is full.
    static bool lastCaptureLackedRoom();
};

/// What the host calls back. Keep it for as long as it should be called.
class OnFrameAvailableCallback : public engine::Object {
public:
    using VoidDelegate = Video::VoidDelegate;

    /// Also registers this object with the host.
    void setOnFrameAvaliableCallback(VoidDelegate handler);

    void onFrameAvailable() const { setOnFrameAvaliableDelegate(); }
    static void onRecordFinish(bool isSuccess);

private:
    VoidDelegate setOnFrameAvaliableDelegate;
};

/// The same interface for a caller that wants the end of a capture itself.
class AndroidVideoProcessCallbackHandler {
public:
    using NativeCallback = engine::Callback<void(bool isSuccess)>;

    void setOnAndroidRecordFinish(NativeCallback callback) { onAndroidRecordFinish = std::move(callback); }
    void setOnFrameAvaliableDelegate(VoidDelegate handler) { onFrameAvaliableDelegate = std::move(handler); }

    void onFrameAvailable() const { onFrameAvaliableDelegate(); }
    void onRecordFinish(bool isSuccess) const;

private:
    NativeCallback onAndroidRecordFinish;
    VoidDelegate onFrameAvaliableDelegate;
};

} // namespace app::com::brisolt::Video
