/*
 * Checks how the emoji table is read and how emoji codes make room for pictures when text is laid
 * out. A code known to the sheet is replaced by the same number of blank characters, so positions
 * in the laid-out text still match the original. Line breaking is then tested on that text. The
 * picker reads the same kind of table in its own way and is checked separately.
 */
#include "app/community/emoji/EmojiSheet.h"
#include "app/community/emoji/EmojiPanel.h"
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace app {

// Shared read-only by the tests below. Two rows cannot be used: [e1] does not have the form of a
// code, and [e003] has a letter where x should be a number.
const EmojiSheet sheet = EmojiSheet::parse("index\tcode\tcharacter\tx\ty\tsize\n"
                                           "1\t[e001]\tU+1F600\t0\t64\t64\n"
                                           "\n"
                                           "2\t[e002]\tU+1F603\t64\t64\t64\n"
                                           "3\t[e1]\tbroken\t1\t1\t1\n"
                                           "4\t[e003]\tno number\tx\t0\t64\n");

TEST(EmojiSheetTest, TheSheetListsItsCodesInOrderAndSkipsWhatDoesNotRead) {
    EXPECT_THAT(sheet.codes(), testing::ElementsAre("[e001]", "[e002]"));
    ASSERT_TRUE(sheet.find("[e002]"));
    EXPECT_EQ(sheet.find("[e002]")->x, 64);
    EXPECT_FALSE(sheet.find("[e003]"));
    EXPECT_TRUE(EmojiSheet::parse("header only\n").codes().empty());
}

TEST(EmojiSheetTest, KnownCodesGiveWayToAsManyPlaceholders) {
    // Six characters for the six of "[e001]". The five no-break spaces hold together, and the
    // plain space at the end allows a line to break after the emoji.
    const std::string nbsp6 = "\u00a0\u00a0\u00a0\u00a0\u00a0 ";
    struct Case {
        std::string text, laidOut;
    };
    const Case cases[] = {
        {"hi", "hi"},
        {"a[e001]b", "a" + nbsp6 + "b"},
        {"[e001][e002]", nbsp6 + nbsp6},
        {"[e009] [e1]", "[e009] [e1]"},
        {"好\n[e002]", "好\n" + nbsp6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(emojiPlaceholders(c.text, sheet), c.laidOut) << c.text;
    // The position is a byte offset, here just past the x.
    EXPECT_EQ(findEmoji("x[e002]", sheet).at(0).byte, 1);
}

// A run of emoji wraps as Chinese text does, the first ones beside the words before them; none is split.
TEST(EmojiSheetTest, ALineEndsBetweenTwoEmojiAndNeverInsideOne) {
    const std::string text = "好听[e001][e002][e001][e002][e001][e002]";
    const std::string laidOut = emojiPlaceholders(text, sheet);
    const engine::ShapedText shaped(laidOut, engine::FontStyle{.size = 10});
    // At size 10 the two Chinese characters take 20 of the width, and the rest is shared equally
    // by six codes.
    const float codeWidth = (shaped.width() - 2 * 10) / 6;
    // At 3.5 codes wide, a line holds three emoji but not four.
    const engine::TextLayout layout(shaped, {}, {{0, 0}, {3.5f * codeWidth, 0}});
    std::vector<size_t> lineStarts;
    for (const engine::TextLayout::Line& line : layout.lines())
        lineStarts.push_back(line.first);
    // "好听" and two emoji, then three, then the last.
    EXPECT_THAT(lineStarts, testing::ElementsAre(0, 14, 32));
}

TEST(EmojiSheetTest, ThePickerListsFieldOneOfEveryLineAfterTheHeader) {
    const auto keys = [](std::string_view text) {
        std::vector<std::string> found;
        for (const EmojiPanel::EmojiInfo& entry : EmojiPanel::readList(text))
            found.push_back(entry.key);
        return found;
    };
    // Blank lines, a Windows line ending and an empty column are all accepted.
    EXPECT_THAT(keys("index\tcode\n1\t[e001]\t\t0\t0\t64\n\n\n2\t[e002]\t\t64\t0\t64\r\n"),
                testing::ElementsAre("[e001]", "[e002]"));
    EXPECT_THAT(keys("index\tcode\tcharacter\tx\ty\tsize\n"), testing::IsEmpty());
    EXPECT_THAT(keys(""), testing::IsEmpty());
}

} // namespace app
