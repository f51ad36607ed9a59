// Compact date texts, and numbers made from the time.
#pragma once

#include <chrono>
#include <string>

namespace app::CoreUtils {

/// The local time now, by a `strftime` pattern.
std::string localTimeText(const char* pattern);

struct CExtend_DateTime {
    /// A date and time of day in no particular zone.
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

    /// Anything before 1995-02-02 02:02:02 counts as no date.
    static bool IsNull(DateTime dt);
    /// As "2019.3.4.5.6.7"; "0" for no date.
    static std::string S_ToString(DateTime dateTime);
    /// A short text gives no date; a bad one throws `std::invalid_argument`.
    static DateTime S_DateTime(std::string_view ss);
    /// Whole seconds, never negative.
    static int S_时间差值(DateTime startTime, DateTime endTime);

    /// These three tell the present, whatever their argument: as Unix seconds, as days since 2007, as an identifier.
    static int S_Get时间搓(DateTime time = {});
    static int S_Get天数(DateTime time = {});
    static std::string S_Get毫秒ID(DateTime time = {});
};

} // namespace app::CoreUtils
