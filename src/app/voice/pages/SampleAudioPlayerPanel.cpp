/*
 * Plays the recording named in the panel's argument and shows its progress. onStart() reads the
 * argument and either starts playback or closes the panel. The two callbacks handed to the player
 * then move the slider, the time text and the sprite. _hasEnded, set at the end of a clip and
 * cleared by play(), decides whether a tap toggles the player or starts the clip afresh.
 */
#include "app/voice/pages/SampleAudioPlayerPanel.h"

#include "app/core/pages/PanelManager.h"
#include "app/core/util/UtilTools.h"
#include "app/voice/AudioManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(SampleAudioPlayerPanel);

void SampleAudioPlayerPanel::describe(Schema<SampleAudioPlayerPanel> schema) {
    using Page = SampleAudioPlayerPanel;
    schema.field("playSprite", &Page::_playSprite)
        .field("pauseSprite", &Page::_pauseSprite)
        .field("playImage", &Page::_playImage)
        .field("slider", &Page::_slider)
        .field("title", &Page::_title)
        .field("level", &Page::_level)
        .field("duration", &Page::_duration)
        .handler("playOrPause", &Page::playOrPause)
        .handler("close", &Page::close);
}

void SampleAudioPlayerPanel::onDestroy() {
    // With an empty path onStart() closed the panel instead of playing, so there is no sound of
    // its own to stop.
    if (const auto player = AudioManager::existing(); player && !_path.empty()) {
        player->StopMp3();
    }
}

void SampleAudioPlayerPanel::OnAudioProgressCallback(float curtime, float totalTime) {
    _slider->setMaxValue(totalTime);
    _slider->setValue(curtime);
    _duration->setText(UtilTools::GetClipTime(curtime, totalTime) + "/" + UtilTools::GetClipTime(totalTime, totalTime));
}

void SampleAudioPlayerPanel::OnAudioPlayEndCallback() {
    // The slider's maximum still holds the total from the last progress call, so the display goes
    // back to zero without losing the clip's length.
    OnAudioProgressCallback(0, _slider->maxValue());
    _playImage->setSprite(_playSprite);
    _hasEnded = true;
}

void SampleAudioPlayerPanel::onStart() {
    const StringMap sample = UtilTools::jsonObjectToDict(parameter[0].asJson());
    _path = sample.get("path");
    _title->setText(sample.get("title", _title->text()));
    _level->setText(sample.get("level", _level->text()));
    if (_path.empty()) {
        close();
    } else {
        play();
    }
}

void SampleAudioPlayerPanel::play() {
    _hasEnded = false;
    _playImage->setSprite(_pauseSprite);
    AudioManager::Instance().PlayMp3(_path, bind(&SampleAudioPlayerPanel::OnAudioProgressCallback),
                                     bind(&SampleAudioPlayerPanel::OnAudioPlayEndCallback));
}

void SampleAudioPlayerPanel::playOrPause() {
    constexpr double SecondsBetweenTaps = 1;
    // A tap within a second of the last accepted one is dropped and does not lengthen the wait:
    // after a tap at 10.0, one at 10.6 is ignored and one at 11.0 counts.
    if (!Time::reached(_nextPlayTap)) {
        return;
    }
    _nextPlayTap = Time::now() + SecondsBetweenTaps;
    // The player reports only a clip's first end, so a replay is a new play.
    if (_hasEnded) {
        play();
        return;
    }
    AudioManager& player = AudioManager::Instance();
    // The sprite is chosen before the toggle, while isPlaying() still tells the old state: a
    // playing clip is about to pause, so it gets the play sprite.
    _playImage->setSprite(player.isPlaying() ? _playSprite : _pauseSprite);
    player.PlayOrPause();
}

void SampleAudioPlayerPanel::close() {
    PanelManager::Instance().ClosePanel(UIName::SampleAudioPlayerPanel);
}

} // namespace app
