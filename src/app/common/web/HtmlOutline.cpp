/*
 * Cuts HTML into a flat list of text blocks in one forward pass, without building a tree, and
 * works out what a link on a page points to. The scan consumes its input through takeUntil,
 * alternating between the text before a tag and the tag itself, and tags decide where a new block
 * begins. Text is tidied by readable only after the scan, and blocks left empty are dropped.
 */
#include "app/common/web/HtmlOutline.h"

#include "base/Text.h"

#include <algorithm>
#include <cctype>

namespace app {

using namespace base;

namespace {

constexpr std::string_view blanks = " \t\r\n";

bool isAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Takes the text before `end` off `text`, and `end` with it.
std::string_view takeUntil(std::string_view& text, std::string_view end) {
    // Without `end` in the text, find gives npos and all of the text is taken; the min below then
    // keeps remove_prefix within bounds. Taking "<" from "a<b" returns "a" and leaves "b".
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + end.size(), text.size()));
    return taken;
}

std::string readable(std::string text) {
    std::ranges::replace_if(
        text, [](char character) { return blanks.find(character) != blanks.npos; }, ' ');
    // Blanks are collapsed before entities are decoded, so the spaces from &nbsp; survive. &amp;
    // is decoded last: "&amp;lt;" becomes "&lt;" and is not decoded a second time into "<".
    text = join(split(text, ' ', EmptyParts::Drop), " ");
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        text = replaceAll(text, entity, character);
    return text;
}

/// "https://…", "mailto:…": a link that names its own scheme stands alone.
bool hasScheme(std::string_view link) {
    const size_t colon = link.find(':');
    const auto isSchemeCharacter = [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) || character == '+' || character == '-' ||
               character == '.';
    };
    // A colon later in a path does not count: in "a/b:c" the slash before it is no scheme
    // character.
    return colon != link.npos && colon > 0 && std::isalpha(static_cast<unsigned char>(link.front())) &&
           std::all_of(link.begin(), link.begin() + colon, isSchemeCharacter);
}

std::string linkOf(std::string_view tag) {
    takeUntil(tag, "href=");
    if (tag.empty())
        return {};
    // The character after href= also ends the value, so single and double quotes both work.
    const std::string_view quote = tag.substr(0, 1);
    tag.remove_prefix(1);
    return readable(std::string(takeUntil(tag, quote)));
}

} // namespace

std::vector<HtmlBlock> outlineOfHtml(std::string_view html) {
    // One block exists from the start, so blocks.back() is valid for text before the first tag.
    std::vector<HtmlBlock> blocks(1);
    while (!html.empty()) {
        blocks.back().text += takeUntil(html, "<");
        // A comment runs to "-->", so a ">" inside it does not end it early.
        const std::string_view tag = takeUntil(html, html.starts_with("!--") ? "-->" : ">");
        const bool closes = tag.starts_with('/');
        const std::string_view unslashed = tag.substr(closes);
        const std::string name = toLower(unslashed.substr(0, unslashed.find_first_of(" \t\r\n/")));

        // Closing tags also start a block, which returns to plain text after a heading or link:
        // "Hi <a href='/x'>there</a> now" gives "Hi", "there" with the link /x, and "now". Cells
        // share their row's block, so A and B become "A | B".
        if (!closes && isAnyOf(name, {"script", "style", "title"}))
            takeUntil(html, "</" + name + ">");
        else if (isAnyOf(name, {"h1", "h2", "h3", "h4"}))
            blocks.push_back({.isHeading = !closes});
        else if (isAnyOf(name, {"a", "p", "div", "li", "br", "tr"}))
            blocks.push_back({.link = name == "a" ? linkOf(tag) : ""});
        else if (!closes && isAnyOf(name, {"td", "th"}) && !readable(blocks.back().text).empty())
            blocks.back().text += " | ";
    }
    for (HtmlBlock& block : blocks)
        block.text = readable(block.text);
    std::erase_if(blocks, [](const HtmlBlock& block) { return block.text.empty(); });
    return blocks;
}

// The cases run from the most complete link to the least. On the page host/a/b?x=1, "/c" gives
// host/c, "?y" gives host/a/b?y and "c" gives host/a/c. Steps such as "../" are kept as written.
std::string resolveLink(std::string_view pageUrl, std::string_view link) {
    if (hasScheme(link))
        return std::string(link);
    const size_t schemeEnd = pageUrl.find("://");
    if (link.starts_with("//"))
        return std::string(pageUrl.substr(0, schemeEnd + 1)).append(link);
    if (link.starts_with('#'))
        return std::string(pageUrl.substr(0, pageUrl.find('#'))).append(link);
    const std::string_view page = pageUrl.substr(0, pageUrl.find_first_of("?#"));
    if (link.starts_with('?'))
        return std::string(page).append(link);
    const size_t hostStart = schemeEnd == page.npos ? 0 : schemeEnd + 3;
    const size_t pathStart = std::min(page.find('/', hostStart), page.size());
    if (link.starts_with('/'))
        return std::string(page.substr(0, pathStart)).append(link);
    // pathStart is the lower limit because, on an address without a path, the last slash is the
    // one in "://" and cutting there would lose the host.
    return std::string(page.substr(0, std::max(page.rfind('/'), pathStart))).append("/").append(link);
}

} // namespace app
