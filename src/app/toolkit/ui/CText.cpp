/*
 * Counts a number up in a text over frames, measures text by summing font advances, and breaks
 * text into lines by that same measure. The measuring overloads and the line breaker share one
 * choice of face, so a width and a break agree for the same font, size and weight. The text mesh
 * overload turns its width into font pixels, calls the general breaker and turns the height back.
 */
#include "app/toolkit/ui/CText.h"

#include "app/toolkit/tasks/HiddenHost.h"
#include "base/Text.h"
#include "engine/core/Task.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Font.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace app::ToolkitUtils {

using namespace engine;

namespace {

constexpr int countSteps = 30;

/// Halves away from zero, as a number format without decimals shows them.
std::string wholeNumber(float value) {
    // A value of 2.5 shows as "3", and -0.4 as "0" without a minus sign, since the rounding ends
    // in an integer.
    return std::to_string(std::lround(value));
}

// From 0 to 60 the step is 2: the loop shows 2, 4 and so on to 58, and the last text is 60.
Task countUp(Ref<Text> text, float value, float endValue, Action endEvent) {
    const float ratio = (endValue - value) / countSteps;
    for (int step = 1; step < countSteps; ++step) {
        value += ratio;
        // The text can go away during a wait, so it is checked before each use; the count then
        // ends without calling `endEvent`.
        if (!text)
            co_return;
        text->setText(wholeNumber(value));
        co_await seconds(Time::delta());
    }
    if (!text)
        co_return;
    // Set from `endValue` itself, so the rounding errors of the repeated additions never reach the
    // final number.
    text->setText(wholeNumber(endValue));
    endEvent();
}

// Compares addresses: only the regular font object has a bold counterpart here, and another font
// keeps its own face even when `bold` is set.
const Font& faceOf(const Font& font, bool bold) {
    return bold && &font == &Font::regular() ? Font::bold() : font;
}

int widthOf(const Font& font, int fontSize, std::u32string_view characters) {
    int width = 0;
    for (const char32_t character : characters)
        width += font.advancePixels(character, fontSize);
    return width;
}

/// The runs of text between tags, each with the index of the ">" before it; the whole text, at 0, without tags.
std::vector<std::pair<size_t, std::u32string_view>> measuredRuns(std::u32string_view text) {
    // The runs are views into `text`, which must stay unchanged while they are in use. For
    // "<b>ab</b>" the only run is "ab" with index 2.
    std::vector<std::pair<size_t, std::u32string_view>> runs;
    size_t open = text.find(U'<');
    if (open == std::u32string_view::npos) {
        runs.emplace_back(0, text);
        return runs;
    }
    while (open != std::u32string_view::npos) {
        const size_t close = text.find(U'>', open);
        if (close == std::u32string_view::npos)
            break;
        open = text.find(U'<', close);
        const size_t end = open == std::u32string_view::npos ? text.size() : open;
        // Two tags side by side have nothing between them and add no run.
        if (open != std::u32string_view::npos && end > close + 1)
            runs.emplace_back(close, text.substr(close + 1, end - close - 1));
    }
    return runs;
}

} // namespace

void CText::TextChange(Text& text, float startValue, float endValue, Action endEvent) {
    // The host runs the task, which holds the text only by reference and so does not keep it
    // alive.
    CHost::host().startTask(countUp(&text, startValue, endValue, std::move(endEvent)));
}

int CText::GetTextStringLength(const Text& text, std::string_view message) {
    const FontStyle& style = text.fontStyle();
    return GetTextStringLength(style.font ? *style.font : Font::regular(), static_cast<int>(style.size), style.bold,
                               message);
}

int CText::GetTextStringLength(const Font& myFont, int fontSize, bool bold, std::string_view message) {
    return widthOf(faceOf(myFont, bold), fontSize, base::toUtf32(message));
}

std::string CText::TextStringLinefeed(const Font& myFont, int fontSize, bool bold, std::string_view message,
                                      float linefeedLength, int& lineCount) {
    std::u32string text;
    for (const char32_t character : base::toUtf32(message))
        if (character != U'\r' && character != U'\n' && character != U'\t')
            text.push_back(character);
    const Font& font = faceOf(myFont, bold);
    // One running width over all runs; a break falls after the character that reaches the width in an untagged text,
    // and before it in a tagged run, whose offset is that of its ">".
    std::vector<size_t> breaks;
    // With advances of 10 and a length of 30, "abcd" becomes "abc", a break, "d", while
    // "<b>abcd</b>" breaks between "b" and "c".
    float width = 0;
    for (const auto& [offset, run] : measuredRuns(text))
        for (size_t i = 0; i < run.size(); ++i) {
            width += static_cast<float>(font.advancePixels(run[i], fontSize));
            if (width >= linefeedLength) {
                breaks.push_back(offset + 1 + i);
                width = 0;
            }
        }
    lineCount = static_cast<int>(breaks.size()) + 1;
    // Inserted from the last break to the first, so that the positions still to come are not
    // shifted.
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at)
        text.insert(std::min(*at, text.size()), U"\r\n");
    return base::toUtf8(text);
}

std::string CText::TextStringLinefeed(TextMesh& textMesh, std::string_view message, float linefeedLength) {
    const float scaleX = textMesh.node().localScale().x;
    // Font pixels per unit of the node: a scale of 0.1 gives 100, so a width of 2 is 200 pixels. A
    // zero scale would divide by zero and counts as 1.
    const float s = scaleX != 0 ? 10 / scaleX : 10;
    const FontStyle& style = textMesh.fontStyle();
    const int fontSize = static_cast<int>(style.size);
    int lineCount = 1;
    std::string broken = TextStringLinefeed(style.font ? *style.font : Font::regular(), fontSize, style.bold, message,
                                            linefeedLength * s, lineCount);
    // Three lines at size 20 and a factor of 100 give (60 + 5) / 100 = 0.65, a quarter of a line
    // being added as margin.
    if (auto* layout = textMesh.node().findComponent<LayoutElement>())
        layout->preferredHeight = (static_cast<float>(fontSize * lineCount) + static_cast<float>(fontSize) * 0.25f) / s;
    return broken;
}

} // namespace app::ToolkitUtils
