/*
 * Measures text by shaping it and cuts strings that overflow their box. A string is split into
 * visible characters, a binary search finds the longest beginning that passes a fit test, and the
 * end of that gives way to "…". The test is passed in, so one routine serves both a width limit
 * and a height limit.
 */
#include "app/widgets/TextExtend.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/text/ShapedText.h"
#include "engine/ui/Layout.h"

#include <ranges>

using namespace engine;

namespace app {
namespace {

using Fits = std::function<bool(const std::string& plain)>;

// In a rich text a plain "<" could be read as the start of a tag, so the cut string is escaped
// before it goes back in.
std::string marked(const Text& text, const std::string& plain) {
    return text.richText() ? escapeMarkup(plain) : plain;
}

// The returned function holds references, so the text and the box must outlive it. Widths are
// rounded up first: 80.2 counts as 81 and fails in a box of 80.5.
Fits fitsWidth(const Text& text, const Node& box) {
    return [&](const std::string& plain) {
        return TextExtend::CalculateTextLengh(plain, text.font(), text.fontSize(), text.bold()) <= box.size().x;
    };
}

/// What shows as one character each: a letter with its marks, an emoji with its tone or those joined to it, a flag.
std::vector<std::string> clusters(std::string_view text) {
    const std::u32string codes = toUtf32(text);
    std::vector<std::string> parts;
    for (size_t start = 0, end = 0; start < codes.size(); start = end) {
        end = clusterEnd(codes, start);
        parts.push_back(toUtf8(std::u32string_view(codes).substr(start, end - start)));
    }
    return parts;
}

std::string joined(const std::vector<std::string>& parts, size_t count) {
    return join(std::span(parts).first(count), "");
}

/// How many of the parts fit.
size_t longestFitting(const std::vector<std::string>& parts, const Fits& fits) {
    // Counts start at 1, so the offset of the first failing count is the number that fits: if 1 to
    // 3 pass and 4 fails, the result is 3.
    const auto counts = std::views::iota(size_t{1}, parts.size() + 1);
    return std::ranges::partition_point(counts, [&](size_t count) { return fits(joined(parts, count)); }) -
           counts.begin();
}

/// The ellipsis takes the place of three letters or one ideograph, and of more where those are narrower than it is.
std::string withEllipsis(std::string_view plain, const Fits& fits) {
    const std::vector<std::string> parts = clusters(plain);
    size_t kept = longestFitting(parts, fits);
    const auto endsWide = [&] {
        std::string_view last = parts[kept - 1];
        return TextExtend::isHanZi(takeCharacter(last));
    };
    // Nine fitting letters become six, and the loop then drops more while the "…" still overflows.
    // The minimum keeps the unsigned count from wrapping below zero; at 0 the bare "…" is
    // returned.
    kept -= std::min<size_t>(kept > 0 && endsWide() ? 1 : 3, kept);
    while (kept > 0 && !fits(joined(parts, kept) + "…"))
        --kept;
    return joined(parts, kept) + "…";
}

} // namespace

float TextExtend::GetPreferredWidthFontSize(const Text& text, int fontSize) {
    return CalculateTextLengh(text.plainText(), Font::regular(), fontSize);
}

void TextExtend::ResetTextWidth(Text& text, float maxWidth) {
    Node& box = text.node();
    if (!box.findComponent<ContentSizeFitter>())
        box.addComponent<ContentSizeFitter>().fitsWidth = true;
    if (text.preferredWidth() <= maxWidth)
        return forceRebuildLayout(box);

    // The fitter goes first, as it would size the box to the text again. The width must be set
    // before the cut, which measures against it.
    box.require<ContentSizeFitter>().destroy();
    box.setWidth(maxWidth);
    SetTextWithEllipsis(text, text.text());
}

void TextExtend::ClipText(Text& text, int rowCount, float maxWidth) {
    constexpr float lowestBox = 10;
    if (rowCount == 1)
        return ResetTextWidth(text, maxWidth);
    const float height = text.node().size().y;
    if (height < lowestBox)
        return logInfo("text: {}, 请检查Text组件高度!!!", text.text());
    if (text.preferredHeight() <= height)
        return;

    // Trials overwrite the component's string, so the final text has to be set again after the
    // search.
    const Fits fitsHeight = [&](const std::string& plain) {
        text.setText(marked(text, plain));
        return text.preferredHeight() <= height;
    };
    text.setText(marked(text, withEllipsis(text.plainText(), fitsHeight)));
}

void TextExtend::SetTextWithEllipsis(Text& text, const std::string& value) {
    text.setText(value);
    const std::string plain = text.plainText();
    if (const Fits fits = fitsWidth(text, text.node()); !fits(plain))
        text.setText(marked(text, withEllipsis(plain, fits)));
}

std::string TextExtend::GetEllipsisText(const Text& text, const Node& box, std::string_view value) {
    const std::vector<std::string> parts = clusters(value);
    return joined(parts, longestFitting(parts, fitsWidth(text, box)));
}

// Shaped as the text is drawn, so that an emoji sequence or a flag counts as the one picture that it shows.
int TextExtend::CalculateTextLengh(std::string_view value, const Font& font, float fontSize, bool bold) {
    const FontStyle plain{.font = &font, .size = fontSize, .bold = bold, .richText = false};
    return ceilToInt(ShapedText(value, plain).width());
}

} // namespace app
