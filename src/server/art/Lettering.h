// Sets a line of text as an SVG path, since the app's rasteriser draws no text elements.
#pragma once

#include <string>
#include <string_view>

namespace server {

struct LetterStyle {
    float x = 0; ///< The line's left end, or its middle when it is centred.
    float y = 0; ///< The middle of the characters.
    float size = 0;
    float maxWidth = 0; ///< A longer line is set smaller.
    bool isCentred = false;
    float opacity = 1;
};

/// In white bold type. Empty when the font is not installed.
std::string letter(std::string_view text, const LetterStyle& style);

} // namespace server
