// Reduces a web page to its paragraphs and links.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct HtmlBlock {
    std::string text;
    bool isHeading = false;
    std::string link; ///< As written in the page; empty for plain text.

    bool operator==(const HtmlBlock&) const = default;
};

std::vector<HtmlBlock> outlineOfHtml(std::string_view html);

/// The address that `link` means on the page at `pageUrl`.
std::string resolveLink(std::string_view pageUrl, std::string_view link);

} // namespace app
