/*
 * Measures the audio delay by playing a test sound and saves the result. `onStart` prepares the
 * sound and the engine's test, raises a low volume and connects the host's events; `OnClick`
 * starts the measurement, and `onMeasured` stores the delay, puts the volume back and closes the
 * page through `back` a second later. `_mode` links these steps: volume and headset events change
 * the page only until the test runs. The step passed as the page's argument runs only after a
 * successful measurement.
 */
#include "app/native/audio/pages/AudioDelayTestPanel.h"

#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/resources/CopyFileUtil.h"
#include "app/native/audio/AndroidCallbackHelper.h"
#include "app/native/audio/AudioProcess.h"
#include "base/Paths.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {
namespace {

using com::brisolt::Audio::AndroidCallbackHelper;
using com::brisolt::Audio::AudioProcess;

constexpr char delay_text_normal[] = "为了提高您的使用体验，使用该功能前需要进行声音校准";
constexpr char delay_text_volume[] = "音量太小，请先把媒体音量调大一些";
constexpr char delay_text_headset[] = "请先取下耳机以便校准声音,您可以在校准完成后重新连接耳机。";
constexpr char delay_text_ing[] = "正在校准,请稍等片刻...";
constexpr char delay_text_finish[] = "声音已校准";
constexpr char delay_text_no_microphone[] = "没有找到麦克风，连接后再来校准";

constexpr char TestSound[] = "audio3.mp3";
/// Shares of the highest media volume.
constexpr double LowestUsableVolume = 0.7;
// Above the limit by enough to survive rounding down to a whole step: of 7 steps, 5.6 becomes 5,
// still over the needed 4.9.
constexpr double RaisedVolume = 0.8;

} // namespace

REGISTER_COMPONENT(AudioDelayTestPanel);

void AudioDelayTestPanel::describe(Schema<AudioDelayTestPanel> schema) {
    schema.field("contentText", &AudioDelayTestPanel::_contentText)
        .field("loadingObj", &AudioDelayTestPanel::_loadingIcon)
        .field("correctObj", &AudioDelayTestPanel::_doneIcon)
        .field("buttonObj", &AudioDelayTestPanel::_buttonObj)
        .handler("OnClick", &AudioDelayTestPanel::OnClick)
        .handler("OnBackButtonClick", &AudioDelayTestPanel::OnBackButtonClick);
}

void AudioDelayTestPanel::onStart() {
    if (PlatformUtil::isAndroid()) {
        startTask(createTest());
    }
    AndroidCallbackHelper& receiver = AndroidCallbackHelper::instance();
    receiver.delayTimeCallback = bind(&AudioDelayTestPanel::onMeasured);
    _loadingIcon->setAlpha(0);
    _doneIcon->setAlpha(0);

    host.sendEvents(true);
    // Read before the volume is raised, because `onMeasured` goes back to this value.
    _curVolume = host.getCurrentVolume();
    _maxVolume = host.getMaxVolume();
    if (isTooQuiet(_curVolume)) {
        host.setStreamVolume(static_cast<int>(_maxVolume * RaisedVolume));
    }
    // Asks the host again instead of assuming that the raise worked. This call also sets the first
    // `_mode` and shows the matching text and button.
    onVolumeChange(host.getCurrentVolume());
    receiver.onVolumeChange = bind(&AudioDelayTestPanel::onVolumeChange);
    receiver.onHeadStatusCallback = bind(&AudioDelayTestPanel::onHeadsetStatus);
}

void AudioDelayTestPanel::update() {
    if (takeBackKey(*this)) {
        OnBackButtonClick();
    }
}

void AudioDelayTestPanel::onDestroy() {
    // The test holds the place of the audio engine, so it must not outlive a page that is closed from outside.
    AudioProcess::destroyDeviceAudioDelayTest();
}

void AudioDelayTestPanel::OnClick() {
    // Without a microphone the test would wait for ever.
    if (host.hasMicrophone && !host.hasMicrophone())
        return _contentText->setText(delay_text_no_microphone);
    _contentText->setText(delay_text_ing);
    _buttonObj->setActive(false);
    AudioProcess::startDeviceAudioDelayTest();
    tween(_loadingIcon).alpha(1, 0.5f);
    // A full turn at constant speed, so that the endless repeats join without a visible stop.
    _spin = tween(_loadingIcon->node()).rotation({0, 0, -360}, 0.8f).ease(Ease::Linear).loops(Tween::endless);
    _mode = Mode::Testing;
}

void AudioDelayTestPanel::OnBackButtonClick() {
    back();
}

void AudioDelayTestPanel::back() {
    host.sendEvents(false);
    // Disconnected before the test is destroyed, so that a late result does not reach a page that
    // is closing.
    AndroidCallbackHelper::instance().delayTimeCallback = {};
    AudioProcess::destroyDeviceAudioDelayTest();
    // Fetched before `ClosePanel`, so that the call at the end needs nothing of the closed page.
    // If the user leaves early the action is empty, and the waiting step does not run.
    const Action onTestFinish = _isFinish ? parameter[0].as<Action>() : Action();
    PanelManager::Instance().ClosePanel(UIName::AudioDelayTestPanel);
    onTestFinish();
}

// The engine is given a file in the data folder, so the packaged sound is copied there first;
// later visits find it in place.
Task AudioDelayTestPanel::createTest() {
    const Path sound = dataFolder() / TestSound;
    if (!fileExists(sound)) {
        const std::string packaged = packagedFile(TestSound);
        co_await Utils::CopyFileUtil::copyFile(packaged, sound);
    }
    AudioProcess::createDeviceAudioDelayTest(sound);
    // The button can be pressed while the copy is still under way. That start came before the test
    // was created, so it is repeated here.
    if (_mode == Mode::Testing) {
        AudioProcess::startDeviceAudioDelayTest();
    }
}

// With a highest volume of 15 the limit is 10.5: 10 is too quiet, 11 will do. If both volumes are
// 0, the answer is false.
bool AudioDelayTestPanel::isTooQuiet(int volume) const {
    return _maxVolume * LowestUsableVolume > volume;
}

void AudioDelayTestPanel::onVolumeChange(int volume) {
    if (_mode != Mode::Testing) {
        _mode = isTooQuiet(volume) ? Mode::TooQuiet : Mode::Ready;
        showInstruction();
    }
}

// 1 takes the button away while a headset is connected, and 0 brings back whatever `_mode` calls
// for. Other values change nothing.
void AudioDelayTestPanel::onHeadsetStatus(int status) {
    if (_mode == Mode::Testing) {
        return;
    }
    if (status == 1) {
        _contentText->setText(delay_text_headset);
        _buttonObj->setActive(false);
    } else if (status == 0) {
        showInstruction();
    }
}

// The button shows only in `Ready`, which keeps `OnClick` out of reach while the volume is too
// low.
void AudioDelayTestPanel::showInstruction() {
    _contentText->setText(_mode == Mode::Ready ? delay_text_normal : delay_text_volume);
    _buttonObj->setActive(_mode == Mode::Ready);
}

void AudioDelayTestPanel::onMeasured(float, float delay) {
    ApplicationData::Instance().saveAudioDelayTime(delay);
    AudioProcess::destroyDeviceAudioDelayTest();
    _contentText->setText(delay_text_finish);
    // Ends a fade-in that may still run from `OnClick` and would work against the fade-out. The
    // spin never ends by itself, so it is killed once the icon has gone.
    killTweens(*_loadingIcon);
    tween(_loadingIcon).alpha(0, 0.3f).onComplete(bind([this] { _spin.kill(); }));
    tween(_doneIcon).alpha(1, 0.8f);
    _isFinish = true;
    // `_mode` is still `Testing`, so the volume event that this may cause is ignored and the final
    // text stays.
    host.setStreamVolume(_curVolume);
    callAfter(1, &AudioDelayTestPanel::back);
}

} // namespace app
