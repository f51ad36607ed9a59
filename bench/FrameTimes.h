// The figures of drive's `frame-time` command, for the benchmarks that use the app screen by screen.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// Milliseconds of the UI thread for one frame drawn whole.
struct FrameTime {
    std::string label;
    double median = 0, p95 = 0, slowest = 0;
};

/// The `frame-time` lines among those that drive printed.
std::vector<FrameTime> frameTimes(const std::vector<std::string>& driveLines);

/// A row for each screen measured: its 95th percentile against a frame of 60 a second.
void reportFrameTimes(const std::vector<std::string>& driveLines);

} // namespace bench
