/*
 * Cuts and trims text without copying it: the results are views into the caller's text, which must
 * outlive them.
 */
#include "app/serialization/core/TextCut.h"

namespace app::CoreUtils::WeDataCore {

std::vector<std::string_view> cutAt(std::string_view text, std::initializer_list<std::string_view> separators,
                                    bool dropEmpty) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    std::size_t at = 0;
    const auto keep = [&](std::size_t end) {
        if (!dropEmpty || end > start)
            pieces.push_back(text.substr(start, end - start));
    };
    while (at < text.size()) {
        std::size_t matched = 0;
        // Tries every separator so that the longest wins: with "\n" and "\r\n", the text "a\r\nb"
        // gives "a" and "b" and no stray "\r". An empty separator cannot match.
        for (std::string_view separator : separators)
            if (separator.size() > matched && text.substr(at).starts_with(separator))
                matched = separator.size();
        if (matched == 0) {
            ++at;
            continue;
        }
        keep(at);
        at += matched;
        start = at;
    }
    // The rest after the last separator; without dropEmpty an empty text thus gives one empty
    // piece.
    keep(text.size());
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace app::CoreUtils::WeDataCore
