// The parser of typed configuration text: one setting a line, as a type word, a key and its value or values.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app::CoreUtils {

/// Lines are "TYPE KEY VALUE..." with "=", ",", "，" or blanks between the items; "//" starts a comment line and ";"
/// counts as a blank. The types are "string", "double", "long" and the arrays "string[]", "double[]" and "long[]". A
/// bad line is logged and skipped; a later line of the same type and key wins.
class CConfig0 {
public:
    static constexpr const char* tag = "C_BaseType_Extend";

    explicit CConfig0(std::string_view ss);

    /// `line` numbers the line in messages, from 0.
    void S_ReadLineData(int line, std::string_view lineData);

    /// A missing key is logged and gives an empty text, 0 or an empty array.
    std::string GetString(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
    std::vector<std::string> GetStringArray(std::string_view key) const;
    std::vector<double> GetDoubleArray(std::string_view key) const;
    std::vector<int64_t> GetLongArray(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> o_stringDic;
    std::map<std::string, double, std::less<>> o_doubleDic;
    std::map<std::string, int64_t, std::less<>> o_longDic;
    std::map<std::string, std::vector<std::string>, std::less<>> o_stringArrayDic;
    std::map<std::string, std::vector<double>, std::less<>> o_doubleArrayDic;
    std::map<std::string, std::vector<int64_t>, std::less<>> o_longArrayDic;
};

} // namespace app::CoreUtils
