#include "engine/text/TextLayout.h"

#include "base/Text.h"
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A Chinese character is exactly 10 wide.
const FontStyle small{.size = 10};

// The upper left corner is at the origin. A height of 0 does not limit the lines, as the wrapping
// cases show, while a height of 2 cuts the text to one line.
Rect box(float width, float height) {
    return {{0, -height}, {width, 0}};
}

std::vector<std::string> shownLines(std::string_view text, const Rect& rect, const ParagraphStyle& style = {}) {
    const ShapedText shaped(text, small);
    const TextLayout layout(shaped, style, rect);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
        lines.emplace_back();
        // A line is the half-open range [first, end) of character indices, so an ellipsis added by
        // the layout does not appear in the result.
        for (size_t i = line.first; i < line.end; ++i)
            lines.back() += toUtf8(shaped.characters[i].code);
    }
    return lines;
}

TEST(TextLayout, WrapsChineseAndWesternText) {
    // A full-width comma may not start a line and an opening bracket may not end one, so a
    // character moves down with them. Trailing spaces hang over the width: "one two   " stays
    // whole at 40. A word breaks inside when it alone is too wide, and a line takes at least one
    // character, even at width 1. Two emoji measure 24.9 and fit in 30, three do not. A final line
    // feed opens an empty line.
    const struct {
        std::string_view text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"一二三四五", 30, {"一二三", "四五"}},
        {"一二三，四", 30, {"一二", "三，四"}},
        {"一二《三》", 30, {"一二", "《三》"}},
        {"学习guitar吧", 35, {"学习", "guitar", "吧"}},
        {"one two   three", 40, {"one two   ", "three"}},
        {"mmmmm", 20, {"mm", "mm", "m"}},
        {"一二", 1, {"一", "二"}},
        // An emoji is 12.45 wide, and wraps whole with its tone or the others that it is joined to.
        {"👍🏽👍🏽👍🏽", 30, {"👍🏽👍🏽", "👍🏽"}},
        {"一👨‍👩‍👧二", 25, {"一👨‍👩‍👧", "二"}},
        {"一\n\n二\n", 100, {"一", "", "二", ""}},
        {"", 100, {""}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_THAT(shownLines(text, box(width, 0)), ElementsAreArray(lines)) << text;
}

TEST(TextLayout, ABoxOfThePreferredWidthHoldsTheLine) {
    const std::string text = "Am7 和弦 fingering, 第 3 品";
    // Guards against rounding: a box exactly as wide as the measured text must not wrap its last
    // character.
    EXPECT_THAT(shownLines(text, box(ShapedText(text, small).width(), 0)), ElementsAre(text));
}

TEST(TextLayout, TruncatesButKeepsTheFirstLine) {
    // Two lines of 13 fill 26 exactly; a height of 2 has room for none, but the first line stays.
    EXPECT_THAT(shownLines("一二三四五六", box(20, 26)), ElementsAre("一二", "三四"));
    EXPECT_THAT(shownLines("一二三四五六", box(20, 2)), ElementsAre("一二"));
    EXPECT_EQ(shownLines("一二三四五六", box(20, 2), {.verticalOverflow = VerticalOverflow::Overflow}).size(), 3u);
}

TEST(TextLayout, AnEllipsisTakesThePlaceOfWhatIsCut) {
    const ParagraphStyle twoLines{.maxLines = 2, .ellipsis = true};
    const ParagraphStyle unwrapped{.horizontalOverflow = HorizontalOverflow::Overflow, .ellipsis = true};
    // Seven characters need three lines. The ellipsis takes the place of the sixth, so the second
    // line shows two of its own.
    EXPECT_THAT(shownLines("一二三四五六七", box(30, 0), twoLines), ElementsAre("一二三", "四五"));
    // Six characters fill two lines exactly, so nothing is cut and no ellipsis takes room.
    EXPECT_THAT(shownLines("一二三四五六", box(30, 0), twoLines), ElementsAre("一二三", "四五六"));

    const TextLayout cut(ShapedText("一二三四", small), unwrapped, box(35, 0));
    EXPECT_TRUE(cut.truncated());
    EXPECT_EQ(cut.glyphs().back().id, Font::regular().shape(U"…").front().id);
    // Three characters and an ellipsis would need 40 of the 35, so two remain: 20 + 10 = 30.
    EXPECT_FLOAT_EQ(cut.bounds().width(), 30);
}

TEST(TextLayout, AnchorsPlaceTheTextInItsBox) {
    const ShapedText text("一二", small);
    // The text is 20 by 13 in a box of 100 by 53. In the middle, (53 - 13) / 2 = 20 stays free
    // above it, giving y from -33 to -20; at the right, x starts at 100 - 20 = 80.
    const auto boundsAt = [&](TextAnchor anchor) { return TextLayout(text, {anchor}, box(100, 53)).bounds(); };
    EXPECT_EQ(boundsAt(TextAnchor::UpperLeft), (Rect{{0, -13}, {20, 0}}));
    EXPECT_EQ(boundsAt(TextAnchor::MiddleRight), (Rect{{80, -33}, {100, -20}}));
    EXPECT_EQ(boundsAt(TextAnchor::LowerCenter), (Rect{{40, -53}, {60, -40}}));
}

TEST(TextLayout, CaretsAndPointsMatchAcrossWrapsAndLineFeeds) {
    const TextLayout layout(ShapedText("一二三四\n\n五", small), {}, box(30, 0));
    // The seven characters include both line feeds, so there are eight caret places, 0 to 7, and
    // each must survive the way to a point and back.
    for (size_t index = 0; index <= 7; ++index)
        EXPECT_EQ(layout.indexAt(layout.caretRect(index).center()), index);
    // Index 3 is both the end of the first line and the start of the second; the caret shows at
    // the start of the second.
    EXPECT_EQ(layout.caretRect(3), (Rect{{0, -26}, {0, -13}}));
    EXPECT_EQ(layout.caretRect(99), layout.caretRect(7));
    // Far right of the second line is the place after its last character, index 4, in front of the
    // line feed.
    EXPECT_EQ(layout.indexAt({500, -20}), 4u);
    EXPECT_EQ(layout.indexAt({500, -500}), 7u);
}

TEST(ShapedText, WidthCountsTrailingSpacesAndSizesButNoTags) {
    EXPECT_GT(ShapedText("一 ", small).width(), 10);
    // The width is that of the widest line: 10 + 30 = 40 for the first, against 10 for the second.
    EXPECT_FLOAT_EQ(ShapedText("一<size=30><b>二</b></size>\n三", small).width(), 40);
    EXPECT_EQ(ShapedText("<b>", {.richText = false}).characters.size(), 3u);
}

TEST(ShapedText, WhatTheFontLacksComesFromTheFallbacksAndTheRestStaysAMissingGlyph) {
    // A smiling face and a guitar, drawn in colour; a chess king, in ink; and a character that no font has.
    const ShapedText shaped("吉😀🎸♔\U0010FFFD他", small);
    ASSERT_EQ(shaped.glyphs.size(), 6u);
    for (const uint32_t character : {1u, 2u, 3u}) {
        const ShapedText::Glyph& glyph = shaped.glyphs[character];
        EXPECT_EQ(glyph.character, character);
        EXPECT_NE(glyph.id, 0u) << character;
        // Identifiers of fallback glyphs are passed to the regular font too, so callers need not
        // know which font a glyph came from.
        EXPECT_FALSE(Font::regular().bounds(glyph.id).empty()) << character;
        EXPECT_GT(shaped.characters[character].advance, 5) << character;

        const GlyphBitmap bitmap = Font::regular().rasterizeHinted(glyph.id, 20, 0);
        ASSERT_FALSE(bitmap.coverage.empty()) << character;
        // Of the three, just the chess king, character 3, has no colours.
        EXPECT_EQ(bitmap.colours.empty(), character == 3) << character;
        // About the size of a character of the text, standing on its line.
        EXPECT_LE(std::max(bitmap.size.x, bitmap.size.y), 28) << character;
        EXPECT_GE(std::max(bitmap.size.x, bitmap.size.y), 12) << character;
        EXPECT_GT(bitmap.origin.y + bitmap.size.y, 10) << character;
    }
    // Glyph 0 marks a missing character, which still takes up width so that the text after it does
    // not slide over it.
    EXPECT_EQ(shaped.glyphs[4].id, 0u);
    EXPECT_GT(shaped.characters[4].advance, 0);
    EXPECT_FLOAT_EQ(shaped.characters[5].advance, 10);
}

TEST(ShapedText, WhatShowsAsOneCharacterComesWholeFromOneFont) {
    // The regular font has the digit, the selector and the joiner of these, but not the rest: a heart in colour,
    // a keycap and a family are each one picture, with nothing from the regular font beside it.
    for (const std::string_view emoji : {"❤\uFE0F", "1\uFE0F\u20E3", "👨‍👩‍👧"}) {
        const ShapedText shaped(fmt::format("吉{}他", emoji), small);
        // Three glyphs for the two plain characters and the emoji prove that the whole sequence
        // became one.
        ASSERT_EQ(shaped.glyphs.size(), 3u) << emoji;
        const ShapedText::Glyph& picture = shaped.glyphs[1];
        EXPECT_EQ(picture.character, 1u) << emoji;
        EXPECT_FALSE(Font::regular().rasterizeHinted(picture.id, 20, 0).colours.empty()) << emoji;
        EXPECT_GT(shaped.characters[1].advance, 5) << emoji;
    }
}

TEST(ShapedText, AnEmojiKeepsItsColoursAtEverySize) {
    const GlyphId face = ShapedText("😀", small).glyphs.at(0).id;
    for (const float pixels : {12.0f, 40.0f, 200.0f}) {
        const GlyphBitmap bitmap = Font::regular().rasterizeHinted(face, pixels, 0);
        ASSERT_EQ(bitmap.colours.size(), bitmap.coverage.size()) << pixels;
        // The tolerance grows with the size: 14.4 give or take 4.4 at 12 pixels, 240 give or take
        // 42 at 200.
        EXPECT_NEAR(bitmap.size.y, pixels * 1.2f, pixels * 0.2f + 2) << pixels;
        // The face is yellow where it is solid, and its edge fades out.
        int yellow = 0, faint = 0;
        for (size_t index = 0; index < bitmap.coverage.size(); ++index) {
            const auto [red, green, blue] = bitmap.colours[index];
            yellow += bitmap.coverage[index] == 255 && red > 200 && green > 150 && blue < 100;
            faint += bitmap.coverage[index] > 0 && bitmap.coverage[index] < 255;
        }
        // More than a quarter of the whole bitmap, empty corners included, has to be solid yellow.
        EXPECT_GT(yellow, int(bitmap.coverage.size()) / 4) << pixels;
        EXPECT_GT(faint, 0) << pixels;
    }
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
    // The runs are a, b, c and d. The third carries both the bold and the enclosing colour, and
    // the fourth has lost both.
    const auto runs = parseRichText("a<color=#FF0000>b<b>c</b></color>d", small);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[2].look.bold);
    EXPECT_EQ(runs[2].look.color, Color::rgb(0xFF0000));
    EXPECT_EQ(runs[3].look.color, std::nullopt);

    // Unknown tags, stray closing tags and invalid values stay as text, in one run together with
    // what surrounds them.
    for (const std::string text : {"1 < 2 > 0", "</b>", "<size=big>", "<size=-3>", "<color=>", "<u>", "R&B <"})
        EXPECT_EQ(parseRichText(text, small).at(0).text, text);
    // The "&lt;" in the input must come back as those four characters and not be decoded to "<".
    EXPECT_EQ(parseRichText(escapeMarkup("<b>&lt;"), small).at(0).text, "<b>&lt;");
}

} // namespace
} // namespace engine
