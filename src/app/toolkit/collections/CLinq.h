// De-duplication of lists and dictionaries by a key derived from each element.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace app::CoreUtils {

/// A dictionary that enumerates its pairs in the order they were added; its keys are distinct.
template <class Key, class Value>
using Dictionary = std::vector<std::pair<Key, Value>>;

struct CLinq {
    /// The first pair of each filter value, in the order of first occurrence; `dic` is left as it is. Without a
    /// filter the input comes back.
    template <class Key, class Value, class Filter>
    static Dictionary<Key, Value> S_ClearRepeat(const Dictionary<Key, Value>& dic, const Filter& d_filter) {
        return keepFirst(dic, d_filter);
    }

    /// The first element of each filter value, in the order of first occurrence.
    template <class Key, class Filter>
    static std::vector<Key> S_ClearRepeat(const std::vector<Key>& list, const Filter& d_filter) {
        return keepFirst(list, d_filter);
    }

private:
    template <class Filter>
    static bool missing(const Filter& filter) {
        if constexpr (std::is_constructible_v<bool, const Filter&>)
            return !static_cast<bool>(filter);
        else
            return false;
    }

    /// Filter values need only compare equal, so the seen ones are searched in a list.
    template <class Collection, class Filter>
    static Collection keepFirst(const Collection& collection, const Filter& filter) {
        if (missing(filter))
            return collection;
        using Seen = std::remove_cvref_t<std::invoke_result_t<const Filter&, decltype(*collection.begin())>>;
        std::vector<Seen> seen;
        Collection kept;
        for (const auto& element : collection) {
            Seen value = std::invoke(filter, element);
            if (std::ranges::find(seen, value) != seen.end())
                continue;
            seen.push_back(std::move(value));
            kept.push_back(element);
        }
        return kept;
    }
};

} // namespace app::CoreUtils
