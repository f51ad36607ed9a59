/*
 * Rewrites names as ASCII and shortens their last path segment. `ClearChinese` and `S_EscapeURL`
 * share `limitedPath`, which maps the characters first and measures afterwards, so the limit
 * applies to the mapped text.
 */
#include "app/toolkit/text/CString.h"

#include "app/toolkit/log/Log.h"
#include "base/Text.h"

#include <algorithm>

namespace app::CoreUtils {

using namespace base;

namespace {

constexpr char16_t lastAscii = 0x7F;

// Works on UTF-16 units: U+4E2D becomes "20013", and a character outside the basic plane becomes
// two numbers in a row.
std::string mapName(std::string_view name) {
    std::string mapped;
    for (const char16_t unit : toUtf16(name))
        mapped += unit > lastAscii ? std::to_string(unit) : std::string(1, static_cast<char>(unit));
    return mapped;
}

enum class Use { FileName, Url };

std::string limitedPath(std::string_view name, int limit, bool isToLower, Use use) {
    std::string path = replaceAll(mapName(name), "\\", "/");
    if (isToLower)
        path = toLower(path);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const size_t longest = std::max(limit, 0);
    if (path.size() - folder.size() <= longest)
        return path;

    std::string kept = path.substr(path.size() - longest);
    // With a limit of 4, "a/bcdefg.txt" keeps ".txt" and becomes "a/a_.txt"; the prefix comes on
    // top of the limit.
    if (use == Use::FileName && kept.starts_with('.'))
        kept.insert(0, "a_");
    if (folder.empty())
        Log::EF("CString", "长度超标__{0}", kept);
    else
        Log::EF("CString", "{0}_长度超标__已经被限制为60______{1}", use == Use::Url ? name : kept, folder + kept);
    return folder + kept;
}

} // namespace

std::string CString::ClearChinese(std::string_view str, int limitLength, bool isToLower) {
    return limitedPath(str, limitLength, isToLower, Use::FileName);
}

std::string CString::ClearChinese0(std::string_view str, int /*limitLength*/) {
    const std::string name = mapName(str);
    // Checked after the mapping, since a leading character beyond ASCII turns into digits too. The
    // mapped text is pure ASCII, as `isdigit` needs.
    return !name.empty() && std::isdigit(name.front()) ? "a_" + name : name;
}

std::string CString::S_EscapeURL(std::string_view ss0, int zLimit, bool isToLower) {
    constexpr std::string_view special = ".@#%?&!+", replacements = "-1234567";
    std::string path = limitedPath(ss0, zLimit, isToLower, Use::Url);
    // Each mark is swapped for the one at the same index, so "a.b@c" becomes "a-bc" with a 1
    // before the c. Slashes are not in the list and keep the folders apart.
    for (char& character : path)
        if (const size_t index = special.find(character); index != std::string_view::npos)
            character = replacements[index];
    return path;
}

int CString::StringLength(std::string_view ss) {
    const std::u16string units = toUtf16(ss);
    return static_cast<int>(units.size() +
                            std::ranges::count_if(units, [](char16_t unit) { return unit > lastAscii; }));
}

} // namespace app::CoreUtils
