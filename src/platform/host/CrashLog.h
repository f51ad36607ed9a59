// What a crash leaves behind for the next launch to report.
#pragma once

#include <string>

namespace platform::host::CrashLog {

/// From now on a fatal signal writes its name and the call stack to the data folder before the process dies.
void watch();

/// "" when there has been no crash.
std::string read();
void remove();

} // namespace platform::host::CrashLog
