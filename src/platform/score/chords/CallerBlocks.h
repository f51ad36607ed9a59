// The blocks that cross the C entries: what a caller hands over, and results copied into blocks of the C heap for the
// entries whose caller releases them with `free`.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <new>
#include <ranges>
#include <span>
#include <string>

namespace platform::score {

/// The first `count` items of a caller's block; none for a null block or a count below 1.
template <class T>
std::span<const T> callerItems(const T* items, int count) {
    return {items, items && count > 0 ? static_cast<size_t>(count) : 0};
}

/// Null for an empty range.
template <class Range>
auto* callerBlock(const Range& items) {
    using Item = std::ranges::range_value_t<Range>;
    if (std::ranges::empty(items))
        return static_cast<Item*>(nullptr);
    auto* block = static_cast<Item*>(std::malloc(std::ranges::size(items) * sizeof(Item)));
    if (!block)
        throw std::bad_alloc();
    std::ranges::copy(items, block);
    return block;
}

template <class Record>
Record* callerRecord(const Record& record) {
    return callerBlock(std::views::single(record));
}

inline char* callerText(const std::string& text) {
    return callerBlock(std::views::counted(text.c_str(), text.size() + 1));
}

} // namespace platform::score
