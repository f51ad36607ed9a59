#include "app/common/web/HtmlOutline.h"

#include <gmock/gmock.h>

namespace app {
namespace {

TEST(WebPageTest, APageIsReducedToHeadingsParagraphsAndLinks) {
    const auto outline = outlineOfHtml(R"(<title>x</title><style>a > b {}</style><!-- <p>no</p> -->
        <H1 class="t">标题</H1><p>One  <b>bold</b>
        &lt;word&gt;</p><a href='app://qupu_detail?id=7&amp;x=1'>Score</a> end <broken)");
    EXPECT_THAT(outline,
                testing::ElementsAre(HtmlBlock{"标题", true}, HtmlBlock{"One bold <word>"},
                                     HtmlBlock{"Score", false, "app://qupu_detail?id=7&x=1"}, HtmlBlock{"end"}));
    EXPECT_THAT(outlineOfHtml("<table><tr> <th>Hz<td>82.4</td><td>110.0<tr><td>E"),
                testing::ElementsAre(HtmlBlock{"Hz | 82.4 | 110.0"}, HtmlBlock{"E"}));
}

TEST(WebPageTest, LinksAreResolvedAgainstTheirPage) {
    EXPECT_EQ(resolveLink("http://host/a/b.html?q=/x", "c.html"), "http://host/a/c.html");
    EXPECT_EQ(resolveLink("http://host/a/b.html", "/c"), "http://host/c");
    EXPECT_EQ(resolveLink("http://host", "c"), "http://host/c");
}

} // namespace
} // namespace app
