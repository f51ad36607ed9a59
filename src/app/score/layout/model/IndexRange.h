// A run of consecutive indexes, and the searches that find indexes by position.
#pragma once

#include <algorithm>
#include <ranges>
#include <span>

namespace app::MultiScore {

/// Both ends belong to it.
struct IndexRange {
    int first = 0, last = -1;

    /// Of `count` items with ascending keys, those whose key lies in `keys`.
    template <class KeyOf>
    static IndexRange withKeysIn(IndexRange keys, int count, KeyOf keyOf) {
        const auto all = std::views::iota(0, count);
        const auto countBelow = [&](int key) {
            return static_cast<int>(std::ranges::lower_bound(all, key, {}, keyOf) - all.begin());
        };
        return {countBelow(keys.first), countBelow(keys.last + 1) - 1};
    }

    int size() const { return std::max(last - first + 1, 0); }
    bool contains(int index) const { return index >= first && index <= last; }
    auto indexes() const { return std::views::iota(first, first + size()); }
    bool operator==(const IndexRange&) const = default;
};

/// Of slots that begin at the ascending `starts`, the one that holds `position`, or the first.
inline int slotAt(std::span<const float> starts, double position) {
    return std::max(static_cast<int>(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) - 1, 0);
}

} // namespace app::MultiScore
