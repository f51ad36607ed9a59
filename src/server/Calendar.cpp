#include "server/Calendar.h"

#include "base/LocalTime.h"

#include <array>
#include <ctime>

namespace server {

namespace {

constexpr int daysPerWeek = 7;

} // namespace

int64_t weekStart(int64_t time, int weeksLater) {
    std::tm day = base::localFields(time);
    const int daysSinceMonday = (day.tm_wday + daysPerWeek - 1) % daysPerWeek;
    day.tm_mday += weeksLater * daysPerWeek - daysSinceMonday;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return std::mktime(&day);
}

std::string formatTime(int64_t time, const char* format) {
    const std::tm parts = base::localFields(time);
    std::array<char, 64> text;
    return {text.data(), std::strftime(text.data(), text.size(), format, &parts)};
}

} // namespace server
