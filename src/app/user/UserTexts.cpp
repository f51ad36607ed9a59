/*
 * Text rules for the user pages, each worked out from its arguments alone.
 */
#include "app/user/UserTexts.h"

#include "app/core/util/UtilTools.h"
#include "base/Text.h"

#include <fmt/format.h>

using namespace base;

namespace app {

int nicknameWeight(std::string_view nickname) {
    int weight = 0;
    // "Li李" weighs 4; so does one emoji made of two surrogates.
    for (const char16_t unit : toUtf16(nickname))
        weight += unit > 0xFE ? 2 : 1;
    return weight;
}

std::string shortName(std::string_view name, int longest) {
    // With a limit of 10, ten characters stay whole and eleven become nine and "…".
    return characterCount(name) > longest ? substring(name, 0, longest - 1) + "…" : std::string(name);
}

std::string workSummary(const Json& work) {
    std::vector<std::string> parts;
    if (!work["level"].asText().empty())
        parts.push_back(work["level"].asText());
    // A score or like count of 0 adds no part, and so no stray gap.
    if (const int score = work["play_score"].asInt(); score > 0)
        parts.push_back(fmt::format("{}分", score));
    if (const int likes = work["like_count"].asInt(); likes > 0)
        parts.push_back(UtilTools::convertPlayCount(likes) + "赞");
    return join(parts, "        ");
}

std::string withMentions(std::string_view text) {
    // Escaped first, or the colour tags added below would be escaped too.
    std::string rich = escapeMarkup(replaceAll(text, "@{@", "{@"));
    for (size_t open = rich.find("{@"); open != std::string::npos; open = rich.find("{@", open)) {
        const size_t close = rich.find('}', open);
        if (close == std::string::npos)
            break;
        // "{@Ann}" becomes a blue "@Ann". Dropping every "{" keeps the next search from finding
        // this mention again.
        const std::string mention = replaceAll(rich.substr(open, close - open), "{", "");
        rich.replace(open, close + 1 - open, "<color=blue>" + mention + "</color>");
    }
    return rich;
}

std::string rankText(int rank) {
    // Rounds down: 1999 gives "1k+".
    return rank < 1000 ? std::to_string(rank) : fmt::format("{}k+", rank / 1000);
}

} // namespace app
