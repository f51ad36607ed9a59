// Turns shapes, pictures and text, given in a node's own units, into the triangles of a draw list.
#pragma once

#include "engine/render/Affine.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace engine {

class GlyphQuads;
class KeptGeometry;
class TextLayout;
struct KeptCalls;
struct Patch;
struct PaintStep;

/// A colour, or an even change from `color` at the point `from` to `endColor` at the point `to`.
struct Paint {
    Color color;
    Color endColor;
    Vec2 from{0};
    Vec2 to{0};

    Paint(Color plain) : color(plain), endColor(plain) {}
    /// From one side of `rect` to the other; 0 degrees runs to the right, 90 upwards.
    static Paint gradient(Color start, Color end, const Rect& rect, float degrees);
    bool operator==(const Paint&) const = default;
};

/// A corner of a quad; `uv` runs from (0, 0) at the picture's bottom left to (1, 1).
struct QuadVertex {
    Vec2 position;
    Vec2 uv;

    bool operator==(const QuadVertex&) const = default;
};

/// The part of the plane that a ray from `center` sweeps, counter-clockwise for positive degrees.
struct Sector {
    Vec2 center;
    float startDegrees;
    float sweepDegrees;

    bool operator==(const Sector&) const = default;
};

class Painter {
public:
    /// With `kept`, what each owner painted is kept for the next frame's painter (see `paintFor`).
    explicit Painter(DrawList& list, KeptGeometry* kept = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// The calls from here on are those of `owner`, such as a graphic, and start with `place`. While they are the
    /// calls that it made of the last frame's painter, in the same order and with the same values, the triangles that
    /// they made then go to the list again rather than being made afresh.
    void paintFor(const void* owner);

    /// Starts on the next graphic, uncut and in its own colours. `clip` is in pixels.
    void place(const Affine& toPixels, const Clip& clip, float opacity);
    /// Pixels per unit along each of the node's axes.
    Vec2 density() const { return _toPixels.scale(); }

    /// Makes what follows count in units of that size.
    void scaleUnits(float size);

    /// What follows is drawn only inside the sector, only on one side of a line, or as a shifted silhouette.
    void keepSector(const Sector& sector);
    void keepSide(Vec2 point, Vec2 inwards);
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
    /// The triangles gathered go to the list, cut as the painter cuts and then to the clip.
    void flush(const Texture& texture);
    /// The same for an opaque rectangle of `color` over `area`: what lies under it is cut out first.
    void flushCovering(const Rect& area, Pixel color);
    void cutTriangles();

    /// Whether the call repeats the next of those that the owner made last time, and what it painted then went to
    /// the list again. Otherwise the call is kept from here on, and the caller paints it.
    template <class Passed>
    bool repeats(const Passed& call);
    /// Keeps a step of the call being painted, with the triangles gathered when it adds them, and takes it.
    void take(PaintStep step, bool withTriangles);
    void takeOn(const PaintStep& step, const KeptCalls& calls);
    /// Forgets what the owner called last time beyond what it called now.
    void finishOwner();
    HalfPlane sideOf(Vec2 point, Vec2 inwards) const;
    void cutSmoothly(Triangles& triangles, const HalfPlane& side);
    void cutToSector();

    DrawList& _list;
    KeptGeometry* _kept;
    /// The owner's calls; without `kept`, only the one being painted.
    KeptCalls* _calls;
    std::unique_ptr<KeptCalls> _alone;
    size_t _nextCall = 0;
    bool _repeating = false;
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
