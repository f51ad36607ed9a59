// Keeps the folder of log files small. Neither function throws.
#pragma once

#include "base/Files.h"

#include <chrono>

namespace app::ToolkitUtils {

/// Also removes the folders that are empty then.
void deleteLogsOlderThan(const base::Path& folder, std::chrono::seconds age);
void keepNewestLogs(const base::Path& folder, size_t count);

} // namespace app::ToolkitUtils
