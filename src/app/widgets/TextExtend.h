// Measures texts, and cuts them to fit with "…".
#pragma once

#include "engine/graphics/Text.h"

namespace app {

/// Characters are never split. A rich text that has to be cut loses its tags.
struct TextExtend {
    /// Of the text's string in the regular font at that size, whatever its own style.
    static float GetPreferredWidthFontSize(const engine::Text& text, int fontSize);

    /// Makes the box as wide as the text but no wider than `maxWidth`, at which the text is cut.
    static void ResetTextWidth(engine::Text& text, float maxWidth);
    static void ResetTextOneLineWidth(engine::Text& text, float maxWidth) { ResetTextWidth(text, maxWidth); }
    /// One row is `ResetTextWidth`; any other count cuts the text to the height of its box.
    static void ClipText(engine::Text& text, int rowCount, float maxWidth = 0);
    /// Sets as much of `value` as fits the width of the box.
    static void SetTextWithEllipsis(engine::Text& text, const std::string& value);

    /// The longest beginning of the plain text `value` that fits the width of `box`.
    static std::string GetEllipsisText(const engine::Text& text, const engine::Node& box, std::string_view value);
    /// The advances of the characters, summed and rounded up.
    static int CalculateTextLengh(std::string_view value, const engine::Font& font, float fontSize, bool bold = false);
    static bool isHanZi(char32_t character) { return character > 127; }
};

} // namespace app
