/*
 * Prints a line on standard error if it reaches the echo level, then hands it, if it passes the
 * filter, to the subscriptions in the order they were made. One process-wide state holds both
 * levels as atomics, read without the lock, and the subscription list, which the mutex guards.
 */
#include "base/Log.h"

#include "base/CallStack.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace base {
namespace {

constexpr std::array<std::string_view, 4> levelNames{"info", "warning", "error", "exception"};

// An unset or unknown name gives `Exception`; "warning" is found at index 1, which is `Warning`,
// so the names must stay in the order of the enum.
LogLevel echoLevelFromEnvironment() {
    const char* name = std::getenv("STRUMBOOK_LOG");
    const auto found = std::ranges::find(levelNames, name ? name : "");
    return found == levelNames.end() ? LogLevel::Exception : static_cast<LogLevel>(found - levelNames.begin());
}

struct LogState {
    std::atomic<LogLevel> filter = LogLevel::Info;
    std::atomic<LogLevel> echo = echoLevelFromEnvironment();
    // Recursive, since a receiver may log or subscribe on the same thread while `writeLog` holds
    // the lock.
    std::recursive_mutex mutex;
    std::vector<LogSubscription*> subscriptions;
};

// Never destroyed: static destructors log too.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

} // namespace

void writeLog(LogLevel level, std::string text) {
    LogState& log = state();
    if (level >= log.echo)
        fmt::print(stderr, "[{}] {}\n", levelNames[static_cast<size_t>(level)], text);
    if (level < log.filter)
        return;

    const LogLine line{level, std::move(text), level >= LogLevel::Error ? captureStack() : std::string()};
    const std::scoped_lock lock(log.mutex);
    // By index: a receiver may subscribe another.
    for (size_t i = 0; i < log.subscriptions.size(); ++i) {
        LogSubscription& subscription = *log.subscriptions[i];
        // Already true means that this receiver is further up the call stack and caused the line
        // itself; skipping it ends the recursion.
        if (std::exchange(subscription._receiving, true))
            continue;
        subscription._receiver(line);
        subscription._receiving = false;
    }
}

void setLogFilter(LogLevel level) {
    state().filter = level;
}

void setLogEcho(LogLevel level) {
    state().echo = level;
}

LogSubscription::LogSubscription(std::function<void(const LogLine&)> receiver) : _receiver(std::move(receiver)) {
    const std::scoped_lock lock(state().mutex);
    state().subscriptions.push_back(this);
}

LogSubscription::~LogSubscription() {
    const std::scoped_lock lock(state().mutex);
    std::erase(state().subscriptions, this);
}

} // namespace base
