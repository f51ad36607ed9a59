// A shaped text broken into lines and placed in a box: where each glyph is drawn and where the caret stands.
#pragma once

#include "engine/text/ShapedText.h"

#include <span>

namespace engine {

/// Positions are in the space of the box. Indices count characters (code points), without the tags.
class TextLayout {
public:
    /// The height of a line, in font sizes.
    static constexpr float lineHeight = 1.3f;

    struct Glyph {
        const Font* font;
        GlyphId id;
        Vec2 pen; ///< On the baseline.
        TextLook look;
        bool wide;
    };

    struct Line {
        size_t first;
        size_t end;  ///< Past its last character; a line feed belongs to no line.
        Rect bounds; ///< Without the blanks at which it wrapped.
        float baseline;
    };

    /// A box without width does not wrap, and one without height does not truncate.
    TextLayout(const ShapedText& text, const ParagraphStyle& style, const Rect& box);

    std::span<const Glyph> glyphs() const { return _glyphs; }
    /// At least one, even for the empty text.
    std::span<const Line> lines() const { return _lines; }
    /// Around all lines.
    const Rect& bounds() const { return _bounds; }
    /// Whether some of the text is not shown.
    bool truncated() const { return _truncated; }

    /// The cell of a character, as high as its line; past the end of a line it has no width.
    Rect characterRect(size_t index) const;
    /// The caret before character `index`: no width, as high as its line.
    Rect caretRect(size_t index) const;
    /// The caret index nearest to a point.
    size_t indexAt(Vec2 point) const;
    size_t lineOf(size_t index) const;

private:
    struct Cell {
        float left = 0;
        float right = 0;
    };

    void placeLine(const ShapedText& text, Line& line, bool ellipsis);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<Cell> _cells;
    Rect _bounds;
    bool _truncated = false;
};

} // namespace engine
