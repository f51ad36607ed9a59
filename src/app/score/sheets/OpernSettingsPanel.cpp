/*
 * Slides a settings sheet in, keeps the on or off state of its switches, and passes each change
 * made by the user to the callback. A click goes through flip, which changes state and looks
 * together, while the speed lives in the slider itself. SetSwitchOn lets the opener set up the
 * controls through the same helpers without a report.
 */
#include "app/score/sheets/OpernSettingsPanel.h"

#include "app/core/pages/PanelManager.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {
namespace {

constexpr float slideSeconds = 0.25f;
constexpr float hiddenY = -846;
// The dot rests this far to either side of its centre, so a flip moves it 30.
constexpr float knobTravel = 15;

} // namespace

REGISTER_COMPONENT(OpernSettingsPanel);

void OpernSettingsPanel::describe(Schema<OpernSettingsPanel> schema) {
    schema.field("containerPanel", &OpernSettingsPanel::_containerPanel)
        .field("controls", &OpernSettingsPanel::_controls)
        .field("speedSlider", &OpernSettingsPanel::_speedSlider)
        .field("speedText", &OpernSettingsPanel::_speedText)
        .handler("OnSwitchClick", &OpernSettingsPanel::OnSwitchClick)
        .handler("onSpeedChanged", &OpernSettingsPanel::onSpeedChanged)
        .handler("close", &OpernSettingsPanel::close);
}

void OpernSettingsPanel::onStart() {
    tween(_containerPanel).anchoredY(0, slideSeconds).ease(Ease::OutBack);
    // Makes the label match the slider's starting value, before any change event.
    showSpeed();
}

void OpernSettingsPanel::update() {
    if (takeBackKey(*this))
        close();
}

void OpernSettingsPanel::close() {
    // Stops an entrance still under way, which would pull the sheet towards 0 against this tween.
    // The page is closed only when the slide has ended, so that the slide can be seen.
    killTweens(*_containerPanel);
    tween(_containerPanel).anchoredY(hiddenY, slideSeconds).ease(Ease::OutBack).onComplete(bind([this] {
        PanelManager::Instance().closePage(node());
    }));
}

void OpernSettingsPanel::SetSwitchOn(int type, bool /*isOn*/, int progress) {
    if (type == speedType) {
        // No change event means no callback, so the label has to be refreshed by hand.
        _speedSlider->setValueWithoutNotify(static_cast<float>(progress));
        showSpeed();
    } else if (type >= 0 && type <= notationType) {
        // Two calls for the same type cancel out. Types outside the known range are ignored before
        // they can reach the checked array access in flip.
        flip(type);
    }
}

void OpernSettingsPanel::OnSwitchClick(int type) {
    callback(type, flip(type), 0);
}

void OpernSettingsPanel::onSpeedChanged(float value) {
    logInfo("type: {}, progress: {}", speedType, value);
    showSpeed();
    // The cast drops the fraction, so 82.7 is reported as 82, the same number that the label
    // shows. The false only fills the switch argument.
    callback(speedType, false, static_cast<int>(value));
}

void OpernSettingsPanel::showSpeed() {
    _speedText->setText(toText(static_cast<int>(_speedSlider->value())));
}

bool OpernSettingsPanel::flip(int type) {
    // All states begin as false, so the first flip of a control turns it on.
    const bool isOn = _isOn.at(type) = !_isOn.at(type);
    Node& control = *_controls.at(type);
    if (type == notationType) {
        // Exactly one of the two labels is active after a flip.
        control.at("0/0").setActive(!isOn);
        control.at("1/1").setActive(isOn);
    } else {
        control.require<Image>().setSprite(
            Sprite::load(isOn ? "UI/Textures/Setting/switch_on_bg" : "UI/Textures/Setting/switch_off_bg"));
        tween(control.at("dot")).anchoredX(isOn ? knobTravel : -knobTravel, slideSeconds);
    }
    logInfo("type: {}, isOn: {}", type, isOn ? "True" : "False");
    return isOn;
}

} // namespace app
