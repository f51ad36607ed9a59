// The two silent reporters that tell the developers of problems on a device.
#pragma once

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

/// While one lives, the error lines of its thread stay here: for the lines that an answer of the log host brings
/// about, when sending them would only bring the same answer again, as an expired login does.
class Unsent {
public:
    explicit Unsent(bool applies);
    ~Unsent();
    Unsent(const Unsent&) = delete;
    Unsent& operator=(const Unsent&) = delete;

private:
    bool _applies;
};

} // namespace ErrorLogReport
} // namespace app
