// One frame as triangles in a few batches: everything that the graphics device needs, built without it.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Triangles.h"

#include <optional>

namespace engine {

/// Top left, top right, bottom right, bottom left.
using CornerRadii = Vec4;

struct RoundedRect {
    Rect rect;
    CornerRadii radii{0};

    bool isRounded() const { return radii != CornerRadii(0); }
    /// With no radius larger than half the shorter side, so that a huge one makes a pill or a circle.
    RoundedRect fitted() const;
    bool operator==(const RoundedRect&) const = default;
};

/// What is drawn must lie in `rect` and, if that is rounded, in `shape`.
struct Clip {
    Rect rect;
    RoundedRect shape;

    bool operator==(const Clip&) const = default;
};

/// Positions are display pixels from the bottom-left corner. Rectangles are clipped here, so they never break a batch.
class DrawList {
public:
    /// Where something opaque hides what was drawn before it: the triangles before `indexEnd` do not show in `area`,
    /// which is in whole pixels.
    struct Hidden {
        Rect area;
        size_t indexEnd = 0;

        bool operator==(const Hidden&) const = default;
    };

    /// One draw call.
    struct Batch {
        Texture texture;
        RoundedRect shape; ///< The device clips to it if it is rounded.
        size_t firstIndex = 0;
        size_t indexCount = 0;
        uint64_t textureRevision = 0;

        bool operator==(const Batch&) const = default;
    };

    void begin(PixelSize size, Color background);
    /// Without a texture, the vertices' coordinates must be `Atlas::whiteUv`.
    void add(const Triangles& triangles, const Texture& texture, const Clip& clip);
    /// What `add` keeps of `triangles`, added to `into`, and the shape that the device must still clip them to; none
    /// when nothing of them shows.
    static std::optional<RoundedRect> clipped(const Triangles& triangles, const Clip& clip, Triangles& into);
    /// Adds triangles as `clipped` gave them; `indices` count from `from`, the first of `vertices`.
    void addClipped(std::span<const PixelVertex> vertices, std::span<const uint32_t> indices, uint32_t from,
                    const Texture& texture, const RoundedRect& shape);
    /// Drops everything so far: an opaque colour covers it.
    void cover(Color color) { begin(_size, color); }
    /// For an opaque rectangle of `color` that is about to be drawn over `area`, in whole pixels: drops what was
    /// drawn there so far. False when only the background lay there and has that colour: drawing the rectangle would
    /// change no pixel of it.
    bool cover(const Rect& area, Pixel color);
    /// For a picture that hides what lies under it and is about to be drawn over `area`, in whole pixels: what was
    /// drawn there so far will not show. Unlike `cover` it leaves the triangles whole, since cutting them where the
    /// picture's edges cross their own can leave a pixel between two pieces undrawn.
    void hide(const Rect& area) { _hidden.push_back({area, _triangles.indices.size()}); }
    void end();

    PixelSize size() const { return _size; }
    Color background() const { return _background; }
    const Triangles& triangles() const { return _triangles; }
    std::span<const Batch> batches() const { return _batches; }
    /// In the order in which they were drawn.
    std::span<const Hidden> hidden() const { return _hidden; }

    /// Equal lists give the same picture.
    bool operator==(const DrawList& other) const {
        return _size == other._size && _background == other._background && _batches == other._batches &&
               _triangles == other._triangles && _hidden == other._hidden;
    }
    /// Where this list's picture may differ from that of `before`, in whole pixels: all of it when the size or the
    /// background differs, nothing when the lists are equal. Changes far apart, such as a sliding banner and a ticker
    /// further down, come as a few rectangles that do not overlap, so that what lies between them is not drawn again.
    std::vector<Rect> changedAreas(const DrawList& before) const;
    /// The bounds of those.
    Rect changedArea(const DrawList& before) const;

private:
    Batch& batchFor(const Texture& texture, const RoundedRect& shape, size_t firstIndex);

    PixelSize _size{0};
    Color _background;
    std::vector<Batch> _batches;
    Triangles _triangles;
    std::vector<Hidden> _hidden;
    static constexpr size_t trianglesARun = 32;
    /// The bounds of the first triangles, a run of them at a time.
    std::vector<Rect> _runBounds;
};

} // namespace engine
