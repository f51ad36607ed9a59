// Files named by a request, kept inside the folder that serves them.
#pragma once

#include "base/Files.h"

#include <optional>
#include <string_view>

namespace server {

/// `relative` below `folder`, when it is not empty, each of its parts between slashes is a plain name and none on the
/// way is a link.
std::optional<base::Path> pathBelow(const base::Path& folder, std::string_view relative);

} // namespace server
