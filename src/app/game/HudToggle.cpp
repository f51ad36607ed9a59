/*
 * Shows one on/off state through the knob's label, the knob's place and the track's colour, set at
 * once or tweened.
 */
#include "app/game/HudToggle.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

namespace app {

using namespace engine;

void HudToggle::show(bool on, bool atOnce) const {
    // An unset button, or one without a knob at child 1, is left untouched.
    if (!_button || _button->childCount() < 2)
        return;
    constexpr float knobX = 20, seconds = 0.25f;
    const Color track = on ? Color::white() : Color{180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1};
    Node& knob = _button->child(1);
    if (Ref<Text> label = knob.componentInChildren<Text>())
        label->setText(on ? "开" : "关");
    Image* image = _button->findComponent<Image>();
    // A slide still under way would otherwise keep pulling the knob towards the previous side.
    killTweens(knob);
    if (atOnce) {
        knob.setAnchoredX(on ? -knobX : knobX);
        if (image)
            image->setColor(track);
        return;
    }
    tween(knob).anchoredX(on ? -knobX : knobX, seconds);
    if (image)
        tween(*image).color(track, seconds);
}

} // namespace app
