// A text turned into glyphs and widths, before it is broken into lines.
#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// Only the regular font has a bold weight.
const Font& fontFor(const FontStyle& style, bool bold);

struct ShapedText {
    struct Run {
        const Font* font;
        TextLook look;
    };

    struct Character {
        char32_t code;
        float advance;
        uint32_t run;
    };

    struct Glyph {
        GlyphId id;
        uint32_t character;
        Vec2 offset; ///< From the start of its character.
    };

    ShapedText(std::string_view text, const FontStyle& style);

    /// The width of the widest line when nothing wraps, trailing spaces included.
    float width() const;

    float fontSize;
    std::vector<Run> runs;
    std::vector<Character> characters; ///< Without the tags.
    std::vector<Glyph> glyphs;         ///< In the order of their characters; blanks have none.
};

} // namespace engine
