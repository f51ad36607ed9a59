// The calendar fields of an instant in the zone that the system is set to now.

#pragma once

#include <ctime>

namespace base {

/// Reads the system's zone afresh each time: `localtime_r` alone keeps the zone that it read first, so that a change of
/// zone while the app runs would go unseen until the next start.
std::tm localFields(std::time_t instant);

} // namespace base
