/*
 * Times a press in update and calls onPress once it has lasted longer than pressDurationTime.
 * Clicks are counted as they come and settled in update too, where a lone one calls onClick.
 */
#include "app/widgets/clicks/ClickListener2.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ClickListener2);

void ClickListener2::onPointerDown(const PointerEvent& event) {
    TapTarget::onPointerDown(event);
    _heldSeconds = 0;
    _isLongPress = false;
}

void ClickListener2::onPointerUp(const PointerEvent& event) {
    TapTarget::onPointerUp(event);
    // The long-press flag is left standing for onPointerClick, which clears it and swallows that
    // click.
    _heldSeconds.reset();
}

void ClickListener2::onPointerExit(const PointerEvent&) {
    _heldSeconds.reset();
    _isLongPress = false;
}

// A node that is hidden under the finger never hears of the release, and would go on timing the press once shown.
void ClickListener2::onDisable() {
    TapTarget::onDisable();
    _heldSeconds.reset();
    _isLongPress = false;
}

void ClickListener2::onPointerClick(const PointerEvent&) {
    if (!std::exchange(_isLongPress, false))
        ++_waitingClicks;
}

void ClickListener2::update() {
    if (_heldSeconds) {
        // Leaves before the waiting clicks are looked at, which holds them back until the press
        // ends.
        if (responseOnceByPress && _isLongPress)
            return;
        *_heldSeconds += Time::delta();
        if (*_heldSeconds > pressDurationTime && !std::exchange(_isLongPress, true))
            onPress();
    }

    if (_waitingClicks == 0)
        return;
    _waitedSeconds += Time::delta();
    if (_waitedSeconds >= doubleClickIntervalTime) {
        _waitedSeconds = 0;
        // Two clicks within the wait give a count of 2, so neither is reported.
        if (std::exchange(_waitingClicks, 0) == 1)
            onClick();
    }
}

} // namespace app
