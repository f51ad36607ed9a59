// drive [--data DIR] SCRIPT: runs the app through a script, with no display or sound card. See docs/drive.md.
#include "base/Paths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/core/Time.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>

namespace drive {

using namespace engine;

namespace {

enum ExitCode { Passed = 0, Failed = 1, BadUsage = 2, Skipped = 77 };

struct Line {
    int number;
    std::string text;
};

/// The lines that one process of the app runs. A life that ends in `kill` ends as the system ends an app: at once, with
/// nothing closed or saved, so that only what the app had already written is found by the next life.
struct Life {
    std::vector<Line> lines;
    bool killed = false;
};

// Ctrl-C, a hang-up or a kill that can be caught stops the app's process, and then drive, but only once drive has
// removed the fresh data folder that it made.
constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t stopSignal = 0;
std::atomic<pid_t> runningChild = 0;

void passStopOn(int signal) {
    stopSignal = signal;
    if (const pid_t child = runningChild)
        kill(child, signal);
}

void catchStops(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    for (const int signal : stopSignals)
        sigaction(signal, &action, nullptr);
}

ExitCode runOneLife(std::string_view scriptName, std::span<const Line> lines, bool killed) {
    Time::useVirtualClock();
    // The app makes the same choices on every run.
    Random::shared() = Random(1);
    Driver driver;
    for (const Line& line : lines) {
        try {
            if (const Step step = Step::parse(line.text, driver.variables); !step.command().empty())
                driver.perform(step);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}:{}: {}\n    {}\n", scriptName, line.number, trim(line.text), error.what());
            const auto* unknown = dynamic_cast<const UnknownVariable*>(&error);
            return unknown && unknown->name == "RECORDINGS" ? Skipped : Failed;
        }
    }
    if (killed) {
        std::fflush(nullptr);
        std::_Exit(Passed);
    }
    return Passed;
}

// Each life of the app is a process of its own, so that a restart keeps nothing but the data folder.
int runInChild(std::string_view scriptName, const Life& life) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        catchStops(SIG_DFL);
        bool exceptionLogged = false;
        const LogSubscription log([&](const LogLine& line) { exceptionLogged |= line.level == LogLevel::Exception; });
        const ExitCode code = runOneLife(scriptName, life.lines, life.killed);
        std::exit(exceptionLogged ? Failed : code);
    }
    if (child < 0)
        return Failed;
    runningChild = child;
    if (stopSignal)
        kill(child, stopSignal);
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    runningChild = 0;
    if (waited < 0)
        return Failed;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "{}: the app died of signal {}\n", scriptName, WTERMSIG(status));
    return WIFEXITED(status) ? WEXITSTATUS(status) : Failed;
}

int run(std::vector<std::string> arguments) {
    const bool hasData = arguments.size() == 3 && arguments[0] == "--data";
    if (arguments.size() != 1 && !hasData) {
        fmt::print(stderr, "usage: drive [--data DIR] SCRIPT\n");
        return BadUsage;
    }
    // Made only when it is used: a killed drive leaves behind no folder of its own.
    std::optional<TemporaryFolder> freshFolder;
    setDataFolder(hasData ? std::filesystem::absolute(arguments[1]) : freshFolder.emplace().path());

    const std::string& name = arguments.back();
    const std::optional<std::string> script =
        name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : readFile(name);
    if (!script) {
        fmt::print(stderr, "cannot read {}\n", name);
        return BadUsage;
    }

    std::vector<Life> lives(1);
    for (int number = 1; const std::string& text : splitLines(*script)) {
        if (trim(text) == "restart" || trim(text) == "kill") {
            lives.back().killed = trim(text) == "kill";
            lives.emplace_back();
        } else {
            lives.back().lines.push_back({number, text});
        }
        ++number;
    }
    // Mesa's software rasteriser, on threads of its own, goes on holding the buffers of 3D views that the app has
    // already deleted, some 30 MB after the trainer and the hand views, and lets go of them at a moment that depends
    // on how its threads ran: a busy machine can free them before a mark and not before the check. Drawn on the
    // drawing thread, they go with the frame, and the heap counts what the app holds.
    const auto weighsMemory = [](const Line& line) { return trim(line.text) == "memory-mark"; };
    if (std::ranges::any_of(lives, [&](const Life& life) { return std::ranges::any_of(life.lines, weighsMemory); }))
        setenv("LP_NUM_THREADS", "0", 1);
    for (const Life& life : lives) {
        // A stop that came while the script was read may have cut it short.
        if (stopSignal)
            return Failed;
        if (const int code = runInChild(name, life); code != Passed)
            return code;
    }
    return Passed;
}

} // namespace
} // namespace drive

int main(int count, char** arguments) {
    drive::catchStops(drive::passStopOn);
    const int code = drive::run({arguments + 1, arguments + count});
    if (const int signal = drive::stopSignal) {
        drive::catchStops(SIG_DFL);
        raise(signal);
    }
    return code;
}
