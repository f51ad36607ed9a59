/*
 * Keeps rasterised glyphs for one generation of the atlas, keyed by font, glyph, size step and
 * phase. A caller first rounds its wanted size with `cachedGlyphSize`, then asks `cachedGlyph`,
 * which rasterises on the first request and hands out the stored entry afterwards. The map is a
 * function-local static, so all callers share it.
 */
#include "engine/render/GlyphCache.h"

#include "engine/render/Atlas.h"
#include "engine/render/VectorArt.h"

#include <unordered_map>

namespace engine {

namespace {

constexpr float stepsPerPixel = 4;
constexpr float largestExactSize = 96;
constexpr float largestSize = 400;

struct Key {
    const Font* font;
    GlyphId glyph;
    int sizeSteps;
    int phase;

    bool operator==(const Key&) const = default;
};

// The fields take separate bits: a phase below 3 needs two, and sizes up to 400 give at most 1600
// steps, which shifted by two stay below bit 16, where the glyph begins.
struct KeyHash {
    size_t operator()(const Key& key) const {
        return std::hash<const Font*>()(key.font) ^ (size_t(key.glyph) << 16 | key.sizeSteps << 2 | key.phase);
    }
};

CachedGlyph rasterize(const Font& font, GlyphId glyph, float pixelsPerEm, int phase) {
    const GlyphBitmap bitmap = font.rasterizeHinted(glyph, pixelsPerEm, float(phase) / glyphPhases);
    if (bitmap.coverage.empty())
        return {};
    // A clear margin keeps the edge smooth when the glyph is turned or scaled.
    const PixelSize corner = bitmap.origin - 1;
    const PixelSize size = bitmap.size + 2;
    return {Atlas::shared().add(glyphPicture(bitmap, corner, size)), {corner, corner + size}, !bitmap.colours.empty()};
}

} // namespace

float cachedGlyphSize(float pixelsPerEm) {
    if (pixelsPerEm > largestExactSize)
        return std::min(std::round(roundUpToLadder(pixelsPerEm)), largestSize);
    // To the nearest quarter pixel, so 13.1 becomes 13, and never below 1.
    return std::max(std::round(pixelsPerEm * stepsPerPixel) / stepsPerPixel, 1.0f);
}

const CachedGlyph& cachedGlyph(const Font& font, GlyphId glyph, float pixelsPerEm, int phase) {
    static std::unordered_map<Key, CachedGlyph, KeyHash> glyphs;
    static int generation = 0;
    // Older entries hold regions of an atlas that has started afresh since, so they go before the
    // lookup.
    if (generation != Atlas::shared().generation()) {
        glyphs.clear();
        generation = Atlas::shared().generation();
    }
    const auto [entry, isNew] =
        glyphs.try_emplace({&font, glyph, static_cast<int>(pixelsPerEm * stepsPerPixel), phase});
    if (isNew)
        entry->second = rasterize(font, glyph, pixelsPerEm, phase);
    return entry->second;
}

Picture glyphPicture(const GlyphBitmap& bitmap, PixelSize corner, PixelSize size) {
    Picture ink(bitmap.size);
    const bool coloured = !bitmap.colours.empty();
    size_t index = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (Pixel& pixel : ink.row(y)) {
            const std::array<uint8_t, 3> colour =
                coloured ? bitmap.colours[index] : std::array<uint8_t, 3>{255, 255, 255};
            pixel = {colour[0], colour[1], colour[2], bitmap.coverage[index++]};
        }
    }
    // `offset` counts up from the bottom, `paste` down from the top: 12 rows, an offset of 1 and
    // ink of 10 rows give 12 - 1 - 10 = 1.
    const PixelSize offset = bitmap.origin - corner;
    Picture picture(size);
    picture.paste(ink, {offset.x, size.y - offset.y - ink.height()});
    return picture;
}

} // namespace engine
