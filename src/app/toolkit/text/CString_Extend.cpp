/*
 * Marks, splits, shortens and parses texts, and writes times and numbers in short forms. The
 * functions keep no state and mostly stand alone; the number conversions share `toDigits` and
 * `fromDigits`, and `S_NumberToString` leaves its rounding to `withDecimals`. Input that cannot be
 * read throws, except in table parsing, where a bad row is logged and the rest goes on.
 */
#include "app/toolkit/text/CString_Extend.h"

#include "app/toolkit/log/Log.h"
#include "base/Digest.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace app::CoreUtils {

using namespace base;

namespace {

constexpr const char* tag = "CString_Extend";
constexpr size_t npos = std::string_view::npos;

std::string toDigits(int64_t number, int radix) {
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (number < 0)
        throw std::invalid_argument(fmt::format("{} is negative", number));
    std::string text;
    // Digits come out lowest first, so each goes in front: 125 in base 62 gives "1", then "21".
    for (; number > 0; number /= radix)
        text.insert(text.begin(), digits[number % radix]);
    return text;
}

uint64_t fromDigits(std::string_view text, int radix) {
    uint64_t sum = 0;
    for (const int code : toUtf16(text)) {
        // Lower case is tested first because it lies above upper case in ASCII. In base 62 "a" is
        // 10 and "A" is 36, so there the case of a letter matters.
        const int value = code >= 'a' ? code - 'a' + 10 : radix > 36 && code >= 'A' ? code - 'A' + 36 : code - '0';
        // A minus sign comes out as -3 and is refused, so only texts without a sign are read.
        if (value < 0 || value > 255)
            throw std::invalid_argument(fmt::format("\"{}\" is no number in base {}", text, radix));
        sum = sum * radix + value;
    }
    return sum;
}

// Halves go away from zero, as a reader expects.
std::string withDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding before formatting turns 0.125 into "0.13" at two decimals, where formatting alone
    // gives "0.12". Adding 0.0 turns a negative zero into a plain one, so -0.001 prints "0.00"
    // without a sign.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

} // namespace

std::string CString_Extend::S_SetLogColor(std::string_view text, std::string_view color) {
    return fmt::format("{}#{}#", text, color);
}

CString_Extend::Colored CString_Extend::S_GetLogColor(std::string_view log) {
    constexpr size_t markSize = 8;
    // The mark is eight characters, "#" and six digits and "#". A log that consists of nothing
    // else is returned as it is.
    if (log.size() > markSize && log.back() == '#' && log[log.size() - markSize] == '#') {
        const std::string_view color = log.substr(log.size() - markSize + 1, markSize - 2);
        if (color.find_first_not_of("0123456789abcdefABCDEF") == npos)
            return {std::string(log.substr(0, log.size() - markSize)), std::string(color)};
    }
    return {std::string(log), std::nullopt};
}

std::string CString_Extend::S_SetColor(std::string_view text, std::string_view color) {
    // The search starts at index 1, so a line break at the very beginning does not count as the
    // end of a line.
    const size_t first = text.find('\n', 1);
    if (first == npos)
        return fmt::format("<color=#{}>{}</color>", color, text);
    const size_t second = text.find('\n', first + 1);
    if (second == npos)
        return std::string(text);
    // The rest still starts with its line break, so the third line stays on a line of its own.
    return fmt::format("<color=#{}> {} </color> {}", color, text.substr(0, second), text.substr(second));
}

std::string CString_Extend::S_SetColor(std::string_view text, std::string_view color, int fontSize) {
    return S_SetColor(S_SetColor(text, color), fontSize);
}

std::string CString_Extend::S_SetColor(std::string_view text, int fontSize) {
    return fmt::format("<size={}>{}</size>", fontSize, text);
}

std::array<std::string, 3> CString_Extend::S_SplitModule(std::string_view str, std::string_view startString,
                                                         std::string_view endString) {
    const size_t start = str.find(startString);
    if (start == npos)
        throw std::invalid_argument(fmt::format("\"{}\" has no {}", str, startString));
    size_t position = start;
    // Nested pairs raise and lower the depth: in "a{b{c}d}e" the marks at 3, 5 and 7 take it to 2,
    // 1 and 0, which gives "a", "b{c}d" and "e". When no further start mark exists, `opening` is
    // `npos`, the largest value, so the end mark wins the comparison. Equal marks count as an end,
    // so the same text can serve as both.
    for (int depth = 1; depth > 0;) {
        const size_t opening = str.find(startString, position + 1);
        const size_t closing = str.find(endString, position + 1);
        if (closing == npos) {
            Log::E(tag, "超级错误.sssssssssssssss");
            throw std::invalid_argument(fmt::format("\"{}\" lacks a {}", str, endString));
        }
        depth += opening < closing ? 1 : -1;
        position = std::min(opening, closing);
    }
    const size_t inner = start + startString.size();
    return {std::string(str.substr(0, start)), std::string(str.substr(inner, position - inner)),
            std::string(str.substr(position + endString.size()))};
}

std::string CString_Extend::S_DirectoryNameLengthLimit(std::string_view directoryName, int lengthLimit) {
    const int length = characterCount(directoryName);
    if (length <= lengthLimit)
        return std::string(directoryName);
    // The limit counts only the kept characters, and the mark in the middle adds eight. With a
    // limit of 10, the first five and the last five remain.
    const int half = std::max(lengthLimit / 2, 0);
    return fmt::format("{}-******-{}", substring(directoryName, 0, half), substring(directoryName, length - half));
}

std::string CString_Extend::S_GetMD5(std::string_view text) {
    return md5(text);
}

std::string CString_Extend::S_TimeToString(int seconds) {
    struct Unit {
        int seconds;
        char letter;
    };
    constexpr Unit units[] = {{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}};
    const auto part = [](int count, Unit unit) { return S_SetColor(toText(count), textColor) + unit.letter; };

    // The units go from large to small, and the last is left out because each step also reads its
    // successor.
    for (size_t i = 0; i + 1 < std::size(units); ++i) {
        if (seconds < units[i].seconds)
            continue;
        // 3725 seconds give 1 hour and 125 / 60 = 2 minutes; the other 5 seconds are dropped. For
        // 86405 the hours are 0, so the text is the day alone.
        const int lesser = seconds % units[i].seconds / units[i + 1].seconds;
        return part(seconds / units[i].seconds, units[i]) + (lesser != 0 ? part(lesser, units[i + 1]) : "");
    }
    // Reached below one minute; negative times show as 0 seconds.
    return part(std::max(seconds, 0), units[3]);
}

std::string CString_Extend::S_TimeToString(float seconds) {
    return S_TimeToString(truncateToInt(seconds));
}

std::string CString_Extend::S_NumberToString(float value, std::string_view format) {
    // The smaller the value, the more decimals it gets, and the caller's `format` counts only from
    // 100 up. Widening to `double` picks the other overload; a `float` would call this one again.
    return S_NumberToString(double{value}, value < 0 ? "0.000" : value < 10 ? "0.00" : value < 100 ? "0.0" : format);
}

std::string CString_Extend::S_NumberToString(double value, std::string_view format) {
    // Written as a negation so that NaN, which fails every comparison, takes this branch too.
    if (!(value >= 1000)) {
        const size_t point = format.find('.');
        return withDecimals(value, point == npos ? 0 : static_cast<int>(format.size() - point - 1));
    }
    const std::string digits = withDecimals(value, 0);
    const size_t thousands = (digits.size() - 1) / 3;
    // Infinity prints as three letters and would give 0 thousands, making the index below wrap, so
    // it leaves here. So do numbers of more than 42 digits, for which the 13 suffixes do not
    // suffice.
    if (!std::isfinite(value) || thousands > GetVs.size())
        return toText(value);
    std::string text = digits.substr(0, 3);
    // The remainder tells how many digits precede the point: "1290" has 4 digits, so "129" becomes
    // "1.29" and gets a K. With 123456 it is 0, which gives "123K". Further digits are cut off,
    // not rounded.
    if (const size_t whole = digits.size() % 3; whole != 0)
        text.insert(whole, ".");
    return text + GetVs[thousands - 1];
}

std::string CString_Extend::S_10进制到62进制(int64_t number) {
    return toDigits(number, 62);
}

int64_t CString_Extend::S_62进制到10进制(std::string_view text) {
    return static_cast<int64_t>(fromDigits(text, 62));
}

std::string CString_Extend::S_10进制到36进制(int32_t number) {
    return toDigits(number, 36);
}

int32_t CString_Extend::S_36进制到10进制(std::string_view text) {
    return static_cast<int32_t>(fromDigits(text, 36));
}

void CString_Extend::S_解析表格数据(std::string_view str, std::map<int, std::vector<std::string>>& dic) {
    for (const std::string& row : split(str, '\r')) {
        const std::vector<std::string> cells = split(row, '\t');
        const std::optional<int> key = parseInt(cells.front());
        // `emplace` leaves an existing entry alone, so the first row with a number wins, also over
        // rows from an earlier call with the same map. The stored row still has its number as cell
        // 0.
        if (!key || !dic.emplace(*key, cells).second)
            Log::EF(tag, "解析出错_{0}\n_{1}", row, Log::GetStackTrace());
    }
}

std::optional<std::string> CString_Extend::Matching(std::string_view assetsPath,
                                                    std::span<const std::string> matchingArr, int matchingType) {
    // The order of the patterns decides: the first that fits is returned, even if a later one is
    // longer. A `matchingType` outside the enum fits none.
    for (const std::string& pattern : matchingArr)
        if ((matchingType == StartsWith && assetsPath.starts_with(pattern)) ||
            (matchingType == EndsWith && assetsPath.ends_with(pattern)) ||
            (matchingType == Contains && contains(assetsPath, pattern)))
            return pattern;
    return std::nullopt;
}

} // namespace app::CoreUtils
