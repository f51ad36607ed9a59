#include "app/toolkit/config/CConfig0.h"

#include "app/toolkit/log/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>

namespace app::CoreUtils {

namespace {

/// The items of a line: runs of "=", ",", "，" and blanks part them.
std::vector<std::string> itemsOf(std::string_view line) {
    std::string spaced = base::replaceAll(line, "，", " ");
    for (char& c : spaced)
        if (c == '=' || c == ',' || c == '\t')
            c = ' ';
    return base::split(spaced, ' ', base::EmptyParts::Drop);
}

std::optional<std::string> parsed(const std::string& text, std::string*) {
    return text;
}
std::optional<double> parsed(const std::string& text, double*) {
    return base::parseDouble(text);
}
std::optional<int64_t> parsed(const std::string& text, int64_t*) {
    return base::parseInt64(text);
}

/// The value, or all values, of a line of type `T`; none when one does not parse.
template <class T>
std::optional<std::vector<T>> valuesOf(std::span<const std::string> texts) {
    std::vector<T> values;
    for (const std::string& text : texts) {
        const auto value = parsed(text, static_cast<T*>(nullptr));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

template <class Map>
auto lookUp(const Map& map, std::string_view key, const char* message) {
    const auto found = map.find(key);
    if (found != map.end())
        return found->second;
    Log::EF(CConfig0::tag, message, key);
    return typename Map::mapped_type();
}

} // namespace

CConfig0::CConfig0(std::string_view ss) {
    std::string text(ss);
    std::erase(text, '\r');
    std::ranges::replace(text, ';', ' ');
    for (int line = 0; const std::string& lineData : base::split(text, '\n'))
        S_ReadLineData(line++, lineData);
}

void CConfig0::S_ReadLineData(int line, std::string_view lineData) {
    const std::string trimmed = base::trim(lineData);
    if (trimmed.size() > 2 && trimmed.starts_with("//"))
        return;
    const std::vector<std::string> items = itemsOf(trimmed);
    if (items.size() < 3)
        return;
    const std::string& type = items[0];
    const std::string& key = items[1];
    const std::span<const std::string> texts = std::span(items).subspan(2);
    // Scalars take the first value alone.
    const auto store = [&]<class T>(auto& scalars, auto& arrays, T*) -> bool {
        const bool isArray = type.ends_with("[]");
        const std::optional<std::vector<T>> values = valuesOf<T>(isArray ? texts : texts.first(1));
        if (!values)
            return false;
        if (isArray)
            arrays[key] = *values;
        else
            scalars[key] = values->front();
        return true;
    };
    bool read = true;
    if (type == "string" || type == "string[]")
        read = store(o_stringDic, o_stringArrayDic, static_cast<std::string*>(nullptr));
    else if (type == "double" || type == "double[]")
        read = store(o_doubleDic, o_doubleArrayDic, static_cast<double*>(nullptr));
    else if (type == "long" || type == "long[]")
        read = store(o_longDic, o_longArrayDic, static_cast<int64_t*>(nullptr));
    else
        return Log::EF(tag, "未知数据类型____{0}__{1}__{2}___{3}", line, type, key, texts.front());
    if (!read)
        Log::EF(tag, "读取消息出错__________{0}___{1}__", line, lineData, Log::GetStackTrace());
}

std::string CConfig0::GetString(std::string_view key) const {
    return lookUp(o_stringDic, key, "GetString.数据key不存在.____.{0}");
}

double CConfig0::GetDouble(std::string_view key) const {
    return lookUp(o_doubleDic, key, "GetDouble.数据key不存在.____.{0}");
}

int64_t CConfig0::GetLong(std::string_view key) const {
    return lookUp(o_longDic, key, "GetLong.数据key不存在.____.{0}");
}

std::vector<std::string> CConfig0::GetStringArray(std::string_view key) const {
    return lookUp(o_stringArrayDic, key, "GetStringArray.数据key不存在.____.{0}");
}

std::vector<double> CConfig0::GetDoubleArray(std::string_view key) const {
    return lookUp(o_doubleArrayDic, key, "GetDoubleArray.数据key不存在.____.{0}");
}

std::vector<int64_t> CConfig0::GetLongArray(std::string_view key) const {
    return lookUp(o_longArrayDic, key, "GetLongArray.数据key不存在.____.{0}");
}

} // namespace app::CoreUtils
