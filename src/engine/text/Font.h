// A typeface: which glyphs a text takes, how large they are, and what they look like at a pixel size.
#pragma once

#include "base/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using namespace base;

using GlyphId = uint32_t;

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    size_t character; ///< The index of the first character that the glyph stands for.
    float advance;
    Vec2 offset;
};

struct GlyphBitmap {
    glm::ivec2 origin{0}; ///< The bottom-left corner, seen from the pen.
    glm::ivec2 size{0};
    std::vector<uint8_t> coverage; ///< Top row first.
    /// The glyph's own red, green and blue, pixel by pixel as the coverage; empty for ink in the text's colour.
    std::vector<std::array<uint8_t, 3>> colours;
};

/// Fonts live as long as the process, and serve the UI thread only. The regular and the bold one draw what they lack
/// from fallbacks: emoji in colour, and other symbols in ink; the ids of those glyphs say which.
class Font {
public:
    static const Font& regular();
    static const Font& bold();
    static const Font& icons();
    /// One em is four staff spaces.
    static const Font& music();
    /// "icons" and "music" name those fonts; every other name, such as "Font/PingFang", is the regular one.
    static const Font& named(std::string_view name);

    ~Font();

    /// The glyph with that name ("clefs.G"), or the one that the text joins into ("arrow_back", "7").
    std::optional<GlyphId> findGlyph(std::string_view name) const;
    std::vector<ShapedGlyph> shape(std::u32string_view text) const;

    /// How far one character moves the pen at a font size.
    float advance(char32_t character, float size) const;
    /// The same at a whole font size, rounded to whole pixels, as text measured a character at a time adds it up.
    int advancePixels(char32_t character, int size) const;
    /// The box around the glyph's ink in ems, seen from the pen.
    Rect bounds(GlyphId glyph) const;

    /// Renders the outline as designed, moved by `shift` pixels.
    GlyphBitmap rasterize(GlyphId glyph, Vec2 pixelsPerEm, Vec2 shift) const;
    /// Renders with the horizontal strokes fitted to pixel rows, which keeps small text crisp.
    GlyphBitmap rasterizeHinted(GlyphId glyph, float pixelsPerEm, float shiftX) const;

private:
    struct Face;

    static const Font& emoji();
    static const Font& symbols();

    /// A fallback's glyph carries the fallback's place in the list, from 1, in the bits from here up.
    static constexpr int FallbackShift = 24;

    /// A fallback has none of its own.
    explicit Font(const std::string& path, int faceIndex = 0, std::vector<const Font*> fallbacks = {});

    std::vector<ShapedGlyph> shapeOwn(std::u32string_view text) const;
    /// Puts a fallback's glyphs in place of the missing ones, from the first that has them.
    void fillGaps(std::vector<ShapedGlyph>& glyphs, std::u32string_view text, size_t fallback) const;
    /// The font whose glyph that is, and its id there.
    std::pair<const Font&, GlyphId> owner(GlyphId glyph) const;
    /// For a font of pictures in colour, with no outlines.
    GlyphBitmap rasterizeColoured(GlyphId glyph, float pixelsPerEm) const;

    std::unique_ptr<Face> _face;
    std::vector<const Font*> _fallbacks;
};

} // namespace engine
