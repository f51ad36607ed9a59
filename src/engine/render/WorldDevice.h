// The 3D pass of the graphics device: draws a world list into render textures, with depth, multisampling and a light.
#pragma once

#include "engine/render/GlObjects.h"
#include "engine/render/WorldList.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

namespace engine {

/// Part of `GlDevice`, whose context it shares. A target is drawn again only when what its cameras see differs from
/// what they saw the last time, so a still view costs no GL work at all.
class WorldDevice {
public:
    static constexpr int mostBones = 32;

    /// `bindPicture` binds a texture that holds a picture, uploading it as the 2D pass does.
    explicit WorldDevice(std::function<void(const Texture&)> bindPicture);
    ~WorldDevice();
    WorldDevice(const WorldDevice&) = delete;
    WorldDevice& operator=(const WorldDevice&) = delete;

    void draw(const WorldList& list);
    /// Deletes the targets of rendered textures that are gone, and the buffers of meshes that are.
    void releaseDead();
    /// Binds what was drawn into a rendered texture, averaging its samples first where that is still to do; false
    /// when nothing has been drawn.
    bool bindRendered(const Texture& texture);
    /// Binds the samples themselves of a rendered texture, as a multisampled texture of `drawnSize`, for a picture
    /// that shows each of its pixels on one pixel of the screen and can average them as it reads them: a software
    /// renderer then spares writing the averages and reading them back. False where the driver cannot read samples
    /// so, or the texture is not multisampled, or nothing has been drawn.
    bool bindSamples(const Texture& texture);
    /// Copies the pixels of what was drawn into a rendered texture, averaging its samples first where that is still
    /// to do, from the columns and rows `from` to `to` into those of the framebuffer being drawn into, within its
    /// scissor; ends given the other way round turn the picture over on that axis. False when nothing has been drawn.
    bool copyRendered(const Texture& texture, PixelSize from, PixelSize to, PixelSize intoFrom, PixelSize intoTo);
    /// Whether `bindSamples` can ever bind anything here.
    bool readsSamples() const { return _readsSamples && _multisampled; }
    /// Of the last `draw`.
    size_t drawCalls() const { return _drawCalls; }
    /// Whether targets are multisampled, or drawn twice as large and filtered down where the driver cannot.
    bool multisampled() const { return _multisampled; }
    /// How many display pixels the 2D screen gave the whole of each rendered texture that it showed, by texture id.
    /// A target shown smaller than its texture is drawn at about the size shown: what the screen cannot show costs
    /// no fragments. One that no screen shows keeps its size.
    void showAt(std::unordered_map<int, Vec2> shown) { _shown = std::move(shown); }
    /// The size that the picture of `texture` is drawn at, for a texture of `size` shown over `shown` display
    /// pixels: as many pixels as are shown, within one of the texture's shape, and never more than `size`.
    static PixelSize drawnSizeFor(PixelSize size, std::optional<Vec2> shown);
    /// The size of the buffers that a picture of `drawn` is drawn into, for a texture of `size`: a step of sixteenths
    /// of the texture's scale that covers it, so that a picture that grows or shrinks a little does not make buffers
    /// afresh every frame.
    static PixelSize bufferSizeFor(PixelSize size, PixelSize drawn);
    /// The size of the picture last drawn into `texture`; 0 when none has been.
    PixelSize drawnSize(const Texture& texture) const;
    /// The bits of depth that the driver gave the buffers of `texture`; 0 when it has none.
    int depthBits(const Texture& texture) const;
    /// The size that the next `draw` draws the picture of `texture` at.
    PixelSize nextDrawnSize(const RenderTexture& texture) const;

private:
    static constexpr size_t trianglesPerFlush = 8000;
    /// The first flush of a pass comes this early, so that a software rasteriser's threads start on the clear and the
    /// nearest surfaces while the rest is still being set up here, rather than waiting idle for the first 8,000.
    static constexpr size_t trianglesBeforeFirstFlush = 1000;
    /// A lit draw whose triangles cover at most this many display pixels each, over the box that it covers on the
    /// screen, is lit at its vertices rather than at each pixel: across triangles this small the light cannot change
    /// visibly, and a software rasteriser shades a whole block of pixels for each of them, many times what they cover.
    static constexpr float mostPixelsLitAtVertices = 4;

    struct Target {
        gl::Framebuffer framebuffer;
        /// The colour: a multisampled texture where shaders can read its samples, and otherwise a renderbuffer.
        gl::Texture colorSamples;
        gl::Renderbuffer color;
        gl::Renderbuffer depth;
        /// The texture that the samples are averaged into, and the framebuffer that writes it.
        gl::Texture resolvedTexture;
        gl::Framebuffer resolved;
        PixelSize size{0};    ///< Of the picture shown.
        PixelSize drawn{0};   ///< Of the picture in the buffers' pixels: from their first row and column.
        PixelSize buffers{0}; ///< At least `drawn`: a step larger, so that a picture may grow a little within them.
        int samples = 0;
        int depthBits = 24;
        /// Display pixels a side for each pixel of the buffers, where the screen shows the texture.
        float shownScale = 1;
        /// What of the buffers, in their pixels, was drawn since it was last averaged into `resolvedTexture`: that
        /// is done only when a picture reads it there.
        Rect unresolved;
    };
    struct Buffers {
        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
        /// The generation of the mesh last uploaded; none before the first.
        std::optional<uint64_t> uploaded;
        bool shortIndices = true;
        size_t indexCount = 0;
    };
    /// Where a draw may fill its target's buffers, and how large its triangles are there.
    struct Reach {
        Rect pixels;
        /// Of the box that the whole draw covers on the screen, over its triangles; infinite when it is not known.
        float pixelsPerTriangle = 0;
    };
    struct Program {
        /// None until the driver has linked it.
        gl::Program object;
        int modelView = -1, projection = -1, normalMatrix = -1, bones = -1;
        int surface = -1, lightDirection = -1, lightColor = -1, ambient = -1;
    };

    Target& targetFor(const RenderTexture& texture, int depthBits);
    /// Makes the target's buffers afresh; false where the driver cannot draw into them so.
    bool makeTarget(Target& target, PixelSize size, PixelSize buffers, int samples, int depthBits);
    /// Keeps the buffers and gives the picture a new size within them; leaves a framebuffer bound.
    static void resizePicture(Target& target, PixelSize size);
    /// Uploads the mesh where it changed since, and binds its vertex array.
    Buffers& buffersFor(const Mesh& mesh);
    /// `atVertices`: the light is found at the vertices and blended across the triangles.
    const Program& programFor(bool lit, bool textured, bool skinned, bool atVertices);
    /// Where a view lies in its target's buffers, with the top row of the picture at the bottom.
    static Rect viewportOf(const WorldView& view, const Target& target);
    static Rect unite(const Rect& a, const Rect& b);
    /// Whether the views of one target leave every pixel of it opaque.
    bool opaque(std::span<const WorldView> views);
    /// Whether some of the mesh's own colours are not opaque.
    bool seeThrough(const Mesh& mesh);
    /// For each draw of a view, the pixels of its target's buffers that it may fill.
    std::vector<Reach> reachOf(const WorldView& view, const Target& target);
    /// Draws the views that share a target, adding what each may fill to `reaches`.
    void drawTarget(std::span<const WorldView> views, std::vector<std::vector<Reach>>& reaches);
    /// The pixels of the target that its views, which may fill `reaches`, may draw otherwise than the last `draw`
    /// did; all of them where the views themselves differ in number.
    Rect changedSinceLast(std::span<const WorldView> views, std::span<const std::vector<Reach>> reaches,
                          const Target& target) const;
    /// The pixels that a view may draw otherwise than it did the last time: those of the draws that differ, or all
    /// when the view itself does.
    static Rect changedReach(const WorldView& before, std::span<const Reach> reachedBefore, const WorldView& now,
                             std::span<const Reach> reachedNow, const Target& target);
    /// Draws again what of a view lies in `changed`, and only the draws that reach it. `depthOnlyWhereDrawn`: a
    /// depth-only clear may leave what none of its draws reaches.
    void drawView(const WorldView& view, std::span<const Reach> reaches, Target& target, const Rect& changed,
                  bool depthOnlyWhereDrawn);
    /// `smallOnScreen`: its triangles are small enough on the screen to be lit at their vertices.
    void drawOne(const WorldView& view, const WorldDraw& draw, bool smallOnScreen);
    void resolve(Target& target);

    std::function<void(const Texture&)> _bindPicture;
    /// See `showAt`.
    std::unordered_map<int, Vec2> _shown;
    std::unordered_map<int, Target> _targets;
    std::unordered_map<uint64_t, Buffers> _meshes;
    std::array<Program, 16> _programs{};
    WorldList _last;
    /// Of each draw of `_last`.
    std::vector<std::vector<Reach>> _lastReaches;
    /// Whether some of a mesh's own colours are not opaque.
    PerMesh<bool> _seeThrough;
    size_t _drawCalls = 0;
    /// Triangles drawn since the last flush, and whether this pass has flushed yet.
    size_t _unflushed = 0;
    bool _flushed = false;
    bool _multisampled = true;
    /// Whether shaders can read the samples of a multisampled texture (OpenGL ES 3.1).
    bool _readsSamples = false;
};

} // namespace engine
