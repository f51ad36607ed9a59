#include "app/toolkit/config/ConfigTxtTool.h"

#include <algorithm>

namespace app::tools {

std::map<std::string, std::string> ConfigTxtTool::keyValues(std::span<const std::string> lines) {
    std::map<std::string, std::string> values;
    for (const std::string& line : lines) {
        std::string parted = base::replaceAll(line, "；", "=");
        std::ranges::replace(parted, ';', '=');
        const std::vector<std::string> pieces = base::split(parted, '=', base::EmptyParts::Drop);
        if (pieces.size() >= 2)
            values[base::trim(pieces[0])] = base::trim(pieces[1]);
    }
    return values;
}

} // namespace app::tools
