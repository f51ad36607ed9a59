/*
 * Turns the runs of a rich text into one flat list of characters with widths, and a list of glyphs
 * that point back into it. Widths are summed per character, because lines are broken by character,
 * while a font may give one character several glyphs or join several characters into one.
 */
#include "engine/text/ShapedText.h"

#include "base/Text.h"
#include "engine/text/LineBreaks.h"

namespace engine {

namespace {

constexpr float spacesInTab = 4;

bool isControl(char32_t code) {
    return code < U' ';
}

} // namespace

const Font& fontFor(const FontStyle& style, bool bold) {
    if (style.font && style.font != &Font::regular())
        return *style.font;
    return bold ? Font::bold() : Font::regular();
}

ShapedText::ShapedText(std::string_view text, const FontStyle& style) : fontSize(style.size) {
    for (const TextRun& run : parseRichText(text, style)) {
        const Font& font = fontFor(style, run.look.bold);
        const float size = run.look.size;
        const std::u32string codes = toUtf32(run.text);
        const size_t first = characters.size();
        for (const char32_t code : codes) {
            // The glyph loop below skips control characters, so a tab gets its width here and a
            // line feed stays at 0.
            const float advance = code == U'\t' ? spacesInTab * font.advance(U' ', size) : 0;
            characters.push_back({code, advance, static_cast<uint32_t>(runs.size())});
        }
        runs.push_back({&font, run.look});

        for (const ShapedGlyph& glyph : font.shape(codes)) {
            const auto index = static_cast<uint32_t>(first + glyph.character);
            Character& character = characters[index];
            if (isControl(character.code))
                continue;
            // The width gathered so far is where this glyph starts: a second glyph of the same
            // character lands after the first.
            if (!isBlank(character.code))
                glyphs.push_back({glyph.id, index, glyph.offset * size + Vec2(character.advance, 0)});
            character.advance += glyph.advance * size;
        }
    }
}

float ShapedText::width() const {
    float widest = 0;
    float line = 0;
    for (const Character& character : characters) {
        line = character.code == U'\n' ? 0 : line + character.advance;
        widest = std::max(widest, line);
    }
    return widest;
}

} // namespace engine
