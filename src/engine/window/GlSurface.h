// A system window with a current OpenGL ES 3 context.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// Starts out hidden. Throws `std::runtime_error` when the system cannot give one.
class GlSurface {
public:
    /// `Offscreen` needs no display, and is never shown.
    enum class Kind { OnDisplay, Offscreen };

    /// The window starts as a square of `side` pixels. An offscreen one keeps that size.
    explicit GlSurface(Kind kind, const std::string& title = {}, int side = 64);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* handle() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace engine
