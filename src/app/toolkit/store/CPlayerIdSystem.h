// Relative storage paths that name a device, a device type or a time-stamped player id.
#pragma once

#include "app/toolkit/text/CExtend_DateTime.h"

#include <cstdint>
#include <string>

namespace app::ToolkitUtils {

struct CPlayerIdSystem {
    /// "GameData/APP/deviceId/" and four levels of two characters of the device identifier, then the identifier.
    /// "" for an identifier too short for that, which is logged.
    static std::string GetDeviceIdPath();
    /// The year, month, day and hour of the id in local time, as four levels.
    static std::string GetTimeIdPath(uint32_t timeId, std::string_view packageName);
    /// Whole seconds since 2010-01-01 00:00:00 UTC, halves to even.
    static uint32_t GenerateTimeId();
    /// 2010-01-01 00:00:00 UTC plus the seconds, in local time.
    static CoreUtils::CExtend_DateTime::DateTime ConvertTimestamp(double seconds);
    static std::string GetDeviceTypePath();
};

} // namespace app::ToolkitUtils
