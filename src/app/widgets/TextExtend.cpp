#include "app/widgets/TextExtend.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/Layout.h"

#include <ranges>

namespace app {
namespace {

using Fits = std::function<bool(const std::string& plain)>;

std::string marked(const Text& text, const std::string& plain) {
    return text.richText() ? escapeMarkup(plain) : plain;
}

Fits fitsWidth(const Text& text, const Node& box) {
    return [&](const std::string& plain) {
        return TextExtend::CalculateTextLengh(plain, text.font(), text.fontSize(), text.bold()) <= box.size().x;
    };
}

std::string longestFitting(std::string_view plain, const Fits& fits) {
    const auto lengths = std::views::iota(1, characterCount(plain) + 1);
    const auto tooLong =
        std::ranges::partition_point(lengths, [&](int count) { return fits(substring(plain, 0, count)); });
    return substring(plain, 0, tooLong - lengths.begin());
}

/// The ellipsis takes the place of three letters or one ideograph, and of more where those are narrower than it is.
std::string withEllipsis(std::string_view plain, const Fits& fits) {
    std::u32string kept = toUtf32(longestFitting(plain, fits));
    const size_t dropped = !kept.empty() && TextExtend::isHanZi(kept.back()) ? 1 : 3;
    kept.resize(kept.size() - std::min(dropped, kept.size()));
    while (!kept.empty() && !fits(toUtf8(kept) + "…"))
        kept.pop_back();
    return toUtf8(kept) + "…";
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
    return longestFitting(value, fitsWidth(text, box));
}

int TextExtend::CalculateTextLengh(std::string_view value, const Font& font, float fontSize, bool bold) {
    const Font& face = fontFor({.font = &font}, bold);
    float width = 0;
    while (!value.empty())
        width += face.advance(takeCharacter(value), fontSize);
    return ceilToInt(width);
}

} // namespace app
