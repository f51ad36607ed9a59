// Cutting texts at any of several separators, as the text forms of the records do.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace app::CoreUtils::WeDataCore {

/// Cuts at every occurrence of any separator; the longest separator that matches at a place wins.
std::vector<std::string_view> cutAt(std::string_view text, std::initializer_list<std::string_view> separators,
                                    bool dropEmpty);

/// Blanks, tabs and line breaks off both ends.
std::string_view trimmed(std::string_view text);

} // namespace app::CoreUtils::WeDataCore
