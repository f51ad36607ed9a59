// The toolkit's log facade, which filters entries and hands them to the one installed sink.
#pragma once

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace app::CoreUtils {

/// The numbers are written to files and sent to the log server.
enum class LogType : uint8_t { Error, Assert, Warning, Info, Exception };

using LogText = std::optional<std::string>;

class ILog {
public:
    virtual ~ILog() = default;

    /// True to get only errors and exceptions.
    virtual bool IsFilterLog() const = 0;
    virtual void S_Log(LogType type, const std::string& tag, const std::string& time, const LogText& log,
                       const LogText& stackTrace) = 0;
};

/// For any thread. Without a sink every call does nothing. Formats have "{0}", "{1}" for their arguments.
class Log {
public:
    using Tag = const std::string&;

    static inline std::atomic<std::shared_ptr<ILog>> logObj;

    static void i(Tag tag, const LogText& message, bool isShowStackTrace = true);
    static void w(Tag tag, const LogText& message, bool isShowStackTrace = false);
    static void E(Tag tag, const LogText& message, bool isShowStackTrace = true);
    static void I(Tag tag, const std::string& message, std::string stackTrace, bool isAddStackTrace = false);
    static void E2(Tag tag, const std::string& message, const std::exception& exception);
    static void Ex(Tag tag, const std::string& ex);
    static void Ex(const std::exception& exception);
    static void Ex(Tag tag, const std::string& message, const std::exception& exception);

    /// A bad format is logged as an error.
    static void iF(Tag tag, std::string_view format, const auto&... args) {
        logInfoFormatted(tag, format, {fmt::to_string(args)...});
    }
    /// These two throw `fmt::format_error` for a bad format, and take it as it is when there are no arguments.
    static void wF(Tag tag, std::string_view format, const auto&... args) {
        w(tag, sizeof...(args) ? fmt::format(fmt::runtime(format), args...) : std::string(format), true);
    }
    static void EF(Tag tag, std::string_view format, const auto&... args) {
        E(tag, sizeof...(args) ? fmt::format(fmt::runtime(format), args...) : std::string(format), true);
    }

    static void log(LogType type, Tag tag, const LogText& message, bool isShowStackTrace = false);
    static void LogStackTrace(LogType type, Tag tag, const LogText& message, std::string stackTrace,
                              bool isAddStackTrace = false);

    /// An exception carries no trace, so this gives its type, its message and the place where it was caught.
    static std::string S_GetInfo(const std::exception& exception);
    static std::string GetStackTrace(const LogText& st = {});
    /// Whether an entry of that level is dropped.
    static bool IsFilterLog(LogType type);

private:
    static void logInfoFormatted(Tag tag, std::string_view format, const std::vector<std::string>& args);
};

} // namespace app::CoreUtils
