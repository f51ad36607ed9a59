// Small operations on lists that the native bindings and the practice screens share: log texts, reversal, widening.
#pragma once

#include "base/List.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace app {

using base::List;

struct ConvertUtil {
    /// "[1,2,3,]", or "null" for an absent list. A record prints through its `ToString`.
    template <class T>
    static std::string arrToString(const List<T>& arr) {
        return listToString(arr);
    }

    template <class Range>
    static std::string listToString(const Range& list) {
        if constexpr (std::is_constructible_v<bool, const Range&>) {
            if (!list)
                return "null";
        }
        std::string text = "[";
        for (const auto& item : list)
            text += textOf(item) + ",";
        return text + "]";
    }

    template <class T>
    static std::string arrArrToString(const List<List<T>>& arr) {
        return arrToString(arr);
    }

    template <class T>
    static List<T> ReverseArr(const List<T>& arr) {
        List<T> reversed = arr.clone();
        std::ranges::reverse(reversed);
        return reversed;
    }

    /// Reverses every row and keeps the order of the rows.
    template <class T>
    static List<List<T>> ReverseArrArr(const List<List<T>>& arr) {
        List<List<T>> table = arr.clone();
        for (List<T>& row : table)
            row = ReverseArr(row);
        return table;
    }

    static List<int> byteArr2IntArr(const List<uint8_t>& arr) { return List<int>::of(arr); }
    static List<int> sbyteArr2IntArr(const List<int8_t>& arr) { return List<int>::of(arr); }
    static List<int8_t> intArr2SbyteArr(const List<int>& arr) { return List<int8_t>::of(arr); }

private:
    template <class T>
    static std::string textOf(const List<T>& row) {
        return arrToString(row);
    }

    template <class T>
    static std::string textOf(const T& item) {
        if constexpr (requires { item.ToString(); })
            return item.ToString();
        else
            return fmt::to_string(item);
    }
};

} // namespace app
