/*
 * Turns shapes, pictures and text given in an owner's units into pixel triangles on a draw list,
 * and replays last frame's triangles where an owner makes the same calls again. `paintFor` picks
 * the owner, and `place` then sets the transform, clip and opacity, which later calls narrow or
 * shift. A drawing call asks `repeats` before it makes triangles; on a miss it gathers them in
 * `_triangles`, and `flush` cuts them to the side and sector before `take` clips, records and
 * draws them. Replayed and fresh steps alike reach the list through `takeOn`.
 */
#include "engine/render/Painter.h"

#include "engine/render/GlyphQuads.h"
#include "engine/render/KeptGeometry.h"
#include "engine/render/Patch.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr float anyLength = std::numeric_limits<float>::infinity();
/// Plain rectangles thinner than this many pixels are lines, which should all look equally thick.
constexpr float thickestLine = 5;
constexpr RoundedRect squareCorners{{{0, 0}, {1, 1}}};
constexpr std::array<Ring, 2> smoothEdge{{{-0.5f, 0}, {0.5f, 1}}};

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 leftOf(Vec2 vector) {
    return {-vector.y, vector.x};
}

/// In the order of a patch's corners.
std::array<Vec2, 4> radiusFractions(const RoundedRect& shape) {
    // The radii start at the top left and a patch at the bottom left, hence the order 3, 0, 1, 2.
    // A radius of 10 on 200 by 100 gives 0.05 and 0.1. The rectangle must not be empty, as its
    // size divides.
    const CornerRadii radii = shape.fitted().radii;
    const Vec2 size = shape.rect.size();
    return {radii[3] / size, radii[0] / size, radii[1] / size, radii[2] / size};
}

Rect partOf(const TextureRegion& region, const Rect& part) {
    return region.texture ? Rect{region.at(part.min), region.at(part.max)} : Rect{Atlas::whiteUv, Atlas::whiteUv};
}

} // namespace

// `reach` is half the rectangle's extent along the direction, so the gradient ends level with the
// outermost corners: a 100 by 100 square at 45 degrees has an extent of 141.4, exactly from corner
// to corner.
Paint Paint::gradient(Color start, Color end, const Rect& rect, float degrees) {
    const Vec2 along = direction(degrees);
    const Vec2 reach = along * glm::dot(glm::abs(along), rect.size()) / 2.0f;
    Paint paint(start);
    paint.endColor = end;
    paint.from = rect.center() - reach;
    paint.to = rect.center() + reach;
    return paint;
}

Painter::Painter(DrawList& list, KeptGeometry* kept) : _list(list), _kept(kept), _alone(std::make_unique<KeptCalls>()) {
    _calls = _alone.get();
}

Painter::~Painter() {
    finishOwner();
}

// The owner's calls count as repeats until one differs from what is kept. Without a
// `KeptGeometry`, everything goes through `_alone` and nothing is reused.
void Painter::paintFor(const void* owner) {
    finishOwner();
    if (!_kept)
        return;
    _calls = &_kept->callsOf(owner);
    _nextCall = 0;
    _repeating = true;
}

// An owner that made fewer calls than last time leaves a tail, which goes here; after a miss,
// `repeats` has dropped it already. The destructor calls this too, so the painter must be gone
// before `KeptGeometry` clears its owners.
void Painter::finishOwner() {
    if (_repeating)
        _calls->keepFirst(_nextCall);
    _repeating = false;
}

// True when the call equals the one kept at the same place, whose steps then go to the list again.
// The first difference drops the kept calls from there on, since later ones depend on the state
// set before them, and the rest of this owner's calls are recorded afresh. With calls A, B, C kept
// and A, X, C made, A is replayed, while X and C are painted anew although C is unchanged.
template <class Passed>
bool Painter::repeats(const Passed& call) {
    using Kind = typename paintCalls::Kept<Passed>::Call;
    if (_calls == _alone.get()) {
        _alone->clear();
        return false;
    }
    KeptCalls& calls = *_calls;
    if (_repeating) {
        const auto* kept = _nextCall < calls.calls.size() ? std::get_if<Kind>(&calls.calls[_nextCall].call) : nullptr;
        if (kept && *kept == call) {
            for (const PaintStep& step : calls.stepsOf(_nextCall))
                takeOn(step, calls);
            ++_nextCall;
            _kept->countCall(true);
            return true;
        }
        calls.keepFirst(_nextCall);
        _repeating = false;
    }
    if (calls.calls.empty() && !std::is_same_v<Kind, paintCalls::Place>) {
        // Before its first `place` the painter holds another owner's state, which no kept call says.
        _calls = _alone.get();
        _alone->clear();
        return false;
    }
    calls.calls.push_back({paintCalls::Kept<Passed>::of(call), calls.steps.size()});
    ++_nextCall;
    _kept->countCall(false);
    return false;
}

void Painter::take(PaintStep step, bool withTriangles) {
    KeptCalls& calls = *_calls;
    Triangles& geometry = calls.geometry;
    if (withTriangles) {
        step.firstVertex = static_cast<uint32_t>(geometry.vertices.size());
        step.firstIndex = static_cast<uint32_t>(geometry.indices.size());
        const std::optional<RoundedRect> shape = DrawList::clipped(_triangles, _clip, geometry);
        _triangles.clear();
        // Nothing is left within the clip: an `Add` is dropped, but a covering rectangle is still
        // recorded, because it has yet to cut out what lies under it.
        if (!shape && step.kind == PaintStep::Kind::Add)
            return;
        step.adds = shape.has_value();
        step.shape = shape.value_or(RoundedRect{});
        step.vertexCount = static_cast<uint32_t>(geometry.vertices.size()) - step.firstVertex;
        step.indexCount = static_cast<uint32_t>(geometry.indices.size()) - step.firstIndex;
    }
    calls.steps.push_back(std::move(step));
    takeOn(calls.steps.back(), calls);
}

void Painter::takeOn(const PaintStep& step, const KeptCalls& calls) {
    const auto add = [&] {
        if (step.adds)
            _list.addClipped(std::span(calls.geometry.vertices).subspan(step.firstVertex, step.vertexCount),
                             std::span(calls.geometry.indices).subspan(step.firstIndex, step.indexCount),
                             step.firstVertex, step.texture, step.shape);
    };
    switch (step.kind) {
    case PaintStep::Kind::Add: add(); break;
    case PaintStep::Kind::CoverThenAdd:
        if (_list.cover(step.area, step.pixel))
            add();
        break;
    case PaintStep::Kind::CoverAll: _list.cover(step.color); break;
    case PaintStep::Kind::Hide: _list.hide(step.area); break;
    }
}

// The result of `repeats` is ignored here and in the other calls that set state: even on a repeat
// the state is needed, in case a later call misses and has to be painted. Clears the sector, side
// and silhouette, so it comes before the calls that set them.
void Painter::place(const Affine& toPixels, const Clip& clip, float opacity) {
    repeats(paintCalls::Place{toPixels, clip, opacity});
    _toPixels = toPixels;
    _clip = clip;
    _opacity = opacity;
    _sector.reset();
    _side.reset();
    _silhouette.reset();
}

void Painter::scaleUnits(float size) {
    repeats(paintCalls::ScaleUnits{size});
    _toPixels = {_toPixels.origin, _toPixels.xAxis * size, _toPixels.yAxis * size};
}

void Painter::keepSector(const Sector& sector) {
    repeats(paintCalls::KeepSector{sector});
    _sector = sector;
}

// Turned into pixels at once, while a sector stays in units until triangles are cut; a
// `scaleUnits` or `silhouette` afterwards thus moves the sector but not the side.
void Painter::keepSide(Vec2 point, Vec2 inwards) {
    repeats(paintCalls::KeepSide{point, inwards});
    _side = sideOf(point, inwards);
}

void Painter::silhouette(Color color, Vec2 shift) {
    repeats(paintCalls::Silhouette{color, shift});
    _silhouette = color;
    // By whole pixels, or snapping would make one side of an outline thicker than the other.
    const Vec2 pixels = _toPixels.xAxis * shift.x + _toPixels.yAxis * shift.y;
    constexpr float roundUpFrom = 0.3f;
    // Rounds away from zero, save for a remainder up to about 0.3: 1.2 pixels become 1, 1.4 become
    // 2, and -1.4 become -2.
    _toPixels.origin += glm::sign(pixels) * glm::ceil(glm::abs(pixels) - roundUpFrom);
}

void Painter::stroke(const RoundedRect& shape, float width, const Paint& paint) {
    if (shape.rect.empty() || width <= 0 || repeats(paintCalls::Stroke{shape, width, paint}))
        return;
    Patch border = patch(shape.rect, paint);
    if (border.isAligned())
        border.snap(shape.isRounded() ? anyLength : thickestLine);
    // At least one whole pixel, so that a thin border does not fade to nothing. At 2 pixels the
    // rings lie at -0.5, 0.5, 1.5 and 2.5, with full coverage between the middle two.
    const float pixels = std::max(std::round(width * std::min(density().x, density().y)), 1.0f);
    const std::array<Ring, 4> rings{{smoothEdge[0], smoothEdge[1], {pixels - 0.5f, 1}, {pixels + 0.5f, 0}}};
    border.addRings(_triangles, rings, radiusFractions(shape), false);
    flush({});
}

void Painter::shadow(const RoundedRect& shape, float blur, Color color) {
    if (shape.rect.empty() || color.a <= 0 || repeats(paintCalls::Shadow{shape, blur, color}))
        return;
    // Samples of a blurred edge, at insets in units of the blur.
    std::array<Ring, 7> rings{
        {{-1, 0}, {-0.7f, 0.05f}, {-0.4f, 0.19f}, {0, 0.5f}, {0.4f, 0.81f}, {0.7f, 0.95f}, {1, 1}}};
    const float pixels = std::max(blur * std::min(density().x, density().y), 0.5f);
    for (Ring& ring : rings)
        ring.inset *= pixels;
    // Blurring rounds even sharp corners.
    const RoundedRect blurred{shape.rect, glm::max(shape.radii, blur)};
    patch(shape.rect, color).addRings(_triangles, rings, radiusFractions(blurred), true);
    flush({});
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    if (from == to || width <= 0 || repeats(paintCalls::Line{from, to, width, color}))
        return;
    // Equal ends were turned away above, as a vector of no length cannot be normalised. From (0,
    // 0) to (10, 0) at width 2, `side` is (0, 1) and the corners run (0, -1), (0, 1), (10, 1),
    // (10, -1), in a patch's order.
    const Vec2 side = leftOf(glm::normalize(to - from)) * width / 2.0f;
    drawPatch(patch({from - side, from + side, to + side, to - side}, color), squareCorners, {});
}

void Painter::picture(const RoundedRect& shape, const TextureRegion& region, const Rect& part, const Paint& paint) {
    if (shape.rect.empty() || repeats(paintCalls::Pictured{shape, region, part, paint, region.texture.isOpaque()}))
        return;
    Patch pictured = patch(shape.rect, paint);
    pictured.uv = partOf(region, part);
    drawPatch(pictured, shape, region.texture);
}

// Each four vertices make a quad and a remainder is left out: ten make two. Texture coordinates
// are read from the first and third corner alone.
void Painter::quads(std::span<const QuadVertex> vertices, const TextureRegion& region, const Paint& paint) {
    if (repeats(paintCalls::QuadsPassed{vertices, region, paint, region.texture.isOpaque()}))
        return;
    for (size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        const auto quad = vertices.subspan(i, 4);
        Patch piece = patch({quad[0].position, quad[1].position, quad[2].position, quad[3].position}, paint);
        piece.uv = partOf(region, {quad[0].uv, quad[2].uv});
        if (vertices.size() == 4)
            return drawPatch(piece, squareCorners, region.texture);
        // Slices and tiles meet edge to edge; smoothing each one would show the seams.
        if (piece.isAligned())
            piece.snap(0);
        piece.addQuad(_triangles);
    }
    flush(region.texture);
}

void Painter::text(const TextLayout& layout, GlyphQuads& cache, Color color) {
    const float scale = std::max(density().x, density().y);
    if (scale <= 0)
        return;
    Affine fromGlyphs{_toPixels.origin, _toPixels.xAxis / scale, _toPixels.yAxis / scale};
    constexpr float tolerance = 0.005f;
    const bool upright =
        glm::distance(fromGlyphs.xAxis, Vec2(1, 0)) + glm::distance(fromGlyphs.yAxis, Vec2(0, 1)) < tolerance;
    if (upright)
        fromGlyphs = {glm::round(_toPixels.origin)};

    // Comes before `repeats`, because this call may remake the quads and with them the stamp.
    const std::span<const GlyphQuads::Quad> quads = cache.of(layout, scale, upright);
    if (repeats(paintCalls::Glyphs{cache.stamp(), color}))
        return;
    const Pixel plainInk(premultiplied(color) + 0.5f);
    const Texture* page = nullptr;
    for (const GlyphQuads::Quad& quad : quads) {
        // A step has one texture, so the triangles go out when the page changes: pages A, A, B, A
        // make three steps.
        if (page && *page != quad.region->texture)
            flush(*page);
        page = &quad.region->texture;
        const Pixel ink =
            quad.color ? Pixel(premultiplied(quad.color->withAlpha(quad.color->a * color.a)) + 0.5f) : plainInk;
        const Rect& uv = quad.region->uv;
        _triangles.addQuad({{{fromGlyphs(quad.corners[0]), uv.min, ink},
                             {fromGlyphs(quad.corners[1]), {uv.min.x, uv.max.y}, ink},
                             {fromGlyphs(quad.corners[2]), uv.max, ink},
                             {fromGlyphs(quad.corners[3]), {uv.max.x, uv.min.y}, ink}}});
    }
    if (page)
        flush(*page);
}

Vec4 Painter::premultiplied(Color color) const {
    if (_silhouette)
        color = _silhouette->withAlpha(_silhouette->a * color.a);
    // Clamped before the multiplication, so that no channel ends above the alpha. Orange (1, 0.5,
    // 0) at half opacity gives 127.5, 63.75, 0 and 127.5.
    const Vec4 opaque = glm::clamp(Vec4(color.r, color.g, color.b, 1), 0.0f, 1.0f);
    return opaque * (std::clamp(color.a * _opacity, 0.0f, 1.0f) * 255);
}

Patch Painter::patch(const std::array<Vec2, 4>& corners, const Paint& paint) const {
    const Vec4 start = premultiplied(paint.color);
    const Vec2 along = paint.to - paint.from;
    Patch made;
    for (size_t i = 0; i < corners.size(); ++i) {
        made.corners[i] = _toPixels(corners[i]);
        made.colors[i] = start;
        // Equal ends mean a plain colour, and would divide by zero below.
        if (along != Vec2(0)) {
            const float progress = glm::dot(corners[i] - paint.from, along) / glm::dot(along, along);
            made.colors[i] = glm::mix(start, premultiplied(paint.endColor), std::clamp(progress, 0.0f, 1.0f));
        }
    }
    return made;
}

Patch Painter::patch(const Rect& rect, const Paint& paint) const {
    return patch({rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)}, paint);
}

// The part of the clip that an evenly coloured patch fills, if it ends on whole pixels. Call it
// only for an aligned patch, since two opposite corners stand for all of it.
std::optional<Rect> Painter::opaqueArea(const Patch& patch) const {
    // Below that, looking for what the patch hides costs more time than drawing it does.
    constexpr float smallestArea = 64 * 64;
    const Vec4 color = patch.colors[0];
    if (color.a < 255 || std::ranges::count(patch.colors, color) < 4 || _clip.shape.isRounded() || _sector || _side)
        return {};
    const Rect bounds{glm::min(patch.corners[0], patch.corners[2]), glm::max(patch.corners[0], patch.corners[2])};
    const Rect shown = bounds.intersection(_clip.rect);
    const Vec2 size = shown.size();
    if (shown.empty() || size.x * size.y < smallestArea || glm::round(shown.min) != shown.min ||
        glm::round(shown.max) != shown.max)
        return {};
    return shown;
}

// Looser than `opaqueArea`: rounded shapes and clips are allowed and partial pixels are trimmed,
// as the picture is still drawn in full and the area need only lie inside it.
std::optional<Rect> Painter::hiddenArea(const Patch& patch, const RoundedRect& shape, const Texture& texture) const {
    constexpr float smallestArea = 64 * 64;
    if (_sector || _side || !texture.isOpaque() ||
        std::ranges::any_of(patch.colors, [](const Vec4& color) { return color.a < 255; }))
        return {};
    const Rect bounds{glm::min(patch.corners[0], patch.corners[2]), glm::max(patch.corners[0], patch.corners[2])};
    Rect shown = bounds.intersection(_clip.rect);
    // Of a rounded rectangle, the larger of its two bands between the corners.
    const auto keepBand = [&](const Rect& rect, float radius) {
        // For a 200 by 100 rectangle with radius 10, the band across is 200 by 80 and the upright
        // one 180 by 100, so the upright one stays, with 18000 pixels to 16000.
        const Rect across = shown.intersection({{rect.min.x, rect.min.y + radius}, {rect.max.x, rect.max.y - radius}});
        const Rect upright = shown.intersection({{rect.min.x + radius, rect.min.y}, {rect.max.x - radius, rect.max.y}});
        const auto area = [](const Rect& part) { return part.empty() ? 0 : part.width() * part.height(); };
        shown = area(across) >= area(upright) ? across : upright;
    };
    const auto largest = [](const CornerRadii& radii) { return std::max({radii.x, radii.y, radii.z, radii.w}); };
    if (shape.isRounded() && !shape.rect.empty()) {
        // The shape is in the painter's units, the patch in pixels.
        const Vec2 scale = bounds.size() / shape.rect.size();
        keepBand(bounds, largest(shape.fitted().radii) * std::max(scale.x, scale.y));
    }
    if (_clip.shape.isRounded())
        keepBand(_clip.shape.rect, largest(_clip.shape.fitted().radii));
    const Rect whole{glm::ceil(shown.min), glm::floor(shown.max)};
    if (shown.empty() || whole.empty() || whole.width() * whole.height() < smallestArea)
        return {};
    return whole;
}

void Painter::drawPatch(Patch patch, const RoundedRect& shape, const Texture& texture) {
    if (patch.extent().x <= 0)
        return;
    const bool aligned = patch.isAligned();
    // Art from the atlas keeps its size in whole pixels, so that it stays sharp. A photo's edges go to the nearest
    // pixel each, so that photos side by side, as the pages of a sliding banner are, leave no pixel between them.
    if (aligned)
        patch.snap((texture && Atlas::shared().isPage(texture)) || shape.isRounded() ? anyLength : thickestLine);

    // Comes after snapping, so that the area is where the picture lands, and before the picture's
    // own step, so that it concerns only what was drawn earlier.
    if (const std::optional<Rect> hidden = aligned && texture ? hiddenArea(patch, shape, texture) : std::nullopt)
        take({.kind = PaintStep::Kind::Hide, .area = *hidden}, false);
    if (!aligned || shape.isRounded()) {
        patch.addRings(_triangles, smoothEdge, radiusFractions(shape), true);
    } else if (const std::optional<Rect> area = texture ? std::nullopt : opaqueArea(patch)) {
        const Rect screen{{0, 0}, Vec2(_list.size())};
        const Vec4 color = patch.colors[0];
        if (area->contains(screen.min) && area->contains(screen.max)) {
            // A page's background: whatever came before it need not be drawn.
            take({.kind = PaintStep::Kind::CoverAll, .color = {color.r / 255, color.g / 255, color.b / 255, 1}}, false);
            return;
        }
        patch.addQuad(_triangles);
        return flushCovering(*area, Pixel(color + 0.5f));
    } else {
        patch.addQuad(_triangles);
    }
    flush(texture);
}

void Painter::flush(const Texture& texture) {
    cutTriangles();
    take({.kind = PaintStep::Kind::Add, .texture = texture}, true);
}

void Painter::flushCovering(const Rect& area, Pixel color) {
    cutTriangles();
    take({.kind = PaintStep::Kind::CoverThenAdd, .area = area, .pixel = color}, true);
}

void Painter::cutTriangles() {
    if (_side)
        cutSmoothly(_triangles, *_side);
    if (_sector)
        cutToSector();
}

// Turns the edge rather than the normal, which would not stay at right angles to it under uneven
// scaling. With x doubled and `inwards` (1, 1), the edge (-1, 1) becomes (-2, 1) and the normal
// points along (1, 2), not (2, 1). The turned `inwards` then picks the sign, which also serves
// mirrored transforms. `inwards` must have a length.
HalfPlane Painter::sideOf(Vec2 point, Vec2 inwards) const {
    const auto turned = [&](Vec2 vector) { return _toPixels.xAxis * vector.x + _toPixels.yAxis * vector.y; };
    const Vec2 normal = glm::normalize(leftOf(turned(leftOf(inwards))));
    return HalfPlane::through(_toPixels(point), glm::dot(normal, turned(inwards)) < 0 ? -normal : normal);
}

void Painter::cutSmoothly(Triangles& triangles, const HalfPlane& side) {
    _scratch.clear();
    _scratch.addSmoothlyInside(triangles, side);
    std::swap(triangles, _scratch);
}

/// A wide sector is not convex, so it is put together from wedges; only the outer two have a smooth edge.
void Painter::cutToSector() {
    const Sector& sector = *_sector;
    // A sweep of 270 gives three wedges of 90 degrees and one of 100 gives two of 50, each narrow
    // enough to be the overlap of two half planes. A sweep of 0 gives none and leaves nothing to
    // draw.
    const int wedges = static_cast<int>(std::ceil(std::abs(sector.sweepDegrees) / 90));
    const auto aheadOf = [&](int boundary) {
        const Vec2 ray = direction(sector.startDegrees + sector.sweepDegrees * boundary / wedges);
        return sideOf(sector.center, leftOf(ray) * glm::sign(sector.sweepDegrees));
    };

    const Triangles whole = std::exchange(_triangles, {});
    for (int i = 0; i < wedges; ++i) {
        const HalfPlane first = aheadOf(i);
        // The line on which the next wedge starts, seen from its other side, so that neighbours
        // share one boundary.
        const HalfPlane last = aheadOf(i + 1).opposite();
        std::vector<HalfPlane> seams;
        Triangles wedge = whole;
        if (i == 0)
            cutSmoothly(wedge, first);
        else
            seams.push_back(first);
        if (i == wedges - 1)
            cutSmoothly(wedge, last);
        else
            seams.push_back(last);
        _triangles.addInside(wedge, seams);
    }
}

} // namespace engine
