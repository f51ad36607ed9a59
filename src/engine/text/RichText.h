// Splits a text with tags into runs of one look.
#pragma once

#include "base/Math.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextLook {
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<base::Color> color; ///< None takes the colour of the whole text.
};

struct TextRun {
    std::string text;
    TextLook look;
};

/// Whatever is not a known, well-formed tag stays in the text as it is. A tag left open holds to the end.
std::vector<TextRun> parseRichText(std::string_view text, const FontStyle& style);

} // namespace engine
