// One page of a list, counted from 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace server {

struct Page {
    int number = 0;
    int size = 20;

    int64_t offset() const { return int64_t{number} * size; }

    /// Empty beyond the end of the list.
    template <class T>
    std::vector<T> of(const std::vector<T>& items) const {
        const int64_t first = std::min<int64_t>(offset(), std::ssize(items));
        const int64_t last = std::min<int64_t>(first + size, std::ssize(items));
        return {items.begin() + first, items.begin() + last};
    }
};

} // namespace server
