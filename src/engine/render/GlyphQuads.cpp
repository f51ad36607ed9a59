/*
 * Turns a laid-out text into textured quads, and remakes them only when the density, the
 * uprightness or the atlas generation differs from last time. The layout itself is not compared,
 * so a change to it shows only after `invalidate`, which sets a density of 0 that `Painter::text`
 * never passes.
 */
#include "engine/render/GlyphQuads.h"

#include "engine/render/Atlas.h"
#include "engine/render/GlyphCache.h"

namespace engine {

std::span<const GlyphQuads::Quad> GlyphQuads::of(const TextLayout& layout, float density, bool upright) {
    const int generation = Atlas::shared().generation();
    if (density != _density || upright != _upright || generation != _generation) {
        _density = density;
        _upright = upright;
        _generation = generation;
        // One counter for all caches, so equal stamps mean the same quads; `Painter::text`
        // compares them in place of the glyphs.
        static uint64_t lastStamp = 0;
        _stamp = ++lastStamp;
        _quads.clear();
        for (const TextLayout::Glyph& glyph : layout.glyphs())
            add(glyph);
    }
    return _quads;
}

void GlyphQuads::add(const TextLayout::Glyph& glyph) {
    constexpr float italicSlant = 0.2f;
    constexpr float unnoticedSizeError = 0.2f;
    const float wantedSize = glyph.look.size * _density;
    const float size = cachedGlyphSize(wantedSize);
    const float scale = std::abs(wantedSize - size) > unnoticedSizeError ? wantedSize / size : 1;

    Vec2 pen = glyph.pen * _density;
    int phase = 0;
    if (_upright) {
        // Narrow letters need fractions of a pixel to be evenly spaced; wide characters gain more from the grid.
        const float phases = glyph.wide ? 1 : glyphPhases;
        const float steps = std::round(pen.x * phases);
        pen = {std::floor(steps / phases), std::round(pen.y)};
        // `pen.x` is the whole pixel by now. At 2.4 with three phases, 7 steps give pixel 2 and
        // phase 1; at -0.4, -1 step gives pixel -1 and phase 2, as `floor` keeps the phase from
        // going negative.
        phase = static_cast<int>(steps - pen.x * phases);
    }

    const CachedGlyph& cached = cachedGlyph(*glyph.font, glyph.id, size, phase);
    const Rect& box = cached.pixels;
    if (box.empty())
        return;
    // A picture in colour keeps its own, and takes only the text's opacity.
    const std::optional<Color> color =
        cached.coloured ? Color::white().withAlpha(glyph.look.color ? glyph.look.color->a : 1) : glyph.look.color;
    Quad quad{{box.min, Vec2(box.min.x, box.max.y), box.max, Vec2(box.max.x, box.min.y)}, &cached.region, color};
    for (Vec2& corner : quad.corners)
        corner = pen + (corner + Vec2(glyph.look.italic ? corner.y * italicSlant : 0, 0)) * scale;
    _quads.push_back(quad);
}

} // namespace engine
