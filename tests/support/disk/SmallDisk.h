// A test's own small disk, to be filled, or its own folder that nobody may write to.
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

/// The same, with `folder` read-only even to root, as on a disk mounted read-only.
std::optional<std::string> onReadOnlyFolder(const base::Path& folder, const std::function<std::string()>& work);

/// Writes into `file` until the disk has no room left.
void fill(const base::Path& file);

} // namespace tests
