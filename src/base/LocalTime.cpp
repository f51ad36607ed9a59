/*
 * Refreshes the zone with `tzset`, then converts into a `std::tm`.
 */
#include "base/LocalTime.h"

namespace base {

std::tm localFields(std::time_t instant) {
    std::tm fields{};
    tzset();
    localtime_r(&instant, &fields);
    return fields;
}

} // namespace base
