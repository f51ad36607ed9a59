/*
 * Keeps one recording per graded run, from the camera if it is on and otherwise from the
 * microphone, and joins it with the upload credentials that the result post returns. finish opens
 * the result panel first and the preview above it. The credentials and the encoded sound file
 * arrive later and in no fixed order, so each has its own handler that looks for a preview on
 * screen. Credentials that come while none is shown start the upload of the sound file directly.
 */
#include "app/score/play/RecordedRun.h"

#include "app/core/EventManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "base/Files.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

namespace {

bool isShown(const Ref<Node>& node) {
    return node && node->activeSelf();
}

} // namespace

RecordedRun::RecordedRun(Node& screen, VideoTake& video) : _screen(screen), _video(video) {
    EventManager::Instance().Register(AudioTake::encodedEvent, bind(&RecordedRun::onAudioEncodeSuccess));
}

void RecordedRun::setEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled)
        return;
    _video->turnOff();
    _audio.discard();
}

void RecordedRun::toggleCamera() {
    if (_video->isOn())
        return _video->turnOff();
    // As on the way in from the score's page: without a camera the run goes on to record its sound.
    if (!NativeBridgeHelper::requestCameraPermission() || !NativeBridgeHelper::hasCamera())
        return;
    // The sound recorded so far is dropped only after the permission and camera checks have
    // passed, so a refused camera costs nothing.
    _audio.discard();
    _video->turnOn();
}

void RecordedRun::record() {
    if (_video->isOn())
        _video->record();
    else if (_enabled)
        _audio.record();
}

void RecordedRun::pause() {
    _video->pause();
    _audio.pause();
}

// The panel is instantiated once and reused, so values from an earlier run remain until they are
// overwritten. Becoming the last sibling puts the panel opened latest on top.
template <class Panel>
Panel& RecordedRun::open(Ref<Node>& node) {
    if (!node)
        node = Templates::instantiate(Panel::templatePath, _screen);
    node->setActive(true);
    node->setAsLastSibling();
    return node->require<Panel>();
}

void RecordedRun::finish(const StringMap& params, const GameScore& gameScore, Action playAgain) {
    // The old credentials are cleared and the post marked as pending before a panel opens, because
    // openPreview copies all three values into the preview.
    _qiniuKey.clear();
    _qiniuToken.clear();
    _isRunPosting = true;
    GameResultView& result = open<GameResultView>(_resultPanel);
    // The run's number is captured with the callback so that a late answer can be recognised. If
    // run 1 is answered after run 2 has finished, onCredentials compares 1 with 2 and ignores it.
    result.onQiniuTokenCallback = bind([this, run = ++_finishedRuns](const std::string& key, const std::string& token) {
        onCredentials(run, key, token);
    });
    result.showPanel(params, gameScore, std::move(playAgain),
                     _video->isOpen() ? GameResultView::videoFile : GameResultView::soundFile,
                     GameResultView::tablatureScore);

    // The take is finished only now, after isOpen has told the result panel which kind of file to
    // expect. If neither take is open, the result panel stands alone.
    if (_video->isOpen()) {
        const std::string film = _video->finish();
        RecordingPreview& preview = openPreview(params);
        preview.onAndoirdVideoProcessFinsh = _video->bind(&VideoTake::turnOff);
        preview.showVideoPreviewPanel(film);
    } else if (_audio.isOpen()) {
        _audio.finish();
        openPreview(params);
    }
}

RecordingPreview& RecordedRun::openPreview(const StringMap& params) {
    RecordingPreview& preview = open<RecordingPreview>(_previewPanel);
    preview.score_id = params.get("score_id");
    preview.score_name = params.get("score_name");
    preview.score_cover = params.get("score_cover");
    preview.VideoQiniuKey = _qiniuKey;
    preview.VideoQiniuToken = _qiniuToken;
    preview.awaitsRunPost = _isRunPosting;
    return preview;
}

RecordingPreview* RecordedRun::shownPreview() const {
    return isShown(_previewPanel) ? _previewPanel->findComponent<RecordingPreview>() : nullptr;
}

bool RecordedRun::showsPanel() const {
    return isShown(_resultPanel) || isShown(_previewPanel);
}

void RecordedRun::onCredentials(int run, const std::string& key, const std::string& token) {
    if (run != _finishedRuns)
        return;
    _qiniuKey = key;
    _qiniuToken = token;
    _isRunPosting = false;
    if (RecordingPreview* preview = shownPreview())
        return preview->runPostAnswered(key, token);
    UpLoadRecordFile();
}

void RecordedRun::UpLoadRecordFile() const {
    if (!_qiniuKey.empty() && !_qiniuToken.empty() && fileExists(_audio.mp3FilePath()))
        NativeBridgeHelper::UploadVideo(_audio.mp3FilePath(), _qiniuKey, _qiniuToken);
}

// A sound preview is opened before its file is ready, and this gives it the path once encoding is
// done. With no preview on screen the event has no effect.
void RecordedRun::onAudioEncodeSuccess() {
    if (RecordingPreview* preview = shownPreview())
        preview->showAudioPreviewPanel(_audio.mp3FilePath());
}

} // namespace app
