#include "engine/window/GlSurface.h"

#include "base/Paths.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo(GlSurface::Kind kind) {
    const bool isOffscreen = kind == GlSurface::Kind::Offscreen;
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Mesa's software rasteriser wakes a thread for each core on every frame. A 3D view redraws most of itself each
    // frame and shortens with every thread up to about eight; past that the frame's set-up on our own thread is what
    // is left, and more threads would only cost their wake-ups on the many frames that redraw a small part.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), false);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("Cannot use the display");

    // Without a display SDL falls back to a driver whose windows nobody can see.
    const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (isUnseen && !isOffscreen && !base::environmentVariable("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open the window on");
}

} // namespace

GlSurface::GlSurface(Kind kind, const std::string& title, int side) {
    startVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Nothing is drawn with a depth test. Without a depth buffer, Mesa's software renderer fills the tiles that hold
    // only plain rectangles on a faster path of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, side, side,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        fail("Cannot open a window");
    // The driver stays loaded: unloading it orphans its own allocations, which the leak checker would report.
    SDL_GL_LoadLibrary(nullptr);
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        fail("Cannot get an OpenGL ES 3 context");
}

GlSurface::~GlSurface() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

} // namespace engine
