// Reads the arrays that C entries pass as an address and a count.
#pragma once

#include <span>

namespace base {

/// Empty for a null address or a count below 1.
template <class T>
std::span<const T> itemsOf(const T* items, int count) {
    return items && count > 0 ? std::span(items, count) : std::span<const T>();
}

} // namespace base
