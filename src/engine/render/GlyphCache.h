// The glyphs of texts, rasterised into the atlas at the pixel sizes at which they are shown.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

struct CachedGlyph {
    TextureRegion region;
    Rect pixels;           ///< Seen from the pen; empty for a glyph without ink.
    bool coloured = false; ///< In its own colours, which the text's colour leaves alone.
};

/// A pen can stand at this many places within a pixel.
constexpr int glyphPhases = 3;

/// The nearest size that the cache keeps. Large sizes are sparse, and their glyphs are scaled a little.
float cachedGlyphSize(float pixelsPerEm);

/// `pixelsPerEm` comes from `cachedGlyphSize`. Valid until the atlas starts afresh.
const CachedGlyph& cachedGlyph(const Font& font, GlyphId glyph, float pixelsPerEm, int phase);

/// The part of a glyph from `corner` (bottom left, seen from the pen) on, as white ink or in its own colours.
Picture glyphPicture(const GlyphBitmap& bitmap, PixelSize corner, PixelSize size);

} // namespace engine
