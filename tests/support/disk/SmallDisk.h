// A test's own small disk, to be filled.
#pragma once

#include "base/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace tests {

/// Runs `work` in a process and mount namespace of its own, where `folder` is a file system of `bytes`; its result
/// is what `work` returned, the text of its failures. None when the system lets nobody make such a namespace.
std::optional<std::string> onSmallDisk(const base::Path& folder, size_t bytes,
                                       const std::function<std::string()>& work);

/// Writes into `file` until the disk has no room left.
void fill(const base::Path& file);

} // namespace tests
