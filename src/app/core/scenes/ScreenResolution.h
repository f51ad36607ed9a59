// Keeps the short side of the screen at 750 units, whichever way the device is held.
#pragma once

#include "engine/render/Screen.h"

namespace app {

struct ScreenResolution {
    /// The screen at launch, in portrait.
    static inline int originalWidth = 750;
    static inline int originalHeight = 1334;

    static void init();
    /// By the scene stack's orientation.
    static bool isPortrait();

    /// The launch size in portrait, and 750 high in landscape.
    static void resetResolution(engine::ScreenOrientation orientation);
    /// 750 wide.
    static void setPortaitResolutionScale();
    /// Waits up to 5 s for the device to turn. A newer request replaces it.
    static void DelaySetResolution(engine::ScreenOrientation orientation, int width, int height);

    /// The size of the design canvas in the present orientation.
    static base::Vec2 getAdjustBaseScreenSize();
};

} // namespace app
