/*
 * Follows a request's path one part at a time from the folder down and gives up at the first part
 * that is no plain name or is a link.
 */
#include "server/storage/PathsBelow.h"

#include "base/Text.h"

#include <filesystem>

namespace server {

std::optional<base::Path> pathBelow(const base::Path& folder, std::string_view relative) {
    if (relative.empty())
        return std::nullopt;
    base::Path path = folder;
    for (const std::string& part : base::split(relative, '/')) {
        if (!base::isPlainFileName(part))
            return std::nullopt;
        path /= part;
        std::error_code error;
        // A part that does not exist yet is no link, so the path of a new file passes.
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
            return std::nullopt;
    }
    return path;
}

} // namespace server
