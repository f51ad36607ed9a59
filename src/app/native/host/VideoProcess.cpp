/*
 * Passes filming on to the host's camera and switches the audio engine's record file along with
 * it, so that picture and sound start, pause and end together. The end of a capture comes back
 * through one of two classes: `OnFrameAvailableCallback` passes it to the bridge's shared callback
 * as "1" or "0", and `AndroidVideoProcessCallbackHandler` passes it to a callback of its own as a
 * bool. Both post it to the main queue instead of calling directly.
 */
#include "app/native/host/VideoProcess.h"

#include "app/native/audio/AudioProcess.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "base/Paths.h"
#include "platform/host/VideoCapture.h"

namespace app::com::brisolt::Video {

using namespace engine;
using Audio::AudioProcess;

namespace {

void logRecordFinish(bool isSuccess) {
    logInfo("onRecordFinish {}", isSuccess ? "True" : "False");
}

} // namespace

int VideoProcess::create(int isFront, int /*fps*/) {
    return NativeBridgeHelper::videoProcessCreate(isFront);
}

void VideoProcess::start() {
    NativeBridgeHelper::videoProcessStart();
}

void VideoProcess::stop() {
    NativeBridgeHelper::videoProcessStop();
}

void VideoProcess::resume() {
    NativeBridgeHelper::videoProcessResume();
}

void VideoProcess::clear() {
    NativeBridgeHelper::videoProcessClear();
}

// The record file is reset before writing is switched on; the other way round, the reset could
// discard the first sound of the take.
void VideoProcess::startCaptureWithPath(const std::string& path) {
    NativeBridgeHelper::videoProcessStartCaptureWithPath(path);
    AudioProcess::resetWriteRecordFile();
    AudioProcess::enableWriteRecordFile(1);
}

void VideoProcess::pauseCapture() {
    NativeBridgeHelper::videoProcessPauseCapture();
    AudioProcess::enableWriteRecordFile(0);
}

// There is no reset here, so the sound goes on in the file that the pause left.
void VideoProcess::resumeCapture() {
    NativeBridgeHelper::videoProcessResumeCapture();
    AudioProcess::enableWriteRecordFile(1);
}

// Writing is switched off first, so no sound is added once the host has begun to end the capture.
void VideoProcess::endCapture() {
    AudioProcess::enableWriteRecordFile(0);
    NativeBridgeHelper::videoProcessEndCapture();
}

void VideoProcess::abandonCapture() {
    AudioProcess::enableWriteRecordFile(0);
    platform::host::VideoCapture::instance().abandonCapture();
}

// Creates the folder but not the file. The name is the time in milliseconds, so two calls for one
// user within the same millisecond give the same path.
std::string VideoProcess::newCapturePath(const std::string& userId) {
    const Path folder = dataFolder() / "VideoRecord" / plainFileName(userId);
    createFolder(folder);
    return folder / fmt::format("{}.mp4", Time::unixMilliseconds());
}

bool VideoProcess::lastCaptureLackedRoom() {
    return platform::host::VideoCapture::instance().lastOutcome().lackedRoom();
}

void OnFrameAvailableCallback::setOnFrameAvaliableCallback(VoidDelegate handler) {
    // Stored before the registration, so that the first frame already finds its handler.
    setOnFrameAvaliableDelegate = std::move(handler);
    // The file may be finished after the preview, and this object, have gone.
    platform::host::VideoCapture::instance().setFrameCallback(
        {bind(&OnFrameAvailableCallback::onFrameAvailable), &onRecordFinish});
}

void OnFrameAvailableCallback::onRecordFinish(bool isSuccess) {
    logRecordFinish(isSuccess);
    // The posted task looks the callback up again when it runs, so it calls the one that is set by
    // then.
    if (NativeBridgeHelper::Instance().onAndroidRecordFinish)
        MainQueue::post([isSuccess] { NativeBridgeHelper::Instance().onAndroidRecordFinish(isSuccess ? "1" : "0"); });
}

void AndroidVideoProcessCallbackHandler::onRecordFinish(bool isSuccess) const {
    logRecordFinish(isSuccess);
    // The callback is copied into the task, which therefore does not need this object to be alive
    // when it runs.
    if (onAndroidRecordFinish)
        MainQueue::post([callback = onAndroidRecordFinish, isSuccess] { callback(isSuccess); });
}

} // namespace app::com::brisolt::Video
