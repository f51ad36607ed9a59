/*
 * Checks text, number and URL helpers on input that is easy to get wrong: characters of several
 * bytes, malformed sequences, ties in rounding and reserved characters. Where one function undoes
 * another, the test goes there and back and expects the same text.
 */
#include "base/Text.h"
#include "base/Numbers.h"
#include "base/Url.h"

#include <gmock/gmock.h>

namespace base {

using testing::ElementsAre;

TEST(Text, CountsAndCutsWholeCharacters) {
    const std::string text = "a弹😀é";
    // The characters take 1, 3, 4 and 2 bytes, and the third needs two units in UTF-16, so neither
    // bytes nor units would count 4.
    EXPECT_EQ(characterCount(text), 4);
    EXPECT_EQ(substring(text, 1, 2), "弹😀");
    EXPECT_EQ(substring(text, 9), "");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    // Each bad byte becomes its own replacement character, also in a sequence that is cut short.
    EXPECT_EQ(validUtf8("\xC0\xAF|\xE5\xBC"), "\uFFFD\uFFFD|\uFFFD\uFFFD");
}

TEST(Text, SplitsAndTrims) {
    EXPECT_THAT(split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(split(",a,,b", ',', EmptyParts::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(splitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_EQ(trim("\u3000 吉 他\n"), "吉 他");
    for (const char* blank : {"", " \t\u3000", "\u200B\u200B", "\u3164", "\uFEFF\u00AD\x7F\x01"})
        EXPECT_TRUE(isBlank(blank)) << blank;
    for (const char* shown : {"\u200Ba", "👍\u200D", "\u3000."})
        EXPECT_FALSE(isBlank(shown)) << shown;
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Text, EscapedTextHoldsNoTagsAndReadsBackAsItWas) {
    // The ampersand is escaped too, so that text that already reads as an escape comes back
    // unchanged.
    EXPECT_EQ(escapeMarkup("<b>&lt;"), "&lt;b&gt;&amp;lt;");
    for (const std::string_view text : {"<b>&lt;", "a & b", "&amp;", "&&;<<>>", "plain"})
        EXPECT_EQ(unescapeMarkup(escapeMarkup(text)), text);
    EXPECT_EQ(unescapeMarkup("&nbsp;&"), "&nbsp;&");
}

TEST(Numbers, PrintParseAndRound) {
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(120.0), "120");
    EXPECT_EQ(toText(-0.0), "0");
    EXPECT_EQ(parseInt(" +7 "), 7);
    for (const char* bad : {"", "1.5", "7x", "+-7", "99999999999"})
        EXPECT_EQ(parseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(parseDouble("nan"), std::nullopt);
    // Ties go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
    EXPECT_EQ(roundHalfToEven(0.25, 1), 0.2);
    EXPECT_EQ(truncateToInt(1e30), INT_MAX);
}

TEST(Url, QueriesSurviveAnyText) {
    const StringMap parameters{{"q", "C# & 吉他+1=%"}, {"empty", ""}};
    EXPECT_TRUE(parseQuery(buildQuery(parameters)) == parameters);
    EXPECT_EQ(withQuery("list?a=1", {{"b", "x y"}}), "list?a=1&b=x%20y");
    // Malformed escapes stay as they are.
    EXPECT_EQ(unescapeUrlPart("%zz%4"), "%zz%4");
    EXPECT_EQ(escapeUrlPath("ui kit/50%#?.ab"), "ui%20kit/50%25%23%3F.ab");
}

TEST(Url, IsTakenApart) {
    // The @ in the path does not end the user part, and the port is left out.
    EXPECT_EQ(urlHost("https://me@example.org:8080/a@b"), "example.org");
    EXPECT_EQ(lastUrlSegment("http://example.org/s/abc.bgt?v=2"), "abc.bgt");
    for (const char* url : {"file:///tmp/a", "file:////tmp/a", "/tmp/a"})
        EXPECT_EQ(pathOfFileUrl(url), "/tmp/a");
}

} // namespace base
