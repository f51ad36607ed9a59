// Where the program is, for log lines.
#pragma once

#include <string>

namespace base {

/// A line a frame, from the caller's caller outwards.
std::string captureStack();

} // namespace base
