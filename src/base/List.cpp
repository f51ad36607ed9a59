/*
 * Reports a bad list index as an exception that names index and size.
 */
#include "base/List.h"

#include <fmt/format.h>

#include <stdexcept>

namespace base::detail {

void throwBadListIndex(int index, int size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {} items", index, size));
}

} // namespace base::detail
