/*
 * Runs another program as a child, reads what it prints line by line and collects its exit status.
 * The constructor forks with the child's standard output on a pipe; readLine cuts lines from a
 * buffer that outlasts each call, and wait keeps the status so that the destructor knows whether a
 * child is left to end. runDrive puts these together for one script.
 */
#include "bench/Process.h"

#include "base/Files.h"
#include "base/Paths.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bench {

Process::Process(const base::Path& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());

    // Taken before the fork, so that times measured from it include the program's start.
    _startTime = steadyNow();
    _id = fork();
    if (_id == 0) {
        // The copy on standard output stays open across exec, while both pipe ends close there by
        // O_CLOEXEC.
        dup2(pipeEnds[1], STDOUT_FILENO);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec fails; wait then gives 127.
        _exit(127);
    }
    // With this end left open, reading would never meet the end of the output.
    close(pipeEnds[1]);
    _output = pipeEnds[0];
    if (_id < 0)
        throw std::runtime_error("cannot start " + program.string());
}

Process::~Process() {
    constexpr int patienceMilliseconds = 5000;
    // A child already waited for is gone, and its id may belong to another process.
    if (!_status && _id > 0) {
        kill(_id, SIGTERM);
        int status = 0;
        for (int waited = 0; waitpid(_id, &status, WNOHANG) == 0; waited += 10) {
            // SIGKILL goes out once, after 5 s; the loop runs on until the child is collected.
            if (waited == patienceMilliseconds)
                kill(_id, SIGKILL);
            usleep(10'000);
        }
    }
    close(_output);
}

std::optional<std::string> Process::readLine(double seconds) {
    const double end = steadyNow() + seconds;
    for (;;) {
        // Looked for before reading, as one read can bring several lines.
        if (const size_t newline = _pending.find('\n'); newline != std::string::npos) {
            std::string line = _pending.substr(0, newline);
            _pending.erase(0, newline + 1);
            return line;
        }
        const double left = end - steadyNow();
        pollfd readable{.fd = _output, .events = POLLIN};
        // The time left is for the whole line, not for each read. Adding 1 rounds up: 0.4 ms would
        // otherwise be a wait of 0 and end too early.
        if (left <= 0 || poll(&readable, 1, static_cast<int>(left * 1000) + 1) <= 0)
            return std::nullopt;
        char buffer[4096];
        const ssize_t count = read(_output, buffer, sizeof buffer);
        if (count <= 0)
            return std::nullopt;
        _pending.append(buffer, count);
    }
}

int Process::wait() {
    if (!_status) {
        int status = 0;
        waitpid(_id, &status, 0);
        // A child ended by a signal has no exit code and gives -1.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *_status;
}

base::Path programPath(std::string_view name) {
    return base::executablePath().parent_path() / name;
}

double steadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const std::map<std::string, std::string> softwareGl{{"SDL_VIDEODRIVER", "offscreen"},
                                                    {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                                    {"GALLIUM_DRIVER", "llvmpipe"},
                                                    {"SDL_AUDIODRIVER", "dummy"}};

std::vector<std::string> runDrive(const base::Path& data, const std::string& script) {
    const base::TemporaryFolder folder;
    const base::Path scriptFile = folder.path() / "script";
    base::writeFile(scriptFile, script);
    // Declared after the folder, so the process ends before its script is deleted.
    Process process(programPath("drive"), {"--data", data.string(), scriptFile.string()}, softwareGl);
    std::vector<std::string> lines;
    constexpr double longestQuiet = 300;
    // Stops at the end of the output or after 300 s without a full line.
    while (const std::optional<std::string> line = process.readLine(longestQuiet))
        lines.push_back(*line);
    if (process.wait() != 0)
        throw std::runtime_error("drive failed on its script; see above");
    return lines;
}

} // namespace bench
