// Another program that a benchmark starts and reads, for the figures that only a process of its own can give.
#pragma once

#include "base/Files.h"

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class Process {
public:
    /// Starts `program`, a path or a name to look for on the PATH, with our environment and `environment` over it. Its
    /// standard error stays ours.
    Process(const base::Path& program, const std::vector<std::string>& arguments,
            const std::map<std::string, std::string>& environment = {});
    /// Asks it to end, if it still runs, and makes it after a few seconds.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its standard output; none once it has closed that, or after `seconds`.
    std::optional<std::string> readLine(double seconds);
    /// Waits for its end, and gives its exit status; -1 when a signal ended it.
    int wait();

    /// On the steady clock, in seconds.
    double startTime() const { return _startTime; }

private:
    pid_t _id = -1;
    int _output = -1;
    std::string _pending;
    double _startTime = 0;
    std::optional<int> _status;
};

/// A program of this build, beside the running one.
base::Path programPath(std::string_view name);

/// Mesa's software rasteriser, with no display: what a machine without a graphics card would use.
extern const std::map<std::string, std::string> softwareGl;
/// A run of drive on that data folder, under software OpenGL; the lines it printed. Throws when its script fails.
std::vector<std::string> runDrive(const base::Path& data, const std::string& script);
/// Now, on the steady clock, in seconds.
double steadyNow();

} // namespace bench
