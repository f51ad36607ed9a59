// The server's dates of the weekly collections, as the page words them. What is no such date is shown as it came.
#pragma once

#include <optional>
#include <string>

namespace app {

struct MonthLabel {
    std::string text;
    std::optional<int> month; ///< 1 to 12.

    bool operator==(const MonthLabel&) const = default;
};

/// "2020-06" reads "2020年06月".
MonthLabel monthLabel(const std::string& yearAndMonth);
/// "2020-06-01" and "06-01" read "06月01日".
std::string weekLabel(const std::string& date);

} // namespace app
