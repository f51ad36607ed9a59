#include "app/toolkit/store/C_M4Data.h"

#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"

#include <array>
#include <fmt/format.h>

namespace app::ToolkitUtils {

namespace {

/// The key and value of each well-formed entry of a section.
template <class Read>
void readEntries(std::span<const std::string> datas, const Read& read) {
    for (const std::string& entry : datas) {
        const std::vector<std::string> parts = base::split(entry, C_M4Data::valueMark);
        if (parts.size() == 2)
            read(parts[0], parts[1]);
    }
}

template <class Map, class Text>
std::string sectionText(const Map& map, const Text& text, std::string_view lineEnd) {
    std::string section;
    for (const auto& [key, value] : map)
        fmt::format_to(std::back_inserter(section), "{}{}{}{}{}", key, C_M4Data::valueMark, text(value),
                       C_M4Data::entryEnd, lineEnd);
    return section;
}

} // namespace

void C_M4Data::S_Read(std::string_view ss) {
    std::string text(ss);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const std::vector<std::string> sections = base::split(text, sectionMark);
    using Reader = void (C_M4Data::*)(std::span<const std::string>);
    static constexpr std::array<Reader, 3> readers{&C_M4Data::S_ReadLongData, &C_M4Data::S_ReadDoubleData,
                                                   &C_M4Data::S_ReadStringData};
    for (size_t index = 0; index < readers.size() && index < sections.size(); ++index)
        (this->*readers[index])(base::split(sections[index], entryEnd));
}

void C_M4Data::S_ReadLongData(std::span<const std::string> datas) {
    readEntries(datas, [this](const std::string& key, const std::string& value) {
        if (const std::optional<int64_t> number = base::parseInt64(value))
            longDic[key] = *number;
    });
}

void C_M4Data::S_ReadDoubleData(std::span<const std::string> datas) {
    readEntries(datas, [this](const std::string& key, const std::string& value) {
        if (const std::optional<double> number = base::parseDouble(value))
            doubleDic[key] = *number;
    });
}

void C_M4Data::S_ReadStringData(std::span<const std::string> datas) {
    readEntries(datas, [this](const std::string& key, const std::string& value) { stringDic[key] = value; });
}

std::string C_M4Data::S_GetDataString() const {
    return fmt::format("{}{}{}{}{}", S_GetLongString(), sectionMark, S_GetDoubleString(), sectionMark,
                       S_GetStringString());
}

std::string C_M4Data::S_GetLongString() const {
    return sectionText(
        longDic, [](int64_t value) { return value; }, "\r\n");
}

std::string C_M4Data::S_GetDoubleString() const {
    return sectionText(
        doubleDic, [](double value) { return fmt::format("{:.15g}", value); }, "\r\n");
}

std::string C_M4Data::S_GetStringString() const {
    return sectionText(
        stringDic, [](const std::string& value) -> const std::string& { return value; }, "");
}

const std::string& C_Path::o_dataPath() {
    static const std::string path = base::dataFolder().string();
    return path;
}

} // namespace app::ToolkitUtils
