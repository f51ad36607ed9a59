// Maps names to ASCII for identifiers and paths, characters beyond ASCII becoming their numbers; measures a text with
// those characters counted twice; and holds the separators of the records' text form. A mapped path keeps its
// folders, so outside text that names a file goes through `base::plainFileName` instead.
#pragma once

#include <string>

namespace app::CoreUtils {

struct CString {
    /// The separators of the records' text form: a piece inside a line group starts with the first, and a group ends
    /// with the second.
    static constexpr std::string_view e_split06 = "◉";
    static constexpr std::string_view e_split08 = "◆";

    /// Of an overlong last path segment, the end is kept and an error logged.
    static std::string ClearChinese(std::string_view str, int limitLength = 60, bool isToLower = true);
    /// For identifiers: never starts with a digit.
    static std::string ClearChinese0(std::string_view str, int limitLength = 60);
    static std::string S_EscapeURL(std::string_view ss0, int zLimit = 60, bool isToLower = true);
    /// Characters beyond ASCII count twice.
    static int StringLength(std::string_view ss);
};

} // namespace app::CoreUtils
