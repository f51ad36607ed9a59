// One data set of the text-file settings store: integers, doubles and texts by key, and the text form of its file.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace app::ToolkitUtils {

/// The text is three sections, integers, doubles and texts, split by "█"; each entry is the key, "➜", the value and
/// "┃". Nothing is escaped: a text value that holds the marks or line breaks reads back whole unless a "┃" in it is
/// followed by text with a "➜", and keys must hold none of the marks. Line breaks are dropped elsewhere on reading.
class C_M4Data {
public:
    static constexpr std::string_view sectionMark = "█";
    static constexpr std::string_view entryEnd = "┃";
    static constexpr std::string_view valueMark = "➜";

    /// Adds the entries of a text, or overwrites their values; a malformed entry is skipped.
    void S_Read(std::string_view ss);
    void S_ReadLongData(std::span<const std::string> datas);
    void S_ReadDoubleData(std::span<const std::string> datas);
    void S_ReadStringData(std::span<const std::string> datas);

    std::string S_GetDataString() const;
    std::string S_GetLongString() const;
    std::string S_GetDoubleString() const;
    std::string S_GetStringString() const;

    bool empty() const { return longDic.empty() && doubleDic.empty() && stringDic.empty(); }

    std::map<std::string, int64_t, std::less<>> longDic;
    std::map<std::string, double, std::less<>> doubleDic;
    std::map<std::string, std::string, std::less<>> stringDic;
};

/// Where the store keeps its files.
struct C_Path {
    /// The app data folder, as it was when first asked for.
    static const std::string& o_dataPath();
};

} // namespace app::ToolkitUtils
