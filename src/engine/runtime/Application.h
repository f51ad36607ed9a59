// The frame, and the loop that runs frames in a window. A driver or a test steps frames itself.
#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace engine::Application {

/// One whole frame but for drawing it.
void step(double seconds);

/// Opens the window and the sound devices, and returns when the window is closed or `quit` was called. The desktop
/// shows `icon`, when there is one, for the window.
void runInWindow(const std::string& title, const Picture& icon = {});

void setTargetFrameRate(int framesPerSecond);
void quit();

/// Runs the destroy hooks, drops the calls in flight and saves the settings.
void shutDown();

} // namespace engine::Application
