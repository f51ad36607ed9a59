// Developer commands typed at run time: "debug=1" opens the platform log to every level, "debug 0" limits it to errors.
#pragma once

#include <optional>
#include <string_view>

namespace app::AppCommon::Scripts::Utils {

struct DeveloperDebug {
    /// False for no command, an unknown one or one that fails; each command is logged first.
    static bool SetCmd(std::optional<std::string_view> command);
    static bool _SetCmd(std::string_view command);
};

} // namespace app::AppCommon::Scripts::Utils
