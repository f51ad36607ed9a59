#include "engine/window/Window.h"

#include "engine/core/Timers.h"
#include "engine/render/Screen.h"
#include "engine/window/WindowInput.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xproto.h>
#include <X11/extensions/shmproto.h>
#include <epoxy/glx.h>

#include <utility>

namespace engine {

namespace {

/// Leaves room for the title bar and a margin.
constexpr float largestShareOfDisplay = 0.9f;
constexpr int smallestSide = 200;

std::string readClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void writeClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

/// Set when the X server refused to put a picture into a window, as the copy of a part can be while the window is
/// being resized: the driver learns the new size only from a swap.
bool putRefused = false;
int sharedMemoryOpcode = -1;
XErrorHandler otherErrorHandler = nullptr;

int noticeRefusedPut(Display* display, XErrorEvent* error) {
    const bool isPut = error->request_code == X_PutImage ||
                       (error->request_code == sharedMemoryOpcode && error->minor_code == X_ShmPutImage);
    if (isPut) {
        putRefused = true;
        return 0;
    }
    return otherErrorHandler ? otherErrorHandler(display, error) : 0;
}

} // namespace

/// Copies a part of the back buffer to the screen, which leaves the back buffer as it was. Software rendering spends
/// its time on every pixel that it shows, and a carousel that slides changes only a strip of the window.
class Window::PartCopier {
public:
    /// Only for a GLX context whose driver can copy parts.
    static std::unique_ptr<PartCopier> find(SDL_Window* window) {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11 ||
            !epoxy_has_glx(system.info.x11.display))
            return {};
        Display* const display = system.info.x11.display;
        const GLXContext context = glXGetCurrentContext();
        int screen = 0;
        if (!context || glXGetCurrentDrawable() != system.info.x11.window ||
            glXQueryContext(display, context, GLX_SCREEN, &screen) != Success ||
            !epoxy_has_glx_extension(display, screen, "GLX_MESA_copy_sub_buffer"))
            return {};
        return std::make_unique<PartCopier>(display, system.info.x11.window);
    }

    PartCopier(Display* display, GLXDrawable drawable) : _display(display), _drawable(drawable) {
        int event = 0;
        int error = 0;
        if (!XQueryExtension(display, "MIT-SHM", &sharedMemoryOpcode, &event, &error))
            sharedMemoryOpcode = -1;
        otherErrorHandler = XSetErrorHandler(noticeRefusedPut);
    }

    ~PartCopier() { XSetErrorHandler(otherErrorHandler); }
    PartCopier(const PartCopier&) = delete;
    PartCopier& operator=(const PartCopier&) = delete;

    void copy(const Rect& area) const {
        const glm::ivec2 corner(glm::floor(area.min));
        const glm::ivec2 size = glm::ivec2(glm::ceil(area.max)) - corner;
        glXCopySubBufferMESA(_display, _drawable, corner.x, corner.y, size.x, size.y);
    }

    /// Whether the server refused a copy since the last call. Its errors arrive with the next events.
    static bool wasRefused() { return std::exchange(putRefused, false); }

private:
    Display* _display;
    GLXDrawable _drawable;
};

Window::Window(const std::string& title, float scale) : _surface(GlSurface::Kind::OnDisplay, title) {
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    Input::setClipboardHooks(readClipboard, writeClipboard);

    takeScreenShape(scale);
    SDL_SetWindowMinimumSize(_surface.handle(), smallestSide, smallestSide);
    SDL_ShowWindow(_surface.handle());
    _copier = PartCopier::find(_surface.handle());
    // A call posted from another thread ends a resting wait for events, from that thread, as SDL allows.
    MainQueue::onPost([] {
        SDL_Event event{.type = SDL_USEREVENT};
        SDL_PushEvent(&event);
    });
}

Window::~Window() {
    MainQueue::onPost(nullptr);
    Input::setClipboardHooks({}, {});
}

Window::News Window::readEvents(double seconds) {
    News news{.needsRedraw = std::exchange(_redrawAfterSwap, false)};
    SDL_Event event;
    bool hasEvent = SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000));
    for (; hasEvent; hasEvent = SDL_PollEvent(&event)) {
        news.closeRequested |= event.type == SDL_QUIT;
        news.needsRedraw |= event.type == SDL_WINDOWEVENT;
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED))
            _presentation.swapNext();
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
            news.focus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (auto input = translateInput(event, size())) {
            Input::feed(std::move(*input));
            news.hadInput = true;
        }
    }
    if (_copier && PartCopier::wasRefused()) {
        _presentation.swapNext();
        news.needsRedraw = true;
    }
    return news;
}

void Window::followScreen() {
    const bool hasTurned = Screen::isLandscape() != (_screenSize.x > _screenSize.y);
    if (hasTurned || (_shapeOwed && !isSizedByUser()))
        takeScreenShape(scale());
    _screenSize = Screen::size();
    followCaret();
    followPointerShape();
}

/// Resizes about the window's centre, to `scale` window points a screen unit or as much as the display holds.
void Window::takeScreenShape(float scale) {
    SDL_Window* const window = _surface.handle();
    _screenSize = Screen::size();
    _wantedScale = scale;
    // Turned while it fills the display, it takes the new shape once it is back to a size of its own: the desktop
    // would give it the shape from before.
    _shapeOwed = isSizedByUser();
    SDL_Rect display;
    if (_shapeOwed || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &display) != 0)
        return;

    const Vec2 displayCorner(display.x, display.y);
    const Vec2 displaySize(display.w, display.h);
    const Vec2 largest = displaySize * largestShareOfDisplay / _screenSize;
    const float smallest = smallestSide / std::min(_screenSize.x, _screenSize.y);
    const Vec2 newSize = glm::round(_screenSize * std::min({std::max(scale, smallest), largest.x, largest.y}));

    glm::ivec2 oldCorner;
    SDL_GetWindowPosition(window, &oldCorner.x, &oldCorner.y);
    const Vec2 corner =
        glm::clamp(Vec2(oldCorner) + (size() - newSize) / 2.0f, displayCorner, displayCorner + displaySize - newSize);
    SDL_SetWindowSize(window, newSize.x, newSize.y);
    SDL_SetWindowPosition(window, corner.x, corner.y);
    _shapedSize = newSize;
}

float Window::scale() const {
    // Held smaller by the display in one orientation, the window takes its size back once turned to the other.
    if (size() == _shapedSize)
        return _wantedScale;
    const Vec2 scales = size() / _screenSize;
    return std::min(scales.x, scales.y);
}

void Window::followPointerShape() {
    const PointerShape shape = Input::pointerShape();
    if (shape == std::exchange(_pointerShape, shape))
        return;
    if (shape == PointerShape::Text && !_textCursor)
        _textCursor = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM), SDL_FreeCursor};
    SDL_SetCursor(shape == PointerShape::Text && _textCursor ? _textCursor.get() : SDL_GetDefaultCursor());
}

void Window::followCaret() {
    std::optional<Rect> caret = Input::textCaret();
    if (caret)
        caret = Rect{Screen::toWindow({caret->min.x, caret->max.y}, size()),
                     Screen::toWindow({caret->max.x, caret->min.y}, size())};
    if (caret == _caret)
        return;

    if (!caret) {
        SDL_StopTextInput();
    } else {
        const glm::ivec4 box(caret->min, caret->size());
        const SDL_Rect rect{box.x, box.y, box.z, box.w};
        SDL_SetTextInputRect(&rect);
        if (!_caret)
            SDL_StartTextInput();
    }
    _caret = caret;
}

void Window::keepDisplayAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::setIcon(const Picture& icon) {
    // SDL copies the pixels.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.row(0).data()), icon.width(), icon.height(), 32,
                                           icon.width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface)
        SDL_SetWindowIcon(_surface.handle(), surface.get());
}

bool Window::isSizedByUser() const {
    return SDL_GetWindowFlags(_surface.handle()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
}

bool Window::isMinimized() const {
    return SDL_GetWindowFlags(_surface.handle()) & SDL_WINDOW_MINIMIZED;
}

Vec2 Window::size() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_surface.handle(), &points.x, &points.y);
    return points;
}

PixelSize Window::pixelSize() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(_surface.handle(), &pixels.x, &pixels.y);
    return pixels;
}

void Window::present(std::span<const Rect> parts) {
    if (_copier && !_presentation.swaps(pixelSize())) {
        for (const Rect& part : parts)
            _copier->copy(part);
        return;
    }
    SDL_GL_SwapWindow(_surface.handle());
    _redrawAfterSwap = _copier != nullptr;
}

} // namespace engine
