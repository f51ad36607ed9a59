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

void dropLineBreaks(std::string& text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
}

/// Takes the section of numbers at the front of `rest`, up to its section mark, as entries without line breaks.
std::vector<std::string> numberEntries(std::string_view& rest) {
    const std::size_t end = rest.find(C_M4Data::sectionMark);
    std::string section(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + C_M4Data::sectionMark.size());
    dropLineBreaks(section);
    return base::split(section, C_M4Data::entryEnd);
}

/// The entries of the text section, which runs to the end. Nothing in the file is escaped, so a value may hold the
/// marks itself: a value ends at the first "┃" after which another key begins, and a key ends at its first "➜". A value
/// keeps its line breaks; a key, which may follow a line break of a hand-edited file, does not.
std::vector<std::string> textEntries(std::string_view section) {
    // The "┃" that closes the last entry has nothing after it but the line end that an editor may add.
    while (section.ends_with('\n') || section.ends_with('\r'))
        section.remove_suffix(1);
    if (section.ends_with(C_M4Data::entryEnd))
        section.remove_suffix(C_M4Data::entryEnd.size());
    std::vector<std::string> entries;
    for (std::string& piece : base::split(section, C_M4Data::entryEnd)) {
        if (!entries.empty() && !base::contains(piece, C_M4Data::valueMark))
            entries.back() += std::string(C_M4Data::entryEnd) + piece;
        else
            entries.push_back(std::move(piece));
    }
    return entries;
}

} // namespace

void C_M4Data::S_Read(std::string_view ss) {
    S_ReadLongData(numberEntries(ss));
    S_ReadDoubleData(numberEntries(ss));
    S_ReadStringData(textEntries(ss));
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
    for (const std::string& entry : datas) {
        const std::size_t mark = entry.find(valueMark);
        if (mark == std::string::npos)
            continue;
        std::string key = entry.substr(0, mark);
        dropLineBreaks(key);
        stringDic[key] = entry.substr(mark + valueMark.size());
    }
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
