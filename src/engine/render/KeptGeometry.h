// What each graphic painted in the last frame, kept so that a graphic painted again from the same values hands its
// triangles to the list as they were rather than making them afresh.
#pragma once

#include "engine/render/Painter.h"

#include <algorithm>
#include <unordered_map>
#include <variant>

namespace engine {

/// The values of each call that a painter takes. Equal calls after equal calls paint the same triangles.
namespace paintCalls {

struct Place {
    Affine toPixels;
    Clip clip;
    float opacity;
    bool operator==(const Place&) const = default;
};
struct ScaleUnits {
    float size;
    bool operator==(const ScaleUnits&) const = default;
};
struct KeepSector {
    Sector sector;
    bool operator==(const KeepSector&) const = default;
};
struct KeepSide {
    Vec2 point, inwards;
    bool operator==(const KeepSide&) const = default;
};
struct Silhouette {
    Color color;
    Vec2 shift;
    bool operator==(const Silhouette&) const = default;
};
struct Stroke {
    RoundedRect shape;
    float width;
    Paint paint;
    bool operator==(const Stroke&) const = default;
};
struct Shadow {
    RoundedRect shape;
    float blur;
    Color color;
    bool operator==(const Shadow&) const = default;
};
struct Line {
    Vec2 from, to;
    float width;
    Color color;
    bool operator==(const Line&) const = default;
};
/// A texture whose pixels change keeps its triangles; only whether it hides what lies under it counts here.
struct Pictured {
    RoundedRect shape;
    TextureRegion region;
    Rect part;
    Paint paint;
    bool opaque;
    bool operator==(const Pictured&) const = default;
};
struct Quads {
    std::vector<QuadVertex> vertices;
    TextureRegion region;
    Paint paint;
    bool opaque;
    bool operator==(const Quads&) const = default;
};
/// Quads as a call passes them, compared with kept ones without a copy.
struct QuadsPassed {
    std::span<const QuadVertex> vertices;
    const TextureRegion& region;
    const Paint& paint;
    bool opaque;

    bool operator==(const Quads& kept) const {
        return opaque == kept.opaque && region == kept.region && paint == kept.paint &&
               std::ranges::equal(vertices, kept.vertices);
    }
    Quads kept() const { return {{vertices.begin(), vertices.end()}, region, paint, opaque}; }
};

/// What a call is kept as.
template <class Passed>
struct Kept {
    using Call = Passed;
    static const Passed& of(const Passed& passed) { return passed; }
};
template <>
struct Kept<QuadsPassed> {
    using Call = Quads;
    static Quads of(const QuadsPassed& passed) { return passed.kept(); }
};

/// The glyphs by the stamp of their quads, which changes with each set of them.
struct Glyphs {
    uint64_t glyphs;
    Color color;
    bool operator==(const Glyphs&) const = default;
};

using Call =
    std::variant<Place, ScaleUnits, KeepSector, KeepSide, Silhouette, Stroke, Shadow, Line, Pictured, Quads, Glyphs>;

} // namespace paintCalls

/// One step that a call took on the list. What it added lies in the owner's `geometry`, cut to the clip already.
struct PaintStep {
    enum class Kind {
        /// Adds the triangles.
        Add,
        /// Cuts out what lies under an opaque rectangle of `pixel` over `area`, then adds the rectangle unless it
        /// would repeat the background alone.
        CoverThenAdd,
        /// Drops everything so far for the background `color`.
        CoverAll,
        /// A picture that hides what lies under it in `area`.
        Hide,
    };

    Kind kind = Kind::Add;
    Texture texture;
    RoundedRect shape;
    Rect area;
    Pixel pixel{0};
    Color color;
    /// False for a rectangle that covers and shows nowhere in its clip.
    bool adds = true;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

/// The calls that one owner, such as a graphic, made of a painter, in order, and the steps that each took.
struct KeptCalls {
    struct Call {
        paintCalls::Call call;
        size_t firstStep;
    };

    std::vector<Call> calls;
    std::vector<PaintStep> steps;
    /// The triangles of the steps, each step's indices counted from its first vertex.
    Triangles geometry;
    uint64_t lastFrame = 0;

    std::span<const PaintStep> stepsOf(size_t call) const;
    /// Forgets the calls from `call` on.
    void keepFirst(size_t call);
    void clear();
};

class KeptGeometry {
public:
    /// Each frame's painting starts here, for a list of `size`; what was kept for another size, or from an atlas
    /// that has started afresh since, is forgotten.
    void beginFrame(PixelSize size);
    /// Forgets the owners that painted nothing in this frame.
    void endFrame();
    KeptCalls& callsOf(const void* owner);
    size_t owners() const { return _owners.size(); }

    /// Of this frame's calls, those that took what they painted last time, and those painted afresh.
    size_t repeatedCalls() const { return _repeated; }
    size_t paintedCalls() const { return _painted; }
    void countCall(bool repeated) { ++(repeated ? _repeated : _painted); }

private:
    std::unordered_map<const void*, KeptCalls> _owners;
    PixelSize _size{0};
    int _atlasGeneration = -1;
    uint64_t _frame = 0;
    size_t _repeated = 0, _painted = 0;
};

} // namespace engine
