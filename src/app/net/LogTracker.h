// The two silent reporters that tell the developers of problems on a device.
#pragma once

#include <functional>
#include <string_view>

namespace app {

enum class LogTrackerType { Default = 0, DownloadError = 1, NetworkError = 3, LoginError = 4 };

/// One line to the tracking service for each download, network or login problem.
namespace LogTracker {

inline bool logEnable = true;

void Log(std::string_view logString, LogTrackerType type);
void NSLog(std::string_view log);

} // namespace LogTracker

namespace ErrorLogReport {

/// From now on every error and exception line, of any thread, goes to the log host.
void Init();

/// Runs `work` with the error lines of this thread kept here when `applies`: for the lines that an answer of the log
/// host brings about, when sending them would only bring the same answer again, as an expired login does.
void keepingLinesHere(bool applies, const std::function<void()>& work);

} // namespace ErrorLogReport
} // namespace app
