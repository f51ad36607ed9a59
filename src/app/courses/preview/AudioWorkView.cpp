/*
 * Drives the shared MP3 player for one recording and mirrors its state in the button, time and
 * slider. The player reports progress, end and failure through callbacks. _hasPlayer records that
 * this view started playback, and decides whether pause, stop and destruction may touch the
 * player.
 */
#include "app/courses/preview/AudioWorkView.h"

#include "app/core/pages/Alerts.h"
#include "app/core/util/UtilTools.h"
#include "app/voice/AudioManager.h"

using namespace engine;

namespace app {

void AudioWorkView::describe(Schema<AudioWorkView> schema) {
    schema.field("slider", &AudioWorkView::_slider)
        .field("time", &AudioWorkView::_time)
        .field("playImage", &AudioWorkView::_playImage)
        .handler("onAuidoPlayClick", &AudioWorkView::onAuidoPlayClick)
        .handler("onSliderPressed", &AudioWorkView::onSliderPressed)
        .handler("onSliderReleased", &AudioWorkView::onSliderReleased)
        .handler("seek", &AudioWorkView::seek);
}
REGISTER_COMPONENT(AudioWorkView);

void AudioWorkView::play(const std::string& address) {
    _hasPlayer = true;
    _address = address;
    _hasFailed = false;
    showProgress(0, 0);
    showPlaying(true);
    AudioManager& player = AudioManager::Instance();
    player.PlayMp3(address, bind(&AudioWorkView::showProgress), bind([this] { showPlaying(false); }));
    // The play button then asks for the recording again.
    player.onMp3PlayErr = bind([this] {
        _hasFailed = true;
        showPlaying(false);
        showToast("加载失败");
    });
}

void AudioWorkView::pause() {
    if (_hasPlayer)
        AudioManager::Instance().Pause();
    showPlaying(false);
}

void AudioWorkView::stop() {
    // Gives up the claim along with the stop, so a later pause or stop no longer reaches the
    // player.
    if (std::exchange(_hasPlayer, false))
        AudioManager::Instance().StopMp3();
    showProgress(0, 0);
    showPlaying(false);
}

void AudioWorkView::onDestroy() {
    if (const auto player = AudioManager::existing(); player && _hasPlayer)
        player->StopMp3();
}

void AudioWorkView::onAuidoPlayClick() {
    // After a failed load there is nothing to resume, so the recording is started afresh from its
    // stored address.
    if (_hasFailed)
        return play(_address);
    AudioManager::Instance().PlayOrPause();
    showPlaying(AudioManager::Instance().isPlaying());
}

void AudioWorkView::onSliderPressed() {
    // Must be read before pause(), which changes the answer.
    _playedWhenPressed = AudioManager::Instance().isPlaying();
    pause();
    seek();
}

void AudioWorkView::onSliderReleased() {
    // Pressing has paused the player, so the two differ only if it was playing before, and the
    // click then resumes it. A recording that was paused stays paused.
    if (_playedWhenPressed != AudioManager::Instance().isPlaying())
        onAuidoPlayClick();
}

void AudioWorkView::seek() {
    AudioManager::Instance().Seek(_slider->value());
    showProgress(_slider->value(), _slider->maxValue());
}

void AudioWorkView::showProgress(float time, float totalTime) {
    _slider->setMaxValue(totalTime);
    // Set silently, so that a progress report does not pass for a drag of the slider.
    _slider->setValueWithoutNotify(time);
    _time->setText(UtilTools::GetClipTime(time, totalTime) + " / " + UtilTools::GetClipTime(totalTime, totalTime));
}

void AudioWorkView::showPlaying(bool isPlaying) {
    _playImage->setSprite(Sprite::load(isPlaying ? "icon:pause" : "icon:play_arrow"));
}

} // namespace app
