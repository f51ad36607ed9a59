// An on/off switch of the ball game's HUD: a track whose child 1 is the knob that carries "开" or "关". On, the knob
// stands left and the track is white; off, it stands right and the track is grey.
#pragma once

#include "engine/scene/Node.h"

namespace app {

class HudToggle {
public:
    HudToggle() = default;
    explicit HudToggle(engine::Ref<engine::Node> button) : _button(std::move(button)) {}

    /// Moves the knob over in a quarter of a second; `at once` for the first look.
    void show(bool on, bool atOnce = false) const;

private:
    engine::Ref<engine::Node> _button;
};

} // namespace app
