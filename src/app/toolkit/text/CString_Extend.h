// The toolkit's helpers on texts. Those that cannot read their input throw `std::invalid_argument`.
#pragma once

#include "base/Files.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace app::CoreUtils {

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
    /// The elements' texts (decimal for numbers), or those of `mapper`, with `separator` between neighbours; "null"
    /// for an empty list.
    static std::string ToStringLog(const auto& list, std::string_view separator, const auto& mapper) {
        if (std::empty(list))
            return "null";
        std::string text;
        bool first = true;
        for (const auto& element : list) {
            if (!first)
                text += separator;
            first = false;
            text += fmt::to_string(mapper(element));
        }
        return text;
    }
    static std::string ToStringLog(const auto& list, std::string_view separator = ",_") {
        return ToStringLog(
            list, separator, [](const auto& element) -> const auto& { return element; });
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
