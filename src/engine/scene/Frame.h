// The steps of a frame that concern the scenes. The frame loop puts input, tweens, layout and drawing between them.
#pragma once

#include "engine/core/Signal.h"

namespace engine::Frame {

/// Advances the clocks, activates loaded scenes, empties the main-thread queue and runs pending start hooks.
void begin(double seconds);
/// Tasks on the fixed clock, update hooks, then timers, then timed tasks.
void update();
/// Late update hooks, then the steps added below.
void lateUpdate();
/// Adds work that runs in every frame after the late updates and before layout and drawing, such as solving the
/// joints of the world's chains after their owners have moved the targets.
void addLateStep(void (*step)());
/// Tasks that wait for the end of the frame, unloads, and the freeing of what was destroyed.
void end();

void setPaused(bool paused);
/// The window has gained or lost the keyboard's focus.
Signal<bool>& onFocusChanged();
/// Destroys every node, with its hooks, and drops all that is scheduled.
void shutDown();

} // namespace engine::Frame
