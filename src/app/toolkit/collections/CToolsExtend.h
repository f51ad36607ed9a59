// Sorting a dictionary by key, random shuffles and a first-match search.
#pragma once

#include "app/toolkit/CoreTools.h"
#include "app/toolkit/collections/CLinq.h"

#include <span>

namespace app::CoreUtils {

struct CToolsExtend {
    /// Sorts the pairs in place by ascending key and returns the same dictionary.
    template <class Value>
    static Dictionary<int, Value>& S_字典健值排序(Dictionary<int, Value>& dic) {
        std::ranges::stable_sort(dic, {}, [](const auto& pair) { return pair.first; });
        return dic;
    }

    /// Each element goes in at a uniformly drawn place of the list built so far.
    template <class T>
    static std::vector<T> S_随机排序(const std::vector<T>& list) {
        std::vector<T> result;
        result.reserve(list.size());
        for (const T& element : list)
            result.insert(result.begin() + CoreTools::Random(0, static_cast<int>(result.size()) + 1), element);
        return result;
    }

    /// `listLength` elements drawn without repetition; the whole list when it is shorter, none when it is negative.
    template <class T>
    static std::vector<T> S_随机排序2(const std::vector<T>& list0, int listLength) {
        std::vector<T> left = list0;
        std::vector<T> result;
        for (int drawn = 0; drawn < listLength && !left.empty(); ++drawn) {
            const auto index = left.begin() + CoreTools::Random(0, static_cast<int>(left.size()));
            result.push_back(std::move(*index));
            left.erase(index);
        }
        return result;
    }

    /// −1 when no element meets the condition.
    template <class T, class Condition>
    static int S_FindIndex(std::span<const T> array, const Condition& d_condition) {
        for (size_t index = 0; index < array.size(); ++index)
            if (d_condition(array[index]))
                return static_cast<int>(index);
        return -1;
    }
    template <class T, class Condition>
    static int S_FindIndex(const std::vector<T>& array, const Condition& d_condition) {
        return S_FindIndex(std::span<const T>(array), d_condition);
    }
};

} // namespace app::CoreUtils
