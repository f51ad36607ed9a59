// A number that counts up in a UI text, the width of a text in a font, and breaking a text into lines of a width.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {
class Font;
class Text;
class TextMesh;
} // namespace engine

namespace app::ToolkitUtils {

struct CText {
    /// Counts from `startValue` to `endValue` in 30 frames, shown without decimals, then calls `endEvent`.
    static void TextChange(engine::Text& text, float startValue, float endValue, engine::Action endEvent = {});

    /// In whole pixels, each character's advance at the text's font, size and weight.
    static int GetTextStringLength(const engine::Text& text, std::string_view message);
    /// `bold` takes the bold face of the regular font.
    static int GetTextStringLength(const engine::Font& myFont, int fontSize, bool bold, std::string_view message);

    /// Breaks the message, without its own line breaks and tabs, wherever the running width reaches
    /// `linefeedLength`; only the text between tags is measured, and the tags are kept.
    static std::string TextStringLinefeed(const engine::Font& myFont, int fontSize, bool bold, std::string_view message,
                                          float linefeedLength, int& lineCount);
    /// At the text mesh's font, over a width in its node's units; a layout element beside it takes the height.
    static std::string TextStringLinefeed(engine::TextMesh& textMesh, std::string_view message, float linefeedLength);
};

} // namespace app::ToolkitUtils
