#include "platform/host/CrashLog.h"

#include "base/Config.h"
#include "base/Paths.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>

namespace platform::host::CrashLog {
namespace {

// The handler may neither allocate nor lock, so all that it needs is made ready.
char logPath[PATH_MAX];
char heading[256];
char handlerStack[64 * 1024];
void* frames[64];

base::Path file() {
    return base::dataFolder() / "crash.log";
}

void record(int signal) {
    if (const int log = open(logPath, O_WRONLY | O_CREAT | O_TRUNC, 0600); log >= 0) {
        for (const char* text : std::initializer_list<const char*>{heading, sigabbrev_np(signal), "\n"})
            std::ignore = write(log, text, std::strlen(text));
        backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), log);
        close(log);
    }
    raise(signal);
}

} // namespace

void watch() {
    std::snprintf(logPath, sizeof logPath, "%s", file().c_str());
    std::snprintf(heading, sizeof heading, "Version %s died of SIG", base::config().version.c_str());
    // The first call loads the unwinder, which allocates.
    backtrace(frames, 1);

    // On a stack of its own, the handler also sees the overflow of the UI thread's.
    const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = record;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
}

std::string read() {
    return base::readFile(file()).value_or("");
}

void remove() {
    base::removePath(file());
}

} // namespace platform::host::CrashLog
