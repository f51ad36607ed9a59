/*
 * Turns dates into dot-separated texts and back, and makes numbers and identifiers from the
 * present moment. Dates are handled without a zone, while the functions about the present read the
 * engine's clock and ignore their argument. A text too short for a date becomes `placeholder`,
 * which `IsNull` counts as no date, so the "0" of `S_ToString` reads back as no date.
 */
#include "app/toolkit/text/CExtend_DateTime.h"

#include "app/toolkit/text/CString_Extend.h"
#include "base/LocalTime.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

namespace app::CoreUtils {

using namespace base;
using namespace std::chrono;
using DateTime = CExtend_DateTime::DateTime;

namespace {

constexpr DateTime earliestDate = local_days(1995y / 2 / 2) + 2h + 2min + 2s;
// Must stay before `earliestDate`, or a missing date would pass for a real one.
constexpr DateTime placeholder = local_days(1990y / 2 / 2) + 2h + 2min + 2s;

system_clock::duration since2007() {
    return engine::Time::wallClock() - sys_days(2007y / 1 / 1);
}

} // namespace

std::string localTimeText(const char* pattern) {
    const std::tm local = base::localFields(system_clock::to_time_t(engine::Time::wallClock()));
    char text[128];
    // `strftime` returns 0 when the result does not fit the buffer, which makes the text empty.
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

bool CExtend_DateTime::IsNull(DateTime dt) {
    return dt < earliestDate;
}

std::string CExtend_DateTime::S_ToString(DateTime dateTime) {
    if (IsNull(dateTime))
        return "0";
    const local_days midnight = floor<days>(dateTime);
    const year_month_day date(midnight);
    const hh_mm_ss time(dateTime - midnight);
    return fmt::format("{}.{}.{}.{}.{}.{}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime CExtend_DateTime::S_DateTime(std::string_view ss) {
    if (characterCount(ss) <= 6)
        return placeholder;
    const std::invalid_argument noDate(fmt::format("\"{}\" is no date", ss));
    const std::vector<std::string> parts = split(ss, '.');
    const auto part = [&](size_t index, int least, int most) {
        // A missing or unreadable part becomes -1, which is below every `least`, so one range
        // check covers all the failures.
        const int value = index < parts.size() ? parseInt(parts[index]).value_or(-1) : -1;
        return value >= least && value <= most ? value : throw noDate;
    };
    const year_month_day date = year(part(0, 1, 9999)) / part(1, 1, 12) / part(2, 1, 31);
    // The ranges let 2019.2.30 through; only the calendar check refuses it.
    if (!date.ok())
        throw noDate;
    return local_days(date) + hours(part(3, 0, 23)) + minutes(part(4, 0, 59)) + seconds(part(5, 0, 59));
}

int CExtend_DateTime::S_时间差值(DateTime startTime, DateTime endTime) {
    // Missing dates all become the same moment, so two of them differ by 0 seconds.
    const auto known = [](DateTime time) { return IsNull(time) ? placeholder : time; };
    return truncateToInt(duration<double>(abs(known(endTime) - known(startTime))).count());
}

int CExtend_DateTime::S_Get时间搓(DateTime) {
    return roundToInt(engine::Time::unixMilliseconds() / 1000.0);
}

int CExtend_DateTime::S_Get天数(DateTime) {
    return static_cast<int>(floor<days>(since2007()).count());
}

std::string CExtend_DateTime::S_Get毫秒ID(DateTime) {
    // Calls within the same millisecond get the same text, and a clock set before 2007 throws, as
    // the conversion takes no negative number.
    return CString_Extend::S_10进制到62进制(round<milliseconds>(since2007() + 44ms).count());
}

} // namespace app::CoreUtils
