// drive [--data DIR] SCRIPT: runs the app through a script, with no display or sound card. See docs/drive.md.
#include "base/Paths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/core/Time.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <iterator>

namespace drive {

using namespace engine;

namespace {

enum ExitCode { Passed = 0, Failed = 1, BadUsage = 2, Skipped = 77 };

struct Line {
    int number;
    std::string text;
};

ExitCode runOneLife(std::string_view scriptName, std::span<const Line> lines) {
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
    return Passed;
}

// Each life of the app is a process of its own, so that a restart keeps nothing but the data folder.
int runInChild(std::string_view scriptName, std::span<const Line> lines) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        bool exceptionLogged = false;
        const LogSubscription log([&](const LogLine& line) { exceptionLogged |= line.level == LogLevel::Exception; });
        const ExitCode code = runOneLife(scriptName, lines);
        std::exit(exceptionLogged ? Failed : code);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        return Failed;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "{}: the app died of signal {}\n", scriptName, WTERMSIG(status));
    return WIFEXITED(status) ? WEXITSTATUS(status) : Failed;
}

int run(std::vector<std::string> arguments) {
    const TemporaryFolder freshFolder;
    const bool hasData = arguments.size() == 3 && arguments[0] == "--data";
    if (arguments.size() != 1 && !hasData) {
        fmt::print(stderr, "usage: drive [--data DIR] SCRIPT\n");
        return BadUsage;
    }
    setDataFolder(hasData ? std::filesystem::absolute(arguments[1]) : freshFolder.path());

    const std::string& name = arguments.back();
    const std::optional<std::string> script =
        name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : readFile(name);
    if (!script) {
        fmt::print(stderr, "cannot read {}\n", name);
        return BadUsage;
    }

    std::vector<std::vector<Line>> lives(1);
    for (int number = 1; const std::string& text : splitLines(*script)) {
        if (trim(text) == "restart")
            lives.emplace_back();
        else
            lives.back().push_back({number, text});
        ++number;
    }
    for (const std::vector<Line>& lines : lives)
        if (const int code = runInChild(name, lines); code != Passed)
            return code;
    return Passed;
}

} // namespace
} // namespace drive

int main(int count, char** arguments) {
    return drive::run({arguments + 1, arguments + count});
}
