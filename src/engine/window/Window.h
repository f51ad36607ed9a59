// The phone-shaped window on the desktop: it fits the display, turns with the screen and feeds the input.
#pragma once

#include "engine/render/Picture.h"
#include "engine/window/GlSurface.h"

#include <optional>

namespace engine {

class Window {
public:
    /// What happened while events were read.
    struct News {
        bool hadInput = false;
        bool needsRedraw = false;
        bool closeRequested = false;
        std::optional<bool> focus; ///< Gained or lost.
    };

    explicit Window(const std::string& title);
    ~Window();

    /// Feeds `Input` with all that is waiting, after waiting up to `seconds` for a first event.
    News readEvents(double seconds = 0);
    /// Follows the app: turns when the screen has turned, and puts the input method at the caret.
    void followScreen();
    void keepDisplayAwake(bool awake);

    bool isMinimized() const;
    PixelSize pixelSize() const;
    /// Shows what was drawn.
    void present();

private:
    Vec2 size() const;
    void takeScreenShape(float scale);
    void followCaret();

    GlSurface _surface;
    Vec2 _screenSize{0};
    std::optional<Rect> _caret;
};

} // namespace engine
