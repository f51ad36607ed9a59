// Draws a draw list with OpenGL ES 3.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/WorldDevice.h"

#include <array>
#include <unordered_map>

namespace engine {

/// What a window's back buffer holds once it has been shown.
enum class BackBuffer {
    /// Nothing to count on, as after a swap: the window gets the whole picture each time, and one that changed only in
    /// part is drawn over a copy kept off screen.
    Undefined,
    /// The picture drawn last, as when the window shows a part of it by copying: only what changed is drawn, and
    /// straight into it.
    Kept,
};

/// The context must be current for as long as the device lives.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Draws into a window of `windowSize` with the list's bottom-left corner at `corner`, and blackens the rest. Only
    /// `areas`, in the list's pixels and apart from each other, are drawn afresh when the last list drawn here had the
    /// same size; the rest stays as it was.
    void draw(const DrawList& list, PixelSize windowSize, PixelSize corner, std::span<const Rect> areas,
              BackBuffer backBuffer);
    /// Draws off screen.
    Picture capture(const DrawList& list);
    /// Draws the 3D views into their textures, before the 2D list that shows them; only those whose picture would
    /// differ from the last one.
    void drawWorld(const WorldList& list) { _world.draw(list); }
    /// See `WorldDevice::showAt`.
    void showWorldAt(std::unordered_map<int, Vec2> shown) { _world.showAt(std::move(shown)); }
    const WorldDevice& world() const { return _world; }
    /// Deletes what the device kept for textures and meshes that are gone: their uploads, 3D targets and buffers.
    void releaseDead();
    /// Of the last list drawn: the triangles showing 3D views that averaged their samples as they read them.
    size_t trianglesReadFromSamples() const { return _trianglesReadFromSamples; }
    /// Of the last list drawn here: the draws of 3D views that were copied from the pictures that their samples were
    /// averaged into.
    size_t viewsCopied() const { return _viewsCopied; }
    /// The draw calls that the last list drawn here took, in all its areas.
    size_t drawCalls() const { return _drawCalls; }

private:
    struct Program {
        int targetSize = 0;
        int shapeRect = 0;
        int shapeRadii = 0;
        int pictureSize = -1;
        /// None where the driver refused it.
        gl::Program object;
    };

    struct UploadedTexture {
        gl::Texture texture;
        PixelSize size{0};
        uint64_t revision = 0;
    };

    /// The picture last drawn into the window, kept to be drawn over in part: software rendering spends its time on
    /// every pixel that it fills, and a carousel that slides changes only a strip of the screen.
    struct KeptPicture {
        gl::Framebuffer framebuffer;
        gl::Renderbuffer storage;
        PixelSize size{0};
        /// Whether it holds the picture that the window was given last.
        bool isCurrent = false;
    };

    static Program link(const char* defines, const char* version = "#version 300 es\n");
    void keepPictureOf(PixelSize size);
    void render(const DrawList& list, PixelSize corner, const Rect& area);
    void bind(const Texture& texture);
    /// Whether what of a rendered texture may look otherwise than when a list drawn before this one showed it is at
    /// most half of `drawnShare`, the share of it that a draw of this list fills.
    bool changedLittle(const Texture& texture, float drawnShare);

    /// By whether they clip to a rounded shape, and whether they draw plain colours only.
    std::array<std::array<Program, 2>, 2> _programs;
    /// Shows a 3D view pixel for pixel from its samples; none where the driver cannot read them.
    Program _samplesProgram;
    size_t _trianglesReadFromSamples = 0;
    size_t _viewsCopied = 0;
    struct ShownView {
        uint64_t revision = 0;
        /// The list, counted in `_lists`, that last asked `changedLittle`, and the share of the texture that had
        /// changed since the list before it.
        uint64_t list = 0;
        float changed = 1;
    };
    /// Of each rendered texture that a list showed, by id.
    std::unordered_map<int, ShownView> _shownViews;
    uint64_t _lists = 0;
    size_t _drawCalls = 0;
    gl::VertexArray _vertexArray = gl::VertexArray::make();
    gl::Buffer _vertexBuffer = gl::Buffer::make();
    gl::Buffer _indexBuffer = gl::Buffer::make();
    std::unordered_map<int, UploadedTexture> _textures;
    KeptPicture _kept;
    WorldDevice _world;
};

} // namespace engine
