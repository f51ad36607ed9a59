/*
 * Sizes a bar from its text's preferred height, rounded to whole lines, so that small differences
 * in measurement do not move it; an empty text counts as one line.
 */
#include "app/community/comments/GrowingInput.h"

#include "engine/graphics/Text.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace app {

void growWithText(const InputField& field, Node& bar, float oneLineHeight, int mostLines) {
    const Text& shown = *field.textComponent;
    const float line = shown.fontSize() * TextLayout::lineHeight;
    // `std::clamp` needs `mostLines` to be at least 1.
    const float lines = std::clamp(std::round(shown.preferredHeight() / line), 1.0f, static_cast<float>(mostLines));
    bar.setHeight(oneLineHeight + (lines - 1) * line);
}

} // namespace app
