// The phone's screen as the app sees it, and how it lies in the window. Its origin is the bottom-left corner.
#pragma once

#include "base/Math.h"

namespace engine {

using namespace base;

/// `AutoRotation` is limited to the two landscapes.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {width(), height()}; }
    static Rect rect() { return {{0, 0}, size()}; }
    static bool isLandscape() { return width() > height(); }

    /// How the device is held; never `AutoRotation`.
    static ScreenOrientation orientation();
    /// The device follows at once, and the sides swap if they must.
    static void setOrientation(ScreenOrientation orientation);
    /// Changes the size that the app sees. Drawing stays at the window's own pixel size.
    static void setResolution(int width, int height);
    /// Whether the display is kept from sleeping; the window follows it.
    static bool keepsAwake();
    static void setKeepsAwake(bool awake);
    /// The height, in screen units, that the device's soft keyboard covers while a text field has the focus: 0 on the
    /// desktop, whose keyboard covers nothing. A host or a tool that stands in for a phone sets it.
    static float softKeyboardHeight();
    static void setSoftKeyboardHeight(float height);
    /// Back to portrait, 750 x 1334, with no soft keyboard.
    static void reset();

    /// The largest centred part of a window that has the screen's shape, in whole pixels.
    static Rect viewport(Vec2 windowSize);
    /// Window points count from the top-left corner.
    static Vec2 fromWindow(Vec2 windowPoint, Vec2 windowSize);
    static Vec2 toWindow(Vec2 screenPoint, Vec2 windowSize);
};

} // namespace engine
