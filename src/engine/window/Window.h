// The phone-shaped window on the desktop: it fits the display, turns with the screen and feeds the input.
#pragma once

#include "engine/input/Input.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Picture.h"
#include "engine/window/GlSurface.h"
#include "engine/window/Presentation.h"

#include <memory>
#include <optional>

struct SDL_Cursor;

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

    /// `scale` is window points a screen unit, as `scale()` gave it last time; the display may hold less.
    explicit Window(const std::string& title, float scale = 1);
    ~Window();

    /// Feeds `Input` with all that is waiting, after waiting up to `seconds` for a first event.
    News readEvents(double seconds = 0);
    /// Follows the app: turns when the screen has turned, and puts the input method at the caret.
    void followScreen();
    void keepDisplayAwake(bool awake);
    /// What the desktop shows for the window, in its task bar and its switcher.
    void setIcon(const Picture& icon);

    bool isMinimized() const;
    PixelSize pixelSize() const;
    /// As the user has sized it.
    float scale() const;
    /// Kept where the window shows parts of its back buffer by copying them. It swaps all the same while the driver may
    /// not know its size, and then asks for a redraw, since a swap leaves the back buffer undefined.
    BackBuffer backBuffer() const { return _copier ? BackBuffer::Kept : BackBuffer::Undefined; }
    /// Shows what was drawn in `parts`, in pixels from the bottom-left corner; without a kept back buffer, all of it.
    void present(std::span<const Rect> parts);

private:
    class PartCopier;

    Vec2 size() const;
    /// Maximised or full screen.
    bool isSizedByUser() const;
    void takeScreenShape(float scale);
    void followCaret();
    void followPointerShape();

    GlSurface _surface;
    Vec2 _screenSize{0};
    /// The scale last asked for, which the display may not hold, and the size that it gave; until the user resizes
    /// the window, that scale is theirs.
    float _wantedScale = 1;
    Vec2 _shapedSize{-1};
    /// The screen turned while the window was maximised or full screen.
    bool _shapeOwed = false;
    std::optional<Rect> _caret;
    PointerShape _pointerShape = PointerShape::Arrow;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _textCursor{nullptr, nullptr};
    std::unique_ptr<PartCopier> _copier;
    Presentation _presentation;
    bool _redrawAfterSwap = false;
};

} // namespace engine
