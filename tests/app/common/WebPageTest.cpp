/*
 * Checks how web pages are reduced to a flat list of text blocks, and how the links in them become
 * full addresses. Both steps work on plain strings, so no page is opened or fetched.
 */
#include "app/common/web/HtmlOutline.h"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(WebPageTest, APageIsReducedToHeadingsParagraphsAndLinks) {
    const auto outline = outlineOfHtml(R"(<title>x</title><style>a > b {}</style><!-- <p>no</p> -->
        <H1 class="t">标题</H1><p>One  <b>bold</b>
        &lt;word&gt;</p><a href='app://qupu_detail?id=7&amp;x=1'>Score</a> end <broken)");
    // Title, style and comment text is dropped, and so is the unfinished tag at the end. Runs of
    // spaces and line breaks become one space. Entities are decoded after tags are recognised, so
    // &lt;word&gt; stays as text.
    EXPECT_THAT(outline,
                testing::ElementsAre(HtmlBlock{"标题", true}, HtmlBlock{"One bold <word>"},
                                     HtmlBlock{"Score", false, "app://qupu_detail?id=7&x=1"}, HtmlBlock{"end"}));
    // Cells and rows need no closing tags: a new cell adds " | " and a new row starts a new block.
    EXPECT_THAT(outlineOfHtml("<table><tr> <th>Hz<td>82.4</td><td>110.0<tr><td>E"),
                testing::ElementsAre(HtmlBlock{"Hz | 82.4 | 110.0"}, HtmlBlock{"E"}));
}

TEST(WebPageTest, LinksAreResolvedAgainstTheirPage) {
    // The query holds a slash on purpose: the folder must be taken from the path /a/b.html and not
    // from /x.
    const std::string_view page = "https://host/a/b.html?q=/x#top";
    const std::pair<std::string_view, std::string_view> links[] = {
        {"c.html", "https://host/a/c.html"},
        {"/c", "https://host/c"},
        {"#end", "https://host/a/b.html?q=/x#end"},
        {"?q=2", "https://host/a/b.html?q=2"},
        {"//cdn/d.html", "https://cdn/d.html"},
        {"http://other/e", "http://other/e"},
        {"mailto:me@host", "mailto:me@host"},
        {"app://qupu_detail?id=7", "app://qupu_detail?id=7"},
        {"f:g/h", "f:g/h"},
        {"g/h:i", "https://host/a/g/h:i"},
    };
    // "#end" keeps the query, while "?q=2" replaces both query and fragment. A colon marks a
    // scheme only before the first slash, so "f:g/h" is left alone and "g/h:i" is a relative path.
    for (const auto& [link, address] : links)
        EXPECT_EQ(resolveLink(page, link), address) << link;
    // A page address without a path still needs a slash before the link.
    EXPECT_EQ(resolveLink("http://host", "c"), "http://host/c");
}

} // namespace
} // namespace app
