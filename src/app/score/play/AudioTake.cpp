#include "app/score/play/AudioTake.h"

#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/util/TimeUtil.h"
#include "app/core/util/UtilTools.h"
#include "app/native/audio/AudioRecorder.h"
#include "app/net/UserHelper.h"
#include "base/Files.h"

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioRecorder;

namespace {

Path takesFolder() {
    return UtilTools::appDataPath("/AudioRecord");
}

/// Without an extension, in a folder that exists.
std::string newTakePath() {
    const Path userFolder = takesFolder() / plainFileName(UserHelper::Instance().UID());
    createFolder(userFolder);
    return userFolder / std::to_string(UtilX::TimeUtil::currentMillisecond());
}

} // namespace

void AudioTake::removeLeftWavs() {
    // Before any run, no recording is open or being encoded: each WAV is one whose MP3 is whole or will never be, and
    // no page is left that would use it.
    for (const Path& file : listFiles(takesFolder(), Depth::Recursive)) {
        if (file.extension() == ".wav")
            removePath(file);
    }
}

AudioTake::~AudioTake() {
    discard();
    AudioRecorder::free();
}

void AudioTake::record() {
    if (_isOpen)
        return AudioRecorder::resumeRecord();
    AudioRecorder::create();
    _path = newTakePath();
    _mp3FilePath.clear();
    AudioRecorder::startRecord(wavFilePath());
    _isOpen = true;
}

void AudioTake::pause() {
    if (_isOpen)
        AudioRecorder::pauseRecord();
}

void AudioTake::finish() {
    AudioRecorder::setFailureCallback(bind([](int error) {
        if (Saved(error).lackedRoom())
            showNoRoomToast();
    }));
    AudioRecorder::stopRecord();
    _isOpen = false;
    if (!fileExists(wavFilePath()))
        return;
    AudioRecorder::setSuccessCallback(bind([this, path = _path] { Mp3EncodeSuccess(path); }));
    AudioRecorder::encodeToMp3(wavFilePath(), _path + ".mp3");
}

void AudioTake::discard() {
    if (std::exchange(_isOpen, false)) {
        AudioRecorder::setFailureCallback({});
        AudioRecorder::stopRecord();
        removePath(wavFilePath());
    }
    _path.clear();
    _mp3FilePath.clear();
}

void AudioTake::Mp3EncodeSuccess(const std::string& path) {
    logError("Mp3EncodeSuccess {}.mp3", path);
    removePath(path + ".wav");
    // By now the next run may have begun, whose recording this is not.
    if (path != _path)
        return;
    _mp3FilePath = path + ".mp3";
    EventManager::Instance().Send(encodedEvent);
}

} // namespace app
