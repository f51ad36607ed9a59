// The platform log: levelled lines that any thread may write and any part of the program may follow.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace base {

/// In rising order of severity. `Exception` marks a programming error that was caught; it fails any test.
enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string stack; ///< Where the line was written; filled from `Error` up.
};

void writeLog(LogLevel level, std::string text);

/// Drops the lines below `level` before anyone sees them.
void setLogFilter(LogLevel level);

/// Chooses which lines are also printed on standard error. By default only `Exception`, or the level that the
/// environment variable STRUMBOOK_LOG names ("info", "warning", "error").
void setLogEcho(LogLevel level);

/// Receives every line, on the thread that wrote it, for as long as the subscription lives. Subscribers are called one
/// at a time, and a line that one of them writes is not handed back to it.
class LogSubscription {
public:
    explicit LogSubscription(std::function<void(const LogLine&)> receiver);
    ~LogSubscription();
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

private:
    friend void writeLog(LogLevel, std::string);

    std::function<void(const LogLine&)> _receiver;
    bool _receiving = false;
};

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void logException(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Exception, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace base
