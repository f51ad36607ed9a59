/*
 * Turns a line of text into one SVG path element from the glyph outlines of two installed fonts.
 * letter() keeps a single Typeface for the whole process, asks it for an Outline in font units,
 * then scales and places that outline with a matrix. Outline::add is what FreeType calls for each
 * stroke, so the path grows while outlineOf() moves along the text. Text that leaves no strokes,
 * such as a lone space, gives an empty string.
 */
#include "server/art/Lettering.h"

#include "base/Text.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <mutex>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace server {

namespace {

constexpr const char* fontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int simplifiedChineseFace = 2;
/// Draws what the first lacks, such as emoji.
constexpr const char* symbolsFile = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
/// How far the middle of a character lies above the baseline, in ems.
constexpr float middleHeight = 0.38f;

/// A line in the units of the first font, with y upwards.
struct Outline {
    std::string path;
    double width = 0;
    /// Of the glyph being added, from its font's units.
    double scale = 1;

    // The points are relative to the glyph's own origin, so the width reached so far shifts them
    // right: with a scale of 0.5 and a width of 1000, an x of 200 is written as 1100. Returning 0
    // tells FreeType to go on.
    static int add(void* self, char command, std::initializer_list<const FT_Vector*> points) {
        Outline& outline = *static_cast<Outline*>(self);
        outline.path += command;
        for (const FT_Vector* point : points)
            outline.path +=
                fmt::format("{:.0f} {:.0f} ", point->x * outline.scale + outline.width, point->y * outline.scale);
        return 0;
    }
};

constexpr FT_Outline_Funcs pen{
    .move_to = [](const FT_Vector* to, void* self) { return Outline::add(self, 'M', {to}); },
    .line_to = [](const FT_Vector* to, void* self) { return Outline::add(self, 'L', {to}); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* self) {
            return Outline::add(self, 'Q', {control, to});
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
            return Outline::add(self, 'C', {first, second, to});
        },
};

class Typeface {
public:
    Typeface() {
        // If the first font does not open, the second is not tried and both faces stay null, so
        // outlineOf() skips every character.
        if (FT_Init_FreeType(&_library) == 0 && FT_New_Face(_library, fontFile, simplifiedChineseFace, &_face) == 0 &&
            FT_New_Face(_library, symbolsFile, 0, &_symbols) != 0)
            _symbols = nullptr;
    }
    ~Typeface() { FT_Done_FreeType(_library); }

    float unitsPerEm() const { return _face->units_per_EM; }

    Outline outlineOf(std::string_view text) {
        // Held for the whole line, because loading a character overwrites the one glyph slot that
        // the face has.
        const std::lock_guard lock(_mutex);
        Outline outline;
        for (const char32_t character : base::toUtf32(text)) {
            const FT_Face face = faceFor(character);
            if (!face || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0)
                continue;
            // With 1000 units per em in the first font and 2048 in the symbols, a symbol shrinks
            // by about 0.488.
            outline.scale = double(_face->units_per_EM) / face->units_per_EM;
            FT_Outline_Decompose(&face->glyph->outline, &pen, &outline);
            outline.width += face->glyph->advance.x * outline.scale;
        }
        return outline;
    }

private:
    FT_Face faceFor(char32_t character) const {
        // A character that both fonts lack stays with the first, which draws its missing-glyph
        // shape.
        const bool onlySymbols = _face && _symbols && FT_Get_Char_Index(_face, character) == 0 &&
                                 FT_Get_Char_Index(_symbols, character) != 0;
        return onlySymbols ? _symbols : _face;
    }

    std::mutex _mutex;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    FT_Face _symbols = nullptr;
};

} // namespace

std::string letter(std::string_view text, const LetterStyle& style) {
    static Typeface typeface;
    const Outline outline = typeface.outlineOf(text);
    // Has to come before unitsPerEm(), which needs an opened face.
    if (outline.path.empty())
        return "";

    const float width = static_cast<float>(outline.width);
    const float scale = std::min(style.size / typeface.unitsPerEm(), style.maxWidth / width);
    const float left = style.x - (style.isCentred ? width * scale / 2 : 0);
    // At a final size of 100 the baseline lies 38 below y. The matrix scales y negatively, since
    // fonts count upwards and SVG downwards.
    const float baseline = style.y + middleHeight * typeface.unitsPerEm() * scale;
    return fmt::format(
        R"svg(<path transform="matrix({0:.5f} 0 0 -{0:.5f} {1:.1f} {2:.1f})" fill="#FFF" fill-opacity="{3}" d="{4}"/>)svg",
        scale, left, baseline, style.opacity, outline.path);
}

} // namespace server
