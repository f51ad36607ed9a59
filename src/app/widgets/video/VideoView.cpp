/*
 * Ties a video player to its buttons, slider and bars. Commands go straight to the player; its
 * state comes back by polling in update(), and through OnMediaEvent() for the first frame, the end
 * and errors. InitPanel() has to run before InitListener(), as it settles which player the
 * listeners attach to. `_address` and `_hasFailed` carry a failed video over to the next Play(),
 * which opens it again. Each change of direction goes through present(), which also remembers it.
 */
#include "app/widgets/video/VideoView.h"

#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/ScreenResolution.h"
#include "app/core/util/TimeUtil.h"
#include "app/core/util/UtilTools.h"
#include "app/voice/AudioManager.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Config.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {
namespace {

constexpr const char* loadFailedText = "视频加载失败";

/// Until the video's length is known, as before it has loaded or when it cannot load, no time is shown: "00:00"
/// would claim a video with nothing in it.
std::string clockText(float milliseconds, float lengthMilliseconds) {
    if (lengthMilliseconds <= 0)
        return UtilTools::GetClipTime(milliseconds / 1000, lengthMilliseconds / 1000);
    return UtilX::TimeUtil::secToMmSs(static_cast<int>(milliseconds / 1000));
}

} // namespace

void VideoView::describe(Schema<VideoView> schema) {
    schema.field("mediaPlayer", &VideoView::mediaPlayer)
        .field("displayBackground", &VideoView::_displayBackground)
        .field("videoView", &VideoView::_display)
        .field("topBar", &VideoView::_topBar)
        .field("bottomBar", &VideoView::_bottomBar)
        .field("playIcon", &VideoView::_playIcon)
        .field("stopIcon", &VideoView::_stopIcon)
        .field("fullScreenButton", &VideoView::_fullScreenButton)
        .field("replayButton", &VideoView::_replayButton)
        .field("spinner", &VideoView::_spinner)
        .field("slider", &VideoView::_slider)
        .field("bufferBar", &VideoView::_bufferBar)
        .field("timeLabel", &VideoView::_timeLabel)
        .handler("playVideo", &VideoView::playVideo)
        .handler("Play", &VideoView::Play)
        .handler("OnDisPlayClick", &VideoView::OnDisPlayClick)
        .handler("OnBackBtnClick", &VideoView::OnBackBtnClick)
        .handler("OnShareClick", &VideoView::OnShareClick);
}

void VideoView::InitPanel() {
    if (const Ref<VideoPlayer> shared = parameter[0].asRef<VideoPlayer>())
        mediaPlayer = shared;
    _display->player = mediaPlayer;
    // A shared player may have been opened elsewhere, so a later retry needs its address from
    // here.
    _address = mediaPlayer->address();
    ResetRotation();
}

void VideoView::InitListener() {
    mediaPlayer->onEvent.add(bind(&VideoView::OnMediaEvent));
    _slider->onPressed.add(bind(&VideoView::onSliderPressed));
    _slider->onValueChanged.add(bind(&VideoView::onSliderMoved));
    _slider->onReleased.add(bind(&VideoView::onSliderReleased));
    const float turnInterval = _displayBackground ? 1 : 0;
    ClickListener::Get(_fullScreenButton, turnInterval).onClick = bind(&VideoView::onFullScreenClick);
}

void VideoView::InitAudio() {
    open(config().keys.get("demoVideo", config().host("api") + "/files/media/sample-huanlesong-guitar.mp4"), true);
}

void VideoView::open(std::string address, bool autoPlay) {
    // Copied before `address` is moved into the player. The flag is cleared before the attempt,
    // because fail() may set it again at once.
    _address = address;
    _hasFailed = false;
    if (!mediaPlayer->open(std::move(address), autoPlay))
        fail();
}

void VideoView::Play() {
    // A failed video has to be opened anew; seeking or playing applies only to one that is loaded.
    if (_hasFailed)
        return open(_address, true);
    if (mediaPlayer->progress() >= 1)
        mediaPlayer->seek(0);
    mediaPlayer->play();
}

bool VideoView::playVideo() {
    if (isPlaying())
        Stop();
    else
        Play();
    return isPlaying();
}

void VideoView::OnShareClick() {
    AudioManager::Instance().PlayOpenSound();
    Stop();
}

void VideoView::OnBackBtnClick() {
    // Taken out of the arguments before the page is popped, so that the call afterwards does not
    // depend on this view.
    const Action afterwards = parameter[2].as<Action>();
    PanelManager::Instance().PopPanelInMap(UIName::PlayVideoPanel, false);
    afterwards();
}

void VideoView::OnMediaEvent(VideoEvent event) {
    if (event == VideoEvent::FirstFrameReady)
        SetVideo();
    else if (event == VideoEvent::FinishedPlaying)
        finish();
    else if (event == VideoEvent::Error)
        fail();
}

// Like the feed's own player, the page then offers its play button again, in the middle and in the bars, and a tap
// tries again.
void VideoView::fail() {
    _hasFailed = true;
    showToast(loadFailedText);
    if (!_showsBars)
        slideBars(true, 0.5f);
}

void VideoView::finish() {
    // The bars come back at the end, or a full-screen video would leave only its replay button in sight.
    if (!_showsBars)
        slideBars(true, 0.5f);
    onPlayFinish();
}

void VideoView::onApplicationPause(bool paused) {
    if (paused && isPlaying())
        Pause();
}

void VideoView::update() {
    // A shared player can go with its owner while the view is still open.
    if (!mediaPlayer)
        return;
    _playIcon->setActive(!isPlaying());
    _stopIcon->setActive(isPlaying());
    // While the player has an address, it is noted each frame and the failure forgotten, so a
    // video opened by another user of a shared player ends the retry state. An empty address
    // leaves both alone, which keeps the replay button in sight after a failure.
    if (!mediaPlayer->address().empty()) {
        _address = mediaPlayer->address();
        _hasFailed = false;
    }
    _replayButton->setActive(mediaPlayer->isFinished() || _hasFailed);
    _spinner->setActive(!mediaPlayer->address().empty() && mediaPlayer->bufferingProgress() < 1);
    _bufferBar->setFillAmount(mediaPlayer->bufferingProgress());
    // While the user holds the handle, the player's progress must not pull it away. Setting it
    // without notice keeps onSliderMoved() from seeking every frame to where the video already is.
    if (!_slider->isHeld())
        _slider->setValueWithoutNotify(mediaPlayer->progress());
    UpdateTime();
}

void VideoView::UpdateTime() {
    const float length = mediaPlayer->durationMs();
    _timeLabel->setText(clockText(mediaPlayer->currentMs(), length) + "/" + clockText(length, length));
}

void VideoView::onSliderPressed() {
    // Read before Pause(), after which the answer would be lost.
    _wasPlayingAtPress = isPlaying();
    Pause();
}

void VideoView::onSliderMoved(float value) {
    // The slider's value is a share of the length: 0.25 of a video of 200000 ms seeks to 50000 ms.
    mediaPlayer->seek(mediaPlayer->durationMs() * value);
}

void VideoView::onSliderReleased() {
    if (playsAfterSeeking())
        mediaPlayer->play();
}

void VideoView::ResetRotation() {
    present(ScreenResolution::isPortrait());
}

void VideoView::present(bool upright) {
    // Kept even without a node to turn, since onRectChanged() and onFullScreenClick() start from
    // it.
    _isUpright = upright;
    if (!_displayBackground)
        return;
    const Vec2 size = node().size();
    // The picture turns only when the wanted direction differs from the screen's. On an upright
    // screen of 1080 by 1920, a video on its side gets the size 1920 by 1080 and a turn of -90
    // degrees, and so covers the same area.
    const bool isTurned = upright != ScreenResolution::isPortrait();
    const float turn = upright ? 90 : -90;
    _displayBackground->setLocalEulerAngles({0, 0, isTurned ? turn : 0});
    _displayBackground->setSize(isTurned ? Vec2(size.y, size.x) : size);
}

void VideoView::OnDisPlayClick() {
    slideBars(!_showsBars, 0.5f);
}

void VideoView::showBarsBriefly() {
    // Puts the bars in sight at once, then slides them out over a second. `_showsBars` is false
    // from the start of that slide, so a tap during it brings them back.
    _topBar->setAnchoredY(0);
    _bottomBar->setAnchoredY(0);
    slideBars(false, 1);
}

void VideoView::slideBars(bool shown, float seconds) {
    _showsBars = shown;
    // Earlier slides are stopped first, or two tweens would pull one bar to different places.
    killTweens(*_topBar);
    killTweens(*_bottomBar);
    // Each bar leaves by its own height: bars 120 high rest at 120 and -120 when hidden.
    tween(_topBar).anchoredY(shown ? 0 : _topBar->size().y, seconds);
    tween(_bottomBar).anchoredY(shown ? 0 : -_bottomBar->size().y, seconds);
}

} // namespace app
