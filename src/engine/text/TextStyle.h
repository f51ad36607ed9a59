// How a text is set: its font, its place in its box, and what happens when it does not fit.
#pragma once

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How much of the free room lies before what is anchored: on axis 0 to its left, on axis 1 above it.
constexpr float shareOfRoomBefore(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

enum class HorizontalOverflow { Wrap, Overflow };

/// `Truncate` drops the lines that do not fit, but never the first.
enum class VerticalOverflow { Truncate, Overflow };

/// What decides the glyphs and their widths.
struct FontStyle {
    const Font* font = nullptr; ///< None is the regular font.
    float size = 28;
    bool bold = false;
    bool richText = true; ///< Reads <b>, <i>, <size=30>, <color=#RRGGBB> and the entities &lt; &gt; &amp;.

    bool operator==(const FontStyle&) const = default;
};

/// What decides the lines.
struct ParagraphStyle {
    TextAnchor anchor = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1; ///< Multiplies the distance between lines.
    int maxLines = 0;      ///< 0 is no limit.
    bool ellipsis = false; ///< Ends in "…" where something is cut off; lines that do not wrap are cut at the box.

    bool operator==(const ParagraphStyle&) const = default;
};

} // namespace engine
