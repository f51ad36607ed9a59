// Weeks and dates in local time. A week begins on Monday at midnight.
#pragma once

#include <cstdint>
#include <string>

namespace server {

/// The start of the week that lies `weeksLater` after the one that holds `time`. Times are Unix seconds.
int64_t weekStart(int64_t time, int weeksLater = 0);

/// `format` as for `strftime`.
std::string formatTime(int64_t time, const char* format);

} // namespace server
