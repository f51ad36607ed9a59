/*
 * Shapes text and draws glyphs, with HarfBuzz for the choice and position of glyphs and FreeType
 * for their outlines and pictures. Shaped measures are in ems, so one result serves any size; the
 * size comes in when a glyph is drawn. Where a font lacks a glyph, shape() asks its fallbacks in
 * order and marks the upper bits of the glyph ids they supply. Functions that take a glyph id pass
 * it through owner() first, which finds the font that it belongs to.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

// A .ttc file holds several faces. The constructor gives the same index to FreeType and HarfBuzz,
// since glyph ids hold for one face.
constexpr int simplifiedChineseFace = 2;
// FreeType counts lengths in 64ths of a pixel, so 1.5 pixels are 96.
constexpr float subpixels = 64;

FT_Library library() {
    // The library is made on first use and never released, so the static fonts can still close
    // their faces when the program exits.
    static const FT_Library shared = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return shared;
}

/// The font lies in a folder named after its package's version.
std::string musicFontPath() {
    const std::filesystem::path root = "/usr/share/lilypond";
    const std::filesystem::path file = "fonts/otf/emmentaler-20.otf";
    // With an error code, a missing folder gives an empty loop instead of an exception. The path
    // returned at the end then fails to open in the constructor of Font, whose error names it.
    std::error_code ignored;
    for (const auto& version : std::filesystem::directory_iterator(root, ignored)) {
        if (exists(version.path() / file, ignored))
            return version.path() / file;
    }
    return root / file;
}

/// A sum of weighted bytes, which rounding may carry a little past the largest.
uint8_t toByte(float value) {
    // Without the limit, 255.6 would round to 256 and wrap to 0.
    return static_cast<uint8_t>(std::lround(std::min(value, 255.0f)));
}

FT_Pos toSubpixels(float pixels) {
    return std::lround(pixels * subpixels);
}

/// The glyphs of a cluster, which shows as one character, share the index of its first character.
size_t clusterEnd(const std::vector<ShapedGlyph>& glyphs, size_t first) {
    // For glyphs of the characters 0, 0, 1, the cluster that starts at 0 ends at 2. `first` must
    // be a valid index.
    size_t end = first + 1;
    while (end < glyphs.size() && glyphs[end].character == glyphs[first].character)
        ++end;
    return end;
}

bool anyMissing(const std::vector<ShapedGlyph>& glyphs, size_t first, size_t end) {
    // Glyph 0 is what a font gives for a character it lacks. An empty range has none missing.
    return std::any_of(glyphs.begin() + static_cast<std::ptrdiff_t>(first),
                       glyphs.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const ShapedGlyph& glyph) { return glyph.id == 0; });
}

GlyphBitmap render(FT_GlyphSlot slot, Vec2 shift) {
    // The shift has to come before rendering, because a fraction of a pixel changes how much of
    // each pixel is covered.
    FT_Outline_Translate(&slot->outline, toSubpixels(shift.x), toSubpixels(shift.y));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap;
    bitmap.size = {source.width, source.rows};
    // The origin is the lower left corner with y upwards, while bitmap_top is the height of the
    // upper edge above the baseline: a top of 10 and 12 rows give -2.
    bitmap.origin = {slot->bitmap_left, slot->bitmap_top - bitmap.size.y};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows may be padded, so they are copied one by one, `pitch` bytes apart, from the top
        // down.
        const uint8_t* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
    }
    return bitmap;
}

} // namespace

// The FreeType and HarfBuzz handles of one font, opened from the same file and freed together.
struct Font::Face {
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    // findGlyph() and shapeOwn() both reuse this buffer and clear it first, so calls of these on
    // one font must not overlap.
    hb_buffer_t* buffer = hb_buffer_create();
    /// From the font's own header, which FreeType reads only for outlines.
    float unitsPerEm = 0;
    /// A font of pictures in colour has them at a few sizes, and we take the largest.
    std::optional<int> strike;
    float strikePixels = 0;

    // This also runs when the font could not be opened. The handles are still null then, which
    // these functions accept.
    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_Face(outlines);
    }

    // With 1000 units to the em, 500 units are 0.5.
    float toEms(long units) const { return static_cast<float>(units) / unitsPerEm; }

    void findStrike() {
        // A colour font that also has outlines gets no strike and is drawn from its outlines.
        if (!FT_HAS_COLOR(outlines) || FT_IS_SCALABLE(outlines))
            return;
        for (int index = 0; index < outlines->num_fixed_sizes; ++index) {
            // y_ppem is in 64ths too: 6976 stands for 109 pixels.
            const float pixels = static_cast<float>(outlines->available_sizes[index].y_ppem) / subpixels;
            if (pixels > strikePixels) {
                strike = index;
                strikePixels = pixels;
            }
        }
    }

    /// Into the glyph slot, measured in 64ths of the strike's pixels.
    bool loadPicture(GlyphId glyph) const {
        // The size must be selected before the glyph is loaded. Other pixel formats are refused
        // because rasterizeColoured() reads four bytes for each pixel.
        return FT_Select_Size(outlines, *strike) == 0 && FT_Load_Glyph(outlines, glyph, FT_LOAD_COLOR) == 0 &&
               outlines->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    }
};

// The fallbacks are held as plain pointers and must outlive this font.
Font::Font(const std::string& path, int faceIndex, std::vector<const Font*> fallbacks)
    : _face(std::make_unique<Face>()), _fallbacks(std::move(fallbacks)) {
    if (FT_New_Face(library(), path.c_str(), faceIndex, &_face->outlines) != 0)
        throw std::runtime_error("Cannot open the font " + path + "; `make build` installs it");
    _face->findStrike();

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, faceIndex);
    // A new HarfBuzz font is scaled to its units per em, so its positions come in font units, as
    // toEms() expects. It holds its own reference to the face, and the face to the file, so both
    // can be let go below.
    _face->shaper = hb_font_create(face);
    _face->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

// Defined here, where Face is a complete type, as the unique_ptr needs to delete it.
Font::~Font() = default;

const Font& Font::regular() {
    // The order of the fallbacks matters: a character that both have is taken from the emoji. Both
    // fonts are finished before this one and so are destroyed after it.
    static const Font font("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", simplifiedChineseFace,
                           {&emoji(), &symbols()});
    return font;
}

const Font& Font::bold() {
    static const Font font("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", simplifiedChineseFace,
                           {&emoji(), &symbols()});
    return font;
}

const Font& Font::emoji() {
    static const Font font("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    return font;
}

const Font& Font::symbols() {
    static const Font font("/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf");
    return font;
}

const Font& Font::icons() {
    static const Font font("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    return font;
}

const Font& Font::music() {
    static const Font font(musicFontPath());
    return font;
}

const Font& Font::named(std::string_view name) {
    // A name that is not known gives the regular font.
    if (name == "icons")
        return icons();
    return name == "music" ? music() : regular();
}

std::optional<GlyphId> Font::findGlyph(std::string_view name) const {
    // Index 0 means that no glyph has this name. The copy provides the terminating zero that
    // FreeType needs.
    if (const GlyphId named = FT_Get_Name_Index(_face->outlines, std::string(name).c_str()))
        return named;

    hb_buffer_t* buffer = _face->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, name.data(), static_cast<int>(name.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    // An icon font can draw a whole word such as "home" as one ligature, so the name is shaped as
    // text with the default features on. It counts as found if exactly one glyph comes out and it
    // is not the missing one.
    hb_shape(_face->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    if (count != 1 || glyphs->codepoint == 0)
        return std::nullopt;
    return glyphs->codepoint;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text) const {
    std::vector<ShapedGlyph> glyphs = shapeOwn(text);
    // Each pass sees only what the earlier fallbacks left missing, and returns at once if nothing
    // is.
    for (size_t fallback = 0; fallback < _fallbacks.size(); ++fallback)
        fillGaps(glyphs, text, fallback);
    return glyphs;
}

void Font::fillGaps(std::vector<ShapedGlyph>& glyphs, std::u32string_view text, size_t fallback) const {
    if (!anyMissing(glyphs, 0, glyphs.size()))
        return;
    // The first fallback is marked 1, since 0 in the upper bits stands for the font itself.
    const GlyphId mark = GlyphId(fallback + 1) << FallbackShift;
    // Past the last glyph this gives the length of the text, so a run at the end reaches to its
    // last character.
    const auto characterAt = [&](const std::vector<ShapedGlyph>& of, size_t glyph) {
        return glyph < of.size() ? of[glyph].character : text.size();
    };
    std::vector<ShapedGlyph> filled;
    const auto keep = [&](const std::vector<ShapedGlyph>& from, size_t first, size_t end) {
        filled.insert(filled.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
                      from.begin() + static_cast<std::ptrdiff_t>(end));
    };
    for (size_t first = 0; first < glyphs.size();) {
        size_t end = clusterEnd(glyphs, first);
        if (!anyMissing(glyphs, first, end)) {
            keep(glyphs, first, end);
            first = end;
            continue;
        }
        // Clusters that lack a glyph go to the fallback together, so that emoji which join stay joined. A cluster goes
        // whole: a heart with its colour selector would otherwise vanish, and a keycap show its digit twice.
        while (end < glyphs.size() && anyMissing(glyphs, end, clusterEnd(glyphs, end)))
            end = clusterEnd(glyphs, end);
        const size_t start = glyphs[first].character;
        // The text runs from left to right, so character indices rise with the glyphs and the run
        // is one piece of the text.
        std::vector<ShapedGlyph> theirs =
            _fallbacks[fallback]->shape(text.substr(start, characterAt(glyphs, end) - start));
        for (ShapedGlyph& glyph : theirs) {
            // The fallback counts from the start of the piece: its character 1 in a run that
            // starts at 3 is character 4 of the text.
            glyph.character += start;
            // A missing glyph stays 0, so that the next fallback can still find the gap. The mark
            // is or-ed in, so a fallback's own ids must not carry one, which holds as long as it
            // has no fallbacks itself.
            glyph.id |= glyph.id != 0 ? mark : 0;
        }
        if (theirs.empty())
            keep(glyphs, first, end);
        // Each cluster that the fallback draws whole takes its glyphs; any other keeps the font's own.
        for (size_t cluster = 0; cluster < theirs.size();) {
            const size_t next = clusterEnd(theirs, cluster);
            if (anyMissing(theirs, cluster, next)) {
                const size_t from = theirs[cluster].character;
                // The two fonts may divide the run into clusters differently, so the font's own
                // glyphs are chosen by character: if the missing cluster is at 4 and the next at
                // 5, those with indices from 4 up to but not including 5 stay.
                const size_t to = next < theirs.size() ? theirs[next].character : characterAt(glyphs, end);
                for (size_t own = first; own < end; ++own)
                    if (glyphs[own].character >= from && glyphs[own].character < to)
                        keep(glyphs, own, own + 1);
            } else {
                keep(theirs, cluster, next);
            }
            cluster = next;
        }
        first = end;
    }
    glyphs = std::move(filled);
}

std::pair<const Font&, GlyphId> Font::owner(GlyphId glyph) const {
    // With the upper bits at 2 and the lower at 7, this is glyph 7 of _fallbacks[1]. An unmarked
    // id belongs to this font, which is how callers that hand the glyph on come to an end.
    const GlyphId place = glyph >> FallbackShift;
    if (place == 0 || place > _fallbacks.size())
        return {*this, glyph};
    return {*_fallbacks[place - 1], glyph & ((GlyphId(1) << FallbackShift) - 1)};
}

std::vector<ShapedGlyph> Font::shapeOwn(std::u32string_view text) const {
    // Without ligatures the caret can stand between any two letters.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = _face->buffer;
    hb_buffer_clear_contents(buffer);
    // hb_buffer_add() does not set the content type, and shaping requires it.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster value is the index of the character, and comes back as ShapedGlyph::character.
    for (size_t i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer, text[i], i);
    // Direction and language are set first because guessing fills in only what is unset, here the
    // script. The language lets the font choose the Simplified Chinese forms of characters that
    // several languages share.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("zh-Hans", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    // After shaping, `codepoint` holds a glyph id and no longer a character.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset{_face->toEms(positions[i].x_offset), _face->toEms(positions[i].y_offset)};
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, _face->toEms(positions[i].x_advance), offset});
    }
    return glyphs;
}

float Font::advance(char32_t character, float size) const {
    const GlyphId glyph = FT_Get_Char_Index(_face->outlines, character);
    if (glyph == 0) {
        // The first fallback that has the character decides. If none has it, the width is that of
        // this font's glyph for missing characters.
        for (const Font* fallback : _fallbacks)
            if (FT_Get_Char_Index(fallback->_face->outlines, character) != 0)
                return fallback->advance(character, size);
    }
    // An advance of 500 units in a font of 1000 to the em is 10 pixels at size 20.
    return _face->toEms(hb_font_get_glyph_h_advance(_face->shaper, glyph)) * size;
}

int Font::advancePixels(char32_t character, int size) const {
    return static_cast<int>(std::lround(advance(character, static_cast<float>(size))));
}

Rect Font::bounds(GlyphId glyph) const {
    // For a glyph of its own, owner() returns this very font, so the call goes on below.
    if (const auto [font, id] = owner(glyph); &font != this)
        return font.bounds(id);
    const bool isPicture = _face->strike.has_value();
    if (isPicture ? !_face->loadPicture(glyph) : FT_Load_Glyph(_face->outlines, glyph, FT_LOAD_NO_SCALE) != 0)
        return {};
    const auto toEms = [&](FT_Pos length) {
        // Outlines are loaded unscaled, in font units. Pictures are measured in 64ths of the
        // strike's pixels: 6976 / 64 / 109 is 1 em.
        return isPicture ? static_cast<float>(length) / subpixels / _face->strikePixels : _face->toEms(length);
    };
    const FT_Glyph_Metrics& metrics = _face->outlines->glyph->metrics;
    const Vec2 topLeft{toEms(metrics.horiBearingX), toEms(metrics.horiBearingY)};
    // Bearings give the upper left corner with y upwards, so the height is subtracted for the
    // lower corner and the width added for the right one.
    return {topLeft - Vec2(0, toEms(metrics.height)), topLeft + Vec2(toEms(metrics.width), 0)};
}

GlyphBitmap Font::rasterize(GlyphId glyph, Vec2 pixelsPerEm, Vec2 shift) const {
    if (const auto [font, id] = owner(glyph); &font != this)
        return font.rasterize(id, pixelsPerEm, shift);
    // Pictures take the vertical size for both directions and ignore the shift.
    if (_face->strike)
        return rasterizeColoured(glyph, pixelsPerEm.y);
    const FT_Face face = _face->outlines;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
        return {};
    // Scaling the outline ourselves avoids the whole-pixel sizes that some fonts ask for.
    constexpr float fixedPointOne = 65536;
    // The matrix takes font units to 64ths of a pixel, in 16.16 fixed point. For 1000 units to the
    // em and 20 pixels it is 20 / 1000 * 64 * 65536, about 83886, which takes a point at 500 units
    // to 640, or 10 pixels.
    const Vec2 scale = pixelsPerEm * _face->toEms(1) * subpixels * fixedPointOne;
    const FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
    FT_Outline_Transform(&face->glyph->outline, &matrix);
    return render(face->glyph, shift);
}

GlyphBitmap Font::rasterizeHinted(GlyphId glyph, float pixelsPerEm, float shiftX) const {
    if (const auto [font, id] = owner(glyph); &font != this)
        return font.rasterizeHinted(id, pixelsPerEm, shiftX);
    if (_face->strike)
        return rasterizeColoured(glyph, pixelsPerEm);
    const FT_Face face = _face->outlines;
    // A zero width means the same as the height, and a zero resolution means 72 dpi, where a point
    // is a pixel. Light hinting fits the outline to the pixel grid vertically, so only a
    // horizontal shift is offered. Embedded bitmaps are refused because render() needs an outline
    // to move.
    if (FT_Set_Char_Size(face, 0, toSubpixels(pixelsPerEm), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    return render(face->glyph, {shiftX, 0});
}

// Each pixel averages the part of the picture that it covers, in premultiplied colour, so that a picture made smaller
// keeps its edges smooth and one made larger its pixels soft.
GlyphBitmap Font::rasterizeColoured(GlyphId glyph, float pixelsPerEm) const {
    if (!_face->loadPicture(glyph))
        return {};
    const FT_GlyphSlot slot = _face->outlines->glyph;
    const FT_Bitmap& source = slot->bitmap;
    // The target pixels for each pixel of the strike: 0.5 for a size of 54.5 and a strike of 109.
    const float scale = pixelsPerEm / _face->strikePixels;
    const Vec2 topLeft = Vec2(slot->bitmap_left, slot->bitmap_top) * scale;
    const Vec2 extent = Vec2(source.width, source.rows) * scale;
    // The box is widened to whole pixels: a top at 10.4 and a height of 12 give rows from -2 to
    // 11.
    const glm::ivec2 min(std::floor(topLeft.x), std::floor(topLeft.y - extent.y));
    const glm::ivec2 max(std::ceil(topLeft.x + extent.x), std::ceil(topLeft.y));

    GlyphBitmap bitmap;
    bitmap.origin = min;
    bitmap.size = max - min;
    const size_t pixels = static_cast<size_t>(bitmap.size.x) * static_cast<size_t>(bitmap.size.y);
    bitmap.coverage.reserve(pixels);
    bitmap.colours.reserve(pixels);
    // Along one axis, the source pixels under a target pixel and how much of each it covers.
    const auto overlaps = [scale](float start, int count, auto&& visit) {
        // At a scale of 0.5, the target pixel that starts at 3 covers source pixels 6 and 7 whole;
        // at a scale of 2 it covers half of source pixel 1. The limits on the index skip what lies
        // outside the picture, which thus counts as transparent.
        const float from = start / scale, to = (start + 1) / scale;
        for (int index = std::max(int(std::floor(from)), 0); index < std::min(int(std::ceil(to)), count); ++index)
            visit(index, std::min(to, float(index + 1)) - std::max(from, float(index)));
    };
    for (int row = 0; row < bitmap.size.y; ++row) {
        for (int column = 0; column < bitmap.size.x; ++column) {
            glm::vec4 sum{0};
            // Rows run from the top down. With the picture's top at 10.4 and the box's at 11, row
            // 0 starts at -0.6, partly above the picture.
            overlaps(topLeft.y - float(max.y - row), int(source.rows), [&](int sourceRow, float height) {
                const uint8_t* line = source.buffer + sourceRow * source.pitch;
                overlaps(float(min.x + column) - topLeft.x, int(source.width), [&](int sourceColumn, float width) {
                    const uint8_t* bgra = line + 4 * sourceColumn;
                    sum += glm::vec4(bgra[2], bgra[1], bgra[0], bgra[3]) * (width * height);
                });
            });
            // A pixel wholly inside the picture has gathered an area of 1 / scale² source pixels,
            // so this makes the sum an average.
            sum *= scale * scale;
            // FreeType's colours are premultiplied, and the bitmap stores them without alpha: 64
            // at an alpha of 128 becomes 127.5. A fully transparent pixel becomes black, which
            // avoids dividing by zero.
            const glm::vec3 straight = sum.a > 0 ? glm::vec3(sum) * (255 / sum.a) : glm::vec3(0);
            bitmap.coverage.push_back(toByte(sum.a));
            bitmap.colours.push_back({toByte(straight.r), toByte(straight.g), toByte(straight.b)});
        }
    }
    return bitmap;
}

} // namespace engine
