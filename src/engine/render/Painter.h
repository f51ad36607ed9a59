// Turns shapes, pictures and text, given in a node's own units, into the triangles of a draw list.
#pragma once

#include "engine/render/Affine.h"
#include "engine/render/DrawList.h"

namespace engine {

class GlyphQuads;
class TextLayout;
struct Patch;

/// A colour, or an even change from `color` at the point `from` to `endColor` at the point `to`.
struct Paint {
    Color color;
    Color endColor;
    Vec2 from{0};
    Vec2 to{0};

    Paint(Color plain) : color(plain), endColor(plain) {}
    /// From one side of `rect` to the other; 0 degrees runs to the right, 90 upwards.
    static Paint gradient(Color start, Color end, const Rect& rect, float degrees);
};

/// A corner of a quad; `uv` runs from (0, 0) at the picture's bottom left to (1, 1).
struct QuadVertex {
    Vec2 position;
    Vec2 uv;
};

/// The part of the plane that a ray from `center` sweeps, counter-clockwise for positive degrees.
struct Sector {
    Vec2 center;
    float startDegrees;
    float sweepDegrees;
};

class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    /// Starts on the next graphic, uncut and in its own colours. `clip` is in pixels.
    void place(const Affine& toPixels, const Clip& clip, float opacity);
    /// Pixels per unit along each of the node's axes.
    Vec2 density() const { return _toPixels.scale(); }

    /// Makes what follows count in units of that size.
    void scaleUnits(float size) { _toPixels = {_toPixels.origin, _toPixels.xAxis * size, _toPixels.yAxis * size}; }

    /// What follows is drawn only inside the sector, only on one side of a line, or as a shifted silhouette.
    void keepSector(const Sector& sector) { _sector = sector; }
    void keepSide(Vec2 point, Vec2 inwards) { _side = sideOf(point, inwards); }
    void silhouette(Color color, Vec2 shift);

    /// A border along the inside of the shape.
    void stroke(const RoundedRect& shape, float width, const Paint& paint);
    /// Fades from `blur` inside the shape to `blur` outside it.
    void shadow(const RoundedRect& shape, float blur, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);

    /// `part` is the fraction of the region that fills the shape. A region without texture is plain white.
    void picture(const RoundedRect& shape, const TextureRegion& region, const Rect& part, const Paint& paint);
    /// Four vertices a quad: bottom left, top left, top right, bottom right.
    void quads(std::span<const QuadVertex> vertices, const TextureRegion& region, const Paint& paint);

    /// `color` is for the glyphs without one of their own; its alpha fades all.
    void text(const TextLayout& layout, GlyphQuads& cache, Color color);

private:
    Vec4 premultiplied(Color color) const;
    Patch patch(const std::array<Vec2, 4>& corners, const Paint& paint) const;
    Patch patch(const Rect& rect, const Paint& paint) const;
    /// The pixels that an untextured patch paints over wholly, when it is opaque and worth looking behind.
    std::optional<Rect> opaqueArea(const Patch& patch) const;
    /// The whole pixels that a patch of an opaque picture hides, in `shape` and the clip and away from their round
    /// corners, when they are worth looking behind.
    std::optional<Rect> hiddenArea(const Patch& patch, const RoundedRect& shape, const Texture& texture) const;
    void drawPatch(Patch patch, const RoundedRect& shape, const Texture& texture);
    void flush(const Texture& texture);
    HalfPlane sideOf(Vec2 point, Vec2 inwards) const;
    void cutSmoothly(Triangles& triangles, const HalfPlane& side);
    void cutToSector();

    DrawList& _list;
    Affine _toPixels;
    Clip _clip;
    float _opacity = 1;
    std::optional<Sector> _sector;
    std::optional<HalfPlane> _side;
    std::optional<Color> _silhouette;
    Triangles _triangles;
    Triangles _scratch;
};

} // namespace engine
