// The toolkit's helpers on texts. Those that cannot read their input throw `std::invalid_argument`.
#pragma once

#include "base/Files.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <ranges>

namespace app::CoreUtils {

namespace logText {

/// A pointer, a `Ref` or an optional: something that may be missing.
template <class T>
concept Nullable = !std::is_convertible_v<const T&, std::string_view> && requires(const T& value) {
    static_cast<bool>(value);
    *value;
};
template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;
template <class T>
concept Collection = !TextLike<T> && std::ranges::range<const T>;
template <class T>
concept PairCollection = Collection<T> && requires(const std::ranges::range_value_t<const T>& pair) {
    pair.first;
    pair.second;
};
template <class T>
concept NullableCollection = Nullable<T> && requires(const T& value) {
    requires Collection<std::remove_cvref_t<decltype(*value)>>;
};
struct NoMapper {};

std::string element(const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (Nullable<T>)
        return value ? element(*value) : std::string();
    else if constexpr (TextLike<T>)
        return std::string(std::string_view(value));
    else
        return fmt::to_string(value);
}

template <class Mapper>
std::string mapped(const auto& value, const Mapper* mapper) {
    if constexpr (std::is_same_v<Mapper, NoMapper>)
        return element(value);
    else
        return element((*mapper)(value));
}

/// Without a mapper, values that refer to objects say only whether they are there.
template <class Mapper>
std::string dictionaryValue(const auto& value, const Mapper* mapper) {
    if constexpr (std::is_same_v<Mapper, NoMapper> && Nullable<std::remove_cvref_t<decltype(value)>>)
        return value ? "obj" : "null";
    else
        return mapped(value, mapper);
}

template <class Mapper>
void appendFlat(std::string& text, const auto& list, std::string_view separator, const Mapper* mapper) {
    bool first = true;
    for (const auto& value : list) {
        if (!first)
            text += separator;
        first = false;
        text += mapped(value, mapper);
    }
}

template <class Mapper>
std::string collection(const auto& list, std::string_view separator, const Mapper* mapper) {
    using T = std::remove_cvref_t<decltype(list)>;
    if constexpr (Nullable<T>) {
        return list ? collection(*list, separator, mapper) : "null";
    } else {
        if (std::ranges::empty(list))
            return "null";
        std::string text;
        using Value = std::remove_cvref_t<std::ranges::range_value_t<const T>>;
        if constexpr (PairCollection<T>) {
            bool first = true;
            for (const auto& [key, value] : list) {
                text += first ? "" : separator;
                first = false;
                text += element(key) + "=" + dictionaryValue(value, mapper);
            }
        } else if constexpr (Collection<Value> || NullableCollection<Value>) {
            bool first = true;
            for (const auto& inner : list) {
                if (!first)
                    text += "+";
                first = false;
                if constexpr (Nullable<Value>) {
                    if (inner)
                        appendFlat(text, *inner, ",_", mapper);
                } else {
                    appendFlat(text, inner, ",_", mapper);
                }
            }
        } else {
            appendFlat(text, list, separator, mapper);
        }
        return text;
    }
}

} // namespace logText

struct CString_Extend {
    static constexpr std::string_view textColor = "00ff00";
    static constexpr std::string_view GetVs = "KMGTPEBOWYXUN";

    // Colours are six hexadecimal digits.

    /// Marks a log text with its colour.
    static std::string S_SetLogColor(std::string_view text, std::string_view color);
    struct Colored {
        std::string text;
        std::optional<std::string> color;
    };
    /// Takes such a mark off again.
    static Colored S_GetLogColor(std::string_view log);
    /// Rich text. Of three or more lines the first two are coloured, and of two lines none.
    static std::string S_SetColor(std::string_view text, std::string_view color);
    static std::string S_SetColor(std::string_view text, std::string_view color, int fontSize);
    static std::string S_SetColor(std::string_view text, int fontSize);

    /// The text before the first start mark, between it and the end mark that matches it, and after that.
    static std::array<std::string, 3> S_SplitModule(std::string_view str, std::string_view startString,
                                                    std::string_view endString);
    /// One text for a whole collection, for log lines; "null" for a missing or empty one.
    /// - A flat list: the elements' texts (decimal for numbers; "" for a missing one), or those of `mapper`, with
    ///   `separator` between neighbours.
    /// - A list of lists: each inner list as above, the inner texts joined by "+"; a missing inner list is empty.
    /// - A dictionary: "key=value" per pair, joined by `separator`. `mapper` maps the values; without one a value that
    ///   refers to an object prints "obj", or "null" when it is missing.
    static std::string ToStringLog(const auto& collection, std::string_view separator, const auto& mapper) {
        return logText::collection(collection, separator, &mapper);
    }
    static std::string ToStringLog(const auto& collection, std::string_view separator = ",_") {
        return logText::collection(collection, separator, static_cast<const logText::NoMapper*>(nullptr));
    }
    static std::string S_DirectoryNameLengthLimit(std::string_view directoryName, int lengthLimit);

    static std::string S_GetMD5(std::string_view text);
    static std::string S_GetMD5(std::span<const uint8_t> bytes) { return S_GetMD5(base::asChars(bytes)); }
    static std::string S_HashToMD5Hex(const auto& textOrBytes) { return S_GetMD5(textOrBytes); }

    /// The two largest units, in rich text.
    static std::string S_TimeToString(int seconds);
    static std::string S_TimeToString(float seconds);
    /// From 1000 up, three digits and a suffix: "1.29K". Below that, `format` gives the decimals, as "0.00" does.
    static std::string S_NumberToString(double value, std::string_view format = "0");
    static std::string S_NumberToString(float value, std::string_view format = "0");
    static std::string S_NumberToString(std::integral auto value, std::string_view /*format*/ = "0") {
        return S_NumberToString(static_cast<double>(value));
    }

    /// 0 is the empty text.
    static std::string S_10进制到62进制(int64_t number);
    static int64_t S_62进制到10进制(std::string_view text);
    static std::string S_10进制到36进制(int32_t number);
    static int32_t S_36进制到10进制(std::string_view text);

    /// Adds tab-separated rows under the number in their first cell; a bad row is logged and skipped.
    static void S_解析表格数据(std::string_view str, std::map<int, std::vector<std::string>>& dic);

    enum MatchingType { StartsWith = 1, EndsWith, Contains };
    static std::optional<std::string> Matching(std::string_view assetsPath, std::span<const std::string> matchingArr,
                                               int matchingType);
    static bool IsMatching(std::string_view assetsPath, std::span<const std::string> matchingArr, int matchingType) {
        return Matching(assetsPath, matchingArr, matchingType).has_value();
    }
};

} // namespace app::CoreUtils
