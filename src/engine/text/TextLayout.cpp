/*
 * Breaks a shaped text greedily into lines, drops or shortens those that do not fit, and only then
 * places the rest in the box. Breaking measures downwards from the first line's top, so the number
 * and widths of the lines are settled before alignment turns them into box positions, where y
 * grows upwards. Placing fills a table of cells, one per character and one more for the end, which
 * the caret and point queries read together with the lines.
 */
#include "engine/text/TextLayout.h"

#include "base/Text.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
/// A box made exactly as large as its text must hold it despite rounding.
constexpr float slack = 0.1f;
/// The middle of a Chinese character above the baseline, in ems; lines are centred on it.
constexpr float ideographMiddle = 0.38f;
constexpr char32_t ellipsisCode = U'…';

struct BrokenLine {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
    float top = 0; ///< Downwards from the top of the first line.
    bool ellipsis = false;

    float bottom() const { return top + fontSize * TextLayout::lineHeight; }
};

float widthOf(const ShapedText& text, size_t first, size_t end) {
    float width = 0;
    for (size_t i = first; i < end; ++i)
        width += text.characters[i].advance;
    return width;
}

/// The longest line from `first` on that fits; a word wider than the limit is split.
BrokenLine takeLine(const ShapedText& text, size_t first, float limit) {
    const auto& characters = text.characters;
    size_t lastBreak = first;
    float width = 0;
    size_t end = first;
    for (; end < characters.size() && characters[end].code != U'\n'; ++end) {
        const auto& character = characters[end];
        // A line takes its first character even when that is too wide, or breakLines would never
        // advance. Characters without width, such as the later ones of a ligature, stay with the
        // one before them.
        if (end > first && character.advance > 0) {
            if (canBreakBetween(characters[end - 1].code, character.code))
                lastBreak = end;
            if (width + character.advance > limit + slack && !isBlank(character.code)) {
                // With a limit of 10 and advances of 3, "ab cd" overflows at "c" (9 + 3). The last
                // break is at index 3, so the space stays in the line, but the width counts only
                // "ab": 6.
                end = lastBreak > first ? lastBreak : end;
                size_t inkEnd = end;
                while (inkEnd > first && isBlank(characters[inkEnd - 1].code))
                    --inkEnd;
                return {first, end, widthOf(text, first, inkEnd)};
            }
        }
        width += character.advance;
    }
    return {first, end, width};
}

float largestFontSize(const ShapedText& text, const BrokenLine& line) {
    // An empty line has no character to ask, so it takes the text's own size and keeps its height.
    float size = line.first == line.end ? text.fontSize : 0;
    for (size_t i = line.first; i < line.end; ++i)
        size = std::max(size, text.runs[text.characters[i].run].look.size);
    return size;
}

std::vector<BrokenLine> breakLines(const ShapedText& text, float limit, float lineSpacing) {
    std::vector<BrokenLine> lines;
    float top = 0;
    for (size_t first = 0;;) {
        BrokenLine& line = lines.emplace_back(takeLine(text, first, limit));
        line.fontSize = largestFontSize(text, line);
        line.top = top;
        top += line.fontSize * TextLayout::lineHeight * lineSpacing;
        if (line.end == text.characters.size())
            return lines;
        // A line feed is stepped over, while a wrapped line's end is already the next start. A
        // text ending in a line feed thus gets a last, empty line.
        first = line.end + (text.characters[line.end].code == U'\n' ? 1 : 0);
    }
}

size_t countShownLines(std::span<const BrokenLine> lines, const ParagraphStyle& style, float height) {
    size_t count = style.maxLines > 0 ? std::min<size_t>(lines.size(), style.maxLines) : lines.size();
    if (style.verticalOverflow == VerticalOverflow::Overflow || height <= 0)
        return count;
    // The white space above and below the ink may stick out.
    const auto inkBottom = [](const BrokenLine& line) { return line.top + line.fontSize; };
    // At size 20 and spacing 1 the second line starts at 26. Its ink ends at 46, so a box 46 high
    // keeps it, although the line reaches down to 52. One line must remain, as the constructor
    // reads the last one.
    while (count > 1 && inkBottom(lines[count - 1]) > height + slack)
        --count;
    return count;
}

/// The ellipsis looks like the character before it.
const ShapedText::Run& runAtEnd(const ShapedText& text, size_t end) {
    return text.runs[text.characters[std::max<size_t>(end, 1) - 1].run];
}

void endInEllipsis(const ShapedText& text, BrokenLine& line, float limit) {
    const auto markWidth = [&] {
        const auto& run = runAtEnd(text, line.end);
        return run.font->advance(ellipsisCode, run.look.size);
    };
    // A wrapped line's width leaves out its trailing blanks, but the loop subtracts them too, so
    // the sum starts afresh. The mark is measured again after each removal, since the run at the
    // end may change; it stays even if nothing else fits.
    line.width = widthOf(text, line.first, line.end);
    while (line.end > line.first &&
           (line.width + markWidth() > limit + slack || isBlank(text.characters[line.end - 1].code)))
        line.width -= text.characters[--line.end].advance;
    line.width += markWidth();
    line.ellipsis = true;
}

} // namespace

TextLayout::TextLayout(const ShapedText& text, const ParagraphStyle& style, const Rect& box)
    : _cells(text.characters.size() + 1) {
    const float limit = box.width() > 0 ? box.width() : unlimited;
    const bool wraps = style.horizontalOverflow == HorizontalOverflow::Wrap;
    std::vector<BrokenLine> lines = breakLines(text, wraps ? limit : unlimited, style.lineSpacing);

    const size_t shown = countShownLines(lines, style, box.height());
    const bool linesDropped = shown < lines.size();
    lines.resize(shown);
    _truncated = linesDropped;
    for (BrokenLine& line : lines) {
        // A line is cut at its side when nothing wraps, or at its end when later lines were
        // dropped. Without the ellipsis a line that is too wide keeps its characters and does not
        // count as truncated.
        const bool cut = (!wraps && line.width > limit + slack) || (linesDropped && &line == &lines.back());
        if (style.ellipsis && cut) {
            endInEllipsis(text, line, limit);
            _truncated = true;
        }
    }

    const Vec2 alignment(shareOfRoomBefore(style.anchor, 0), shareOfRoomBefore(style.anchor, 1));
    // The room may be negative, and then a centred text sticks out equally on both sides. In a box
    // 100 high, a middle-anchored text 26 high starts 37 below the top edge.
    const float top = box.max.y - (box.height() - lines.back().bottom()) * alignment.y;
    // Starts inside out, so that the first line's corners replace both infinities.
    _bounds = {Vec2(unlimited), Vec2(-unlimited)};
    _glyphs.reserve(text.glyphs.size());
    for (const BrokenLine& broken : lines) {
        const float left = box.min.x + (box.width() - broken.width) * alignment.x;
        const Rect bounds{{left, top - broken.bottom()}, {left + broken.width, top - broken.top}};
        // At size 20 a line is 26 high; its middle lies 13 below its top, and the baseline another
        // 7.6 lower.
        const float baseline = bounds.center().y - broken.fontSize * ideographMiddle;
        placeLine(text, _lines.emplace_back(Line{broken.first, broken.end, bounds, baseline}), broken.ellipsis);
        _bounds = {glm::min(_bounds.min, bounds.min), glm::max(_bounds.max, bounds.max)};
    }
}

void TextLayout::placeLine(const ShapedText& text, Line& line, bool ellipsis) {
    float x = line.bounds.min.x;
    for (size_t i = line.first; i < line.end; ++i) {
        _cells[i] = {x, x + text.characters[i].advance};
        x = _cells[i].right;
    }
    // Holds the caret at the line's end. After a wrapped line this cell is also the next line's
    // first character, whose placement overwrites it, so lines must be placed in order.
    _cells[line.end] = {x, x};

    // The search relies on glyphs being sorted by character. Stopping at the line's end leaves out
    // the glyphs that the ellipsis replaced.
    auto glyph = std::ranges::lower_bound(text.glyphs, line.first, {}, &ShapedText::Glyph::character);
    for (; glyph != text.glyphs.end() && glyph->character < line.end; ++glyph) {
        const auto& character = text.characters[glyph->character];
        const auto& run = text.runs[character.run];
        const Vec2 pen = Vec2(_cells[glyph->character].left, line.baseline) + glyph->offset;
        _glyphs.push_back({run.font, glyph->id, pen, run.look, base::isWide(character.code)});
    }
    if (ellipsis) {
        const auto& run = runAtEnd(text, line.end);
        const GlyphId mark = run.font->shape({&ellipsisCode, 1}).front().id;
        _glyphs.push_back({run.font, mark, {x, line.baseline}, run.look, true});
    }
}

size_t TextLayout::lineOf(size_t index) const {
    return std::ranges::upper_bound(_lines, index, {}, &Line::first) - _lines.begin() - 1;
}

Rect TextLayout::characterRect(size_t index) const {
    const Line& line = _lines[lineOf(index)];
    // A line feed, or a character that was cut off, lies at or past the line's end and gets the
    // empty cell there.
    const Cell& cell = _cells[std::min(index, line.end)];
    return {{cell.left, line.bounds.min.y}, {cell.right, line.bounds.max.y}};
}

Rect TextLayout::caretRect(size_t index) const {
    Rect rect = characterRect(index);
    rect.max.x = rect.min.x;
    return rect;
}

size_t TextLayout::indexAt(Vec2 point) const {
    // The last line is left out of the search and so becomes the answer for points below the text;
    // points above it match the first line.
    const auto line = std::find_if(_lines.begin(), _lines.end() - 1,
                                   [&](const Line& candidate) { return point.y >= candidate.bounds.min.y; });
    // The end of a wrapped line is the start of the next, where the caret would be shown.
    const bool wrapped = line + 1 != _lines.end() && line[1].first == line->end;
    const size_t last = wrapped ? line->end - 1 : line->end;
    size_t index = line->first;
    // The caret moves past a character once the point is beyond its middle: in a cell from 10 to
    // 20, 14 stays before it and 16 goes after.
    while (index < last && point.x > (_cells[index].left + _cells[index].right) / 2)
        ++index;
    return index;
}

} // namespace engine
