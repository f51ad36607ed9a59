#include "app/toolkit/log/Log.h"

#include "app/toolkit/text/CExtend_DateTime.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/CallStack.h"
#include "base/Text.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <fmt/args.h>

namespace app::CoreUtils {

using namespace engine;

void Log::i(Tag tag, const LogText& message, bool isShowStackTrace) {
    log(LogType::Info, tag, message, isShowStackTrace);
}

void Log::w(Tag tag, const LogText& message, bool isShowStackTrace) {
    log(LogType::Warning, tag, message, isShowStackTrace);
}

void Log::E(Tag tag, const LogText& message, bool isShowStackTrace) {
    log(LogType::Error, tag, message, isShowStackTrace);
}

void Log::I(Tag tag, const std::string& message, std::string stackTrace, bool isAddStackTrace) {
    LogStackTrace(LogType::Info, tag, message, std::move(stackTrace), isAddStackTrace);
}

void Log::E2(Tag tag, const std::string& message, const std::exception& exception) {
    LogStackTrace(LogType::Error, tag, message + "__" + exception.what(), S_GetInfo(exception));
}

void Log::Ex(Tag tag, const std::string& ex) {
    log(LogType::Exception, tag, ex, true);
}

void Log::Ex(const std::exception& exception) {
    LogStackTrace(LogType::Exception, "", exception.what(), S_GetInfo(exception));
}

void Log::Ex(Tag tag, const std::string& message, const std::exception& exception) {
    LogStackTrace(LogType::Exception, tag, message + "__" + exception.what(), S_GetInfo(exception));
}

void Log::logInfoFormatted(Tag tag, std::string_view format, const std::vector<std::string>& args) {
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        for (const std::string& argument : args)
            store.push_back(argument);
        i(tag, fmt::vformat(format, store));
    } catch (const std::exception& error) {
        const std::string line = fmt::format("string.Format()解析错误_{}____{}____{}", format,
                                             CString_Extend::ToStringLog(args), error.what());
        E(tag, line);
        fmt::print(stderr, "{}\n", line);
    }
}

void Log::log(LogType type, Tag tag, const LogText& message, bool isShowStackTrace) {
    LogStackTrace(type, tag, message, "", isShowStackTrace);
}

void Log::LogStackTrace(LogType type, Tag tag, const LogText& message, std::string stackTrace, bool isAddStackTrace) {
    const std::shared_ptr<ILog> sink = logObj;
    if (!sink || IsFilterLog(type))
        return;
    if (isAddStackTrace)
        stackTrace += captureStack();
    const std::string time =
        fmt::format("{}:{:03}", localTimeText("%Y-%m-%d %H:%M:%S"), Time::unixMilliseconds() % 1000);
    sink->S_Log(type, tag, time, message, stackTrace);
}

std::string Log::S_GetInfo(const std::exception& exception) {
    return fmt::format("{}: {}\n{}", typeName(typeid(exception)), exception.what(), captureStack());
}

std::string Log::GetStackTrace(const LogText& st) {
    return st ? *st : captureStack();
}

bool Log::IsFilterLog(LogType type) {
    const std::shared_ptr<ILog> sink = logObj;
    return !sink || (sink->IsFilterLog() && type != LogType::Error && type != LogType::Exception);
}

} // namespace app::CoreUtils
