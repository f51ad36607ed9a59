/*
 * Checks the text handling behind comments: editing text that contains emoji and mention codes,
 * showing mentions as coloured labels, and choosing which mentions to send. Codes such as [e001]
 * and {@name} are ordinary characters in the stored text, so editing and caret moves must treat
 * them as units. Two forms of mention are covered, one placed inside the text and an older one
 * shown as a label in front. Positions count characters, not bytes, which the Chinese samples make
 * visible.
 */
#include "app/community/comments/CommentTexts.h"

#include <gmock/gmock.h>

namespace app {

TEST(CommentTextsTest, AnEditThatCutsIntoACodeTakesTheWholeCode) {
    struct Case {
        std::string before, after, mended;
        int caret;
    };
    // The caret is the position in the mended text. In "ab[e0x01]" the broken code goes but the
    // typed x stays, so the text is "abx" with the caret at 3 behind it.
    const Case cases[] = {
        {"ab[e001]", "ab[e001", "ab", 2},                       // Backspace after the code
        {"ab[e001]cd", "ab001]cd", "abcd", 2},                  // Delete before it, as a selection of two
        {"ab[e001]cd", "abe001]cd", "abcd", 2},                 // Delete before it
        {"[e001][e002]", "[e001][e002", "[e001]", 6},           // the second of two side by side
        {"@{@阿木}\u00a0hi", "@{@阿}\u00a0hi", "@\u00a0hi", 1}, // inside a mention
        {"ab[e001]", "ab[e0x01]", "abx", 3},                    // typing inside a code
        {"ab[e001]", "ab[e001]c", "ab[e001]c", 9},              // typing after it leaves it
        {"ab[e001]", "xab[e001]", "xab[e001]", 1},              // typing before it too
        {"[e-]", "[e-", "[e-", 3},                              // no code at all
    };
    for (const Case& c : cases) {
        // Only the two texts are passed, so the place and kind of the edit must be worked out from
        // their difference.
        const Mended mended = mendCodes(c.before, c.after);
        EXPECT_EQ(mended.text, c.mended) << c.before << " -> " << c.after;
        EXPECT_EQ(mended.caret, c.caret) << c.before << " -> " << c.after;
    }
}

TEST(CommentTextsTest, ACaretInsideACodeGoesToItsNearerEnd) {
    const std::string text = "ab[e001]c";
    // The code spans positions 2 to 8. Caret 4 is nearer to 2, and caret 5, exactly in the middle,
    // goes to the end.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 8}, {7, 8}, {8, 8}, {9, 9}};
    for (const auto& [caret, moved] : cases)
        EXPECT_EQ(caretOutOfCodes(text, caret), moved) << caret;
    // 好 is one character but three bytes in UTF-8. The answer 1 holds only when counting
    // characters.
    EXPECT_EQ(caretOutOfCodes("好[e001]", 2), 1);
}

TEST(CommentTextsTest, MentionsShowAsLabelsWithTheirIds) {
    const ShownComment shown = showComment("@{@阿木}\u00a0@{@小<鹿>}\u00a0好听", "2,3");
    // The braces are dropped from the labels, and angle brackets in a name are escaped so that
    // they cannot act as colour tags.
    EXPECT_EQ(shown.richText, "<color=#521FB0>@阿木</color>\u00a0<color=#521FB0>@小&lt;鹿&gt;</color>\u00a0好听");
    ASSERT_EQ(shown.labels.size(), 2);
    EXPECT_EQ(shown.labels[0].first, 0);
    EXPECT_EQ(shown.labels[0].count, 3);
    EXPECT_EQ(shown.labels[0].uid, 2);
    // Label positions ignore the colour tags: "@阿木" fills 0 to 2 and the space is 3, so the next
    // label starts at 4.
    EXPECT_EQ(shown.labels[1].first, 4);
    EXPECT_EQ(shown.labels[1].uid, 3);
    EXPECT_EQ(showComment("没有提到谁 [e001]", "").richText, "没有提到谁 [e001]");
}

TEST(CommentTextsTest, OnlyTheMentionsLeftInTheTextAreSent) {
    const std::vector<int64_t> ids{7, 8, 7};
    const std::vector<std::string> codes{"{@甲}", "{@乙}", "{@甲}"};
    // The ids and codes run in parallel and hold 甲 twice, but the text mentions it once, so it is
    // sent once. The result follows the order in the text, 8 before 7, and not the order in which
    // the names were picked.
    const MentionLists kept = mentionsLeft("@{@乙}\u00a0@{@甲}\u00a0hi", ids, codes);
    EXPECT_EQ(kept.callUsers, "8,7");
    EXPECT_EQ(kept.callUsersName, "{@乙}{@甲}");
    EXPECT_EQ(mentionsLeft("no one", ids, codes).callUsers, "");
}

TEST(CommentTextsTest, TheOlderWayShowsTheFirstMentionAsALabelBeforeTheText) {
    struct Case {
        std::string content, callUsersName, callUsers, richText;
        int64_t uid;
    };
    // The label reads "@ 甲", with a space after the sign, which makes the three characters counted
    // below.
    const std::string label = "<color=#521FB0>@ 甲</color> : ";
    // The name may come with or without its own @, and the first name and first id are the ones
    // used. The name is cut from the front of the content even when no @ precedes it. An id that
    // is not a number gives uid 0.
    const Case cases[] = {
        {"@甲 你好", "{甲}", "7", label + "你好", 7},
        {"@{@甲}\u00a0你好[e001]", "{@甲}", "7,8", label + "你好[e001]", 7},
        {"@甲\u00a0<b>", "{甲}{乙}", "7,8", label + "&lt;b&gt;", 7},
        {"甲没写@", "{甲}", "x", label + "没写@", 0},
    };
    for (const Case& item : cases) {
        const ShownComment shown = showLeadingMention(item.content, item.callUsersName, item.callUsers);
        EXPECT_EQ(shown.richText, item.richText) << item.content;
        ASSERT_EQ(shown.labels.size(), 1);
        EXPECT_EQ(shown.labels[0].first, 0);
        EXPECT_EQ(shown.labels[0].count, 3);
        EXPECT_EQ(shown.labels[0].uid, item.uid);
    }
    EXPECT_EQ(showLeadingMention("没有提到谁", "", "").richText, "没有提到谁");
    EXPECT_TRUE(showLeadingMention("没有提到谁", "", "").labels.empty());
}

TEST(CommentTextsTest, OnlyTheLeadingLabelTurnsRedWhilePressed) {
    const ShownComment leading = showLeadingMention("@{@<甲>}\u00a0你好", "{@<甲>}", "7");
    EXPECT_EQ(pressedText(leading, 0), "<color=#DE5959>@ &lt;甲&gt;</color> : 你好");
    // Pressing returns a new text and leaves the stored one alone, so the normal colour can be
    // shown again on release.
    EXPECT_EQ(leading.richText, "<color=#521FB0>@ &lt;甲&gt;</color> : 你好");
    const ShownComment inline_ = showComment("@{@甲}\u00a0你好", "7");
    // Labels inside the text keep their colour, and so does a text asked about a label it does not
    // have.
    EXPECT_EQ(pressedText(inline_, 0), inline_.richText);
    EXPECT_EQ(pressedText(leading, 1), leading.richText);
}

TEST(CommentTextsTest, TwoAtsAskForNoMentionsWhereTheThreadRefusesThem) {
    struct Change {
        std::string text;
        bool grew, asks;
    };
    // The asker remembers earlier changes, so it is taken by value and every run starts afresh.
    // Within a run the order of the changes matters.
    const auto run = [](MentionAsk ask, const std::vector<Change>& changes) {
        for (const Change& change : changes)
            EXPECT_EQ(ask.asks(change.text, change.grew), change.asks) << change.text << " " << ask.twoAtsRefused;
    };
    // A question needs both a final @ and a text that grew, so deleting back to "好@" does not ask
    // again.
    const std::vector<Change> common{
        {"@", true, true}, {"好@", true, true}, {"好@", false, false}, {"好", true, false}};
    run({.twoAtsRefused = false}, common);
    run({.twoAtsRefused = true}, common);
    run({.twoAtsRefused = false}, {{"好@", true, true}, {"好@@", true, true}, {"", false, false}, {"@", true, true}});
    // After "@@" the next lone "@" asks for none, once.
    run({.twoAtsRefused = true}, {{"好@", true, true},
                                  {"好@@", true, false},
                                  {"", false, false},
                                  {"@", true, false},
                                  {"", false, false},
                                  {"@", true, true},
                                  {"@@", true, false}});
}

TEST(CommentTextsTest, TheOlderWaySendsOnlyTheNamesLeftInTheText) {
    // Ids and names are matched by position: 甲 is missing from the text, so its id 7 goes too. The
    // names are sent in braces without an @, unlike the codes above.
    const MentionLists kept = namesLeft("@乙 @丙 好", {7, 8, 9}, {"甲", "乙", "丙"});
    EXPECT_EQ(kept.callUsers, "8,9");
    EXPECT_EQ(kept.callUsersName, "{乙}{丙}");
    EXPECT_EQ(namesLeft("谁也没有", {7}, {"甲"}).callUsers, "");
}

} // namespace app
