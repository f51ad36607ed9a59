/*
 * Splits the server's dates at the hyphens and joins the parts with Chinese units, keeping leading
 * zeros; text with too few parts comes back unchanged.
 */
#include "app/home/library/WeekDates.h"

#include "base/Numbers.h"
#include "base/Text.h"

namespace app {

using namespace base;

MonthLabel monthLabel(const std::string& yearAndMonth) {
    const std::vector<std::string> parts = split(yearAndMonth, '-');
    const int month = parts.size() < 2 ? 0 : parseInt(parts[1]).value_or(0);
    if (month < 1 || month > 12)
        return {yearAndMonth, {}};
    return {parts[0] + "年" + parts[1] + "月", month};
}

std::string weekLabel(const std::string& date) {
    const std::vector<std::string> parts = split(date, '-');
    if (parts.size() < 2)
        return date;
    // A date of three parts starts with the year, so its month is at 1; "06-01" has it at 0.
    const size_t month = parts.size() == 3 ? 1 : 0;
    return parts[month] + "月" + parts[month + 1] + "日";
}

} // namespace app
