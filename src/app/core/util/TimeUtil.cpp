/*
 * Reads the wall clock, writes and parses times, and shifts dates in local time. Clock readings
 * share `now`, and durations are laid out by `clockText`, whose callers first limit the range.
 * Texts that cannot be parsed give -1 instead of an exception, so callers have to check for it.
 */
#include "app/core/util/TimeUtil.h"

#include "base/LocalTime.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace app::UtilX {

using namespace base;
namespace chrono = std::chrono;

namespace {

// 359999 seconds, or 99:59:59, so the hours never need a third digit.
constexpr int longestShownSeconds = 100 * TimeUtil::Hour_Second - 1;

TimeUtil::DateTime now() {
    return engine::Time::wallClock();
}

// Leaves the hours out when there are none: 65 gives "01:05" and 3661 gives "01:01:01". Expects
// seconds that are not negative.
std::string clockText(int seconds, std::string_view separator) {
    const int hours = seconds / TimeUtil::Hour_Second;
    const std::string rest = fmt::format("{:02}{}{:02}", seconds / 60 % 60, separator, seconds % 60);
    return hours > 0 ? fmt::format("{:02}{}{}", hours, separator, rest) : rest;
}

/// Year, month, day, hour, minute and second, in which order they compare.
std::optional<std::array<int, 6>> readDate(std::string_view text) {
    std::string numbers(text);
    for (const std::string_view separator : {"/", "-", ":", "年", "月", "日"})
        numbers = replaceAll(numbers, separator, " ");

    const std::vector<std::string> parts = split(numbers, ' ', EmptyParts::Drop);
    // Fields left out stay 0, so a date without a time equals the same date at midnight.
    std::array<int, 6> fields{};
    if (parts.size() < 3 || parts.size() > fields.size())
        return {};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> field = parseInt(parts[i]);
        if (!field)
            return {};
        fields[i] = *field;
    }
    return fields;
}

// Turns 31 February into the 28th, or the 29th in a leap year.
chrono::year_month_day withinMonth(chrono::year_month_day date) {
    return date.ok() ? date : date.year() / date.month() / chrono::last;
}

} // namespace

int64_t TimeUtil::currentMillisecond() {
    return chrono::duration_cast<chrono::milliseconds>(now().time_since_epoch()).count();
}

int TimeUtil::getTimeStamp() {
    return static_cast<int>(currentMillisecond() / 1000);
}

int TimeUtil::GetTimeStamp() {
    return roundToInt(chrono::duration<double>(now().time_since_epoch()).count());
}

int64_t TimeUtil::currentNanoSecond() {
    return chrono::duration_cast<chrono::nanoseconds>(now().time_since_epoch()).count() / 100;
}

std::string TimeUtil::millisSecToStr(int _time, int mode, bool space) {
    const std::string separator = space ? " : " : ":";
    const int seconds = _time / 1000;
    // Beyond the limit the text stays at 99:59:59, without milliseconds even in mode 1.
    if (seconds > longestShownSeconds)
        return clockText(longestShownSeconds, separator);

    const std::string text = seconds < 1 ? "00:00" : clockText(seconds, separator);
    return mode == 1 ? text + separator + unitFormatMs(_time % 1000) : text;
}

std::string TimeUtil::secToMmSs(int time) {
    return clockText(std::clamp(time, 0, longestShownSeconds), ":");
}

std::string TimeUtil::unitFormat(int i) {
    return fmt::format("{:02}", i);
}

std::string TimeUtil::unitFormatMs(int i) {
    // Padding would count the minus sign as a digit and turn -5 into "-05".
    return i < 0 ? toText(i) : fmt::format("{:03}", i);
}

int TimeUtil::timerStrToMilliSecond(std::string_view timerStr) {
    const std::vector<std::string> fields = split(timerStr, ':');
    if (fields.size() < 3)
        return -1;
    const auto minutes = parseInt(fields[0]);
    const auto seconds = parseInt(fields[1]);
    const auto milliseconds = parseInt(fields[2]);
    if (!minutes || !seconds || !milliseconds)
        return -1;
    // "1:02:500" gives 62500. Summing as doubles keeps a large minute count from overflowing int
    // before the conversion.
    return truncateToInt(*minutes * 60000.0 + *seconds * 1000.0 + *milliseconds);
}

std::string TimeUtil::formatLocal(int64_t secondsSinceEpoch, const char* pattern) {
    const std::tm fields = base::localFields(secondsSinceEpoch);
    std::array<char, 128> text{};
    // `strftime` returns 0 when the text does not fit the buffer, which makes the result empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

int TimeUtil::CompareDay(std::string_view day1, std::string_view day2) {
    const auto first = readDate(day1);
    const auto second = readDate(day2);
    if (!first || !second || *first < *second)
        return -1;
    return *first == *second ? 0 : 1;
}

std::string TimeUtil::CurrentDateTime() {
    return formatLocal(getTimeStamp(), "%Y/%-m/%-d %-H:%M:%S");
}

std::string TimeUtil::CurrentDate() {
    return formatLocal(getTimeStamp(), "%Y/%-m/%-d");
}

TimeUtil::DateTime TimeUtil::AddDate(int y, int m, int d) {
    std::tm fields = base::localFields(getTimeStamp());
    chrono::year_month_day date = chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // Clamps after the years and again after the months, before days are added: 31 January 2019
    // plus one month and one day is 28 February, then 1 March.
    date = withinMonth(withinMonth(date + chrono::years(y)) + chrono::months(m));

    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    // May run past the month's end or below 1; `mktime` carries it into the neighbouring months.
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day())) + d;
    // Lets `mktime` work out daylight saving for the new date; today's flag could shift the hour.
    fields.tm_isdst = -1;
    return chrono::system_clock::from_time_t(std::mktime(&fields));
}

int64_t TimeUtil::DateOffSecond(DateTime dt1, DateTime dt2) {
    return chrono::duration_cast<chrono::seconds>(dt2 - dt1).count();
}

std::string TimeUtil::DateOffStr(DateTime dt1, DateTime dt2) {
    // When `dt2` is the earlier one the difference is negative, and `secToMmSs` shows "00:00".
    return secToMmSs(truncateToInt(static_cast<double>(DateOffSecond(dt1, dt2))));
}

int TimeUtil::SecondConvert(int64_t second, int64_t step, int64_t& left) {
    // A step below 1 would risk dividing by zero; it counts as no steps, and `left` gets the whole
    // amount.
    const int64_t steps = second >= 1 && step >= 1 ? second / step : 0;
    left = second - steps * step;
    return static_cast<int>(steps);
}

std::string TimeUtil::SecondToDateFormat(int64_t second) {
    if (second < 0)
        return {};
    // Each call takes `second` by value and writes the rest back into it, so the units must go
    // from largest to smallest. 90061 leaves 3661 after one day, then 61 after one hour. Months
    // are 30 days and years 365, so 364 days read as 12 months and 4 days.
    const int years = SecondConvert(second, Year_Second, second);
    const int months = SecondConvert(second, Month_Second, second);
    const int days = SecondConvert(second, Day_Second, second);
    const int hours = SecondConvert(second, Hour_Second, second);
    const int minutes = SecondConvert(second, Minute_Second, second);
    return fmt::format("{}年{:02}月{:02}日 {:02}:{:02}:{:02}", years, months, days, hours, minutes, second);
}

} // namespace app::UtilX
