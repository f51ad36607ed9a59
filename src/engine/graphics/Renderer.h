// Draws the loaded scenes into the window, or into a picture.
#pragma once

#include "engine/render/GlDevice.h"
#include "engine/render/KeptGeometry.h"

#include <optional>

namespace engine {

class Node;

/// Fills `list` with the screen as it is now, at that size in pixels, up to the layer of `lastLayer` when given (see
/// `graphicsInDrawOrder`). Needs no graphics context. With `kept`, a graphic painted as in the frame before, where
/// `kept` was given too, takes the triangles that it made then; the list is the same.
void paintScreen(DrawList& list, PixelSize size, const Node* lastLayer = nullptr, KeptGeometry* kept = nullptr);

/// Fills the list of the 3D pass with what the enabled cameras see: those with a target into it, the others into a
/// picture of `screen` pixels that lies under the 2D screen. The 3D layer, which lies above this one, sets it as it
/// starts.
using WorldPainter = void (*)(WorldList& list, PixelSize screen);
void setWorldPainter(WorldPainter painter);

/// The size at which the living renderer's 3D pass draws a rendered texture next: less than the texture's own where
/// the screen shows it smaller. The texture's own without a renderer.
PixelSize drawnSizeOf(const RenderTexture& texture);

/// There is one at a time, and an OpenGL ES 3 context must be current for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Returns the bounds of the part of the window drawn afresh, in its pixels from the bottom-left corner; nothing,
    /// and leaves the window alone, when it would look as it did the last time. With a kept back buffer only what
    /// changed is drawn, in the few rectangles apart of `drawnParts`.
    std::optional<Rect> draw(PixelSize windowSize, BackBuffer backBuffer = BackBuffer::Undefined);
    /// What the last `draw` drew afresh, in the window's pixels; its bounds are what that returned.
    std::span<const Rect> drawnParts() const { return _drawnParts; }
    /// Makes the next call draw, for when the window has lost its content.
    void invalidate() { _windowSize = {0, 0}; }
    /// Draws the 3D views into their textures, each only if it would look different. `draw` does it first.
    void drawWorld(PixelSize screen);
    const GlDevice& device() const { return *_device; }
    /// What the 3D pass drew last.
    const WorldList& world() const { return _world; }

private:
    friend Picture captureScreen(PixelSize size, const Node* lastLayer);
    friend Picture captureTexture(const Texture& texture);
    friend PixelSize drawnSizeOf(const RenderTexture& texture);

    std::optional<Rect> drawFrame(PixelSize windowSize, BackBuffer backBuffer);

    std::unique_ptr<GlDevice> _device;
    /// Most graphics look as they did from one frame to the next, and painting them afresh would cost the most.
    KeptGeometry _kept;
    DrawList _shown;
    DrawList _next;
    WorldList _world;
    PixelSize _windowSize{0};
    std::vector<Rect> _drawnParts;
};

/// The screen as it is now, by default a pixel to a screen unit. Empty, with an error logged, without a renderer.
Picture captureScreen();
/// With `lastLayer`, only as far as the layer that holds that node: what lies above it, such as the host's banners,
/// is left out.
Picture captureScreen(PixelSize size, const Node* lastLayer = nullptr);
/// The pixels of a texture; those of a rendered one once the 3D views are drawn, or none, with an error logged,
/// without a renderer.
Picture captureTexture(const Texture& texture);

} // namespace engine
