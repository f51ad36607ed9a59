// Files named by a request, kept inside the folder that serves them.
#pragma once

#include "base/Files.h"

#include <optional>
#include <string_view>

namespace server {

/// One path segment that stays where it is put: not empty, no "." or "..", no separator.
bool isPlainName(std::string_view part);

/// `relative` below `folder`, when it is not empty, each of its parts between slashes is a plain name and none on the
/// way is a link.
std::optional<base::Path> pathBelow(const base::Path& folder, std::string_view relative);

} // namespace server
