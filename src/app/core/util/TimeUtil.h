// Clock readings, duration texts and arithmetic on local dates.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace app::UtilX {

struct TimeUtil {
    using DateTime = std::chrono::system_clock::time_point;

    static constexpr int Minute_Second = 60;
    static constexpr int Hour_Second = 3600;
    static constexpr int Day_Second = 86400;
    static constexpr int Month_Second = 30 * Day_Second;
    static constexpr int Year_Second = 365 * Day_Second;

    /// These count from the Unix epoch.
    static int64_t currentMillisecond();
    static int64_t getTimeStampMS() { return currentMillisecond(); }
    static int getTimeStamp();          ///< Whole seconds, cut.
    static int GetTimeStamp();          ///< Whole seconds, rounded.
    static int64_t currentNanoSecond(); ///< In units of 100 ns, despite the name.

    /// "01:01" or "01:02:03"; mode 1 appends the milliseconds, and `space` puts blanks around the colons.
    static std::string millisSecToStr(int _time, int mode, bool space);
    static std::string secToMmSs(int time);
    static std::string unitFormat(int i);
    static std::string unitFormatMs(int i);
    /// Reads "minutes:seconds:milliseconds"; -1 for anything else.
    static int timerStrToMilliSecond(std::string_view timerStr);

    /// The instant in local time, by a `strftime` pattern.
    static std::string formatLocal(int64_t secondsSinceEpoch, const char* pattern);
    /// Compares dates such as "2019/1/31" or "2019-01-31 08:00:00". -1 too when either cannot be read.
    static int CompareDay(std::string_view day1, std::string_view day2);
    static std::string CurrentDateTime();
    static std::string CurrentDate();
    /// Now, shifted by years, months and days. A day that the month lacks becomes its last.
    static DateTime AddDate(int y, int m, int d);
    static int64_t DateOffSecond(DateTime dt1, DateTime dt2);
    static std::string DateOffStr(DateTime dt1, DateTime dt2);
    /// How many whole steps `second` holds; the rest goes to `left`.
    static int SecondConvert(int64_t second, int64_t step, int64_t& left);
    /// "0年00月01日 01:01:01"
    static std::string SecondToDateFormat(int64_t second);
};

} // namespace app::UtilX
