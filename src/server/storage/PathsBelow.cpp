#include "server/storage/PathsBelow.h"

#include "base/Text.h"

#include <filesystem>

namespace server {

bool isPlainName(std::string_view part) {
    return !part.empty() && base::plainFileName(part) == part;
}

std::optional<base::Path> pathBelow(const base::Path& folder, std::string_view relative) {
    if (relative.empty())
        return std::nullopt;
    base::Path path = folder;
    for (const std::string& part : base::split(relative, '/')) {
        if (!isPlainName(part))
            return std::nullopt;
        path /= part;
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
            return std::nullopt;
    }
    return path;
}

} // namespace server
