// Catches what the toolkit's log facade writes, for as long as it lives.
#pragma once

#include "app/toolkit/log/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

struct ToolkitLines : CoreUtils::ILog {
    ToolkitLines() {
        // The deleter does nothing because the test owns this object, usually on its stack; a
        // normal shared_ptr would delete it a second time.
        CoreUtils::Log::logObj = std::shared_ptr<CoreUtils::ILog>(this, [](CoreUtils::ILog*) {});
    }
    // Clears the facade so that it keeps no pointer to a dead object. It does not put back an
    // earlier logger, so instances must not overlap.
    ~ToolkitLines() override { CoreUtils::Log::logObj = std::shared_ptr<CoreUtils::ILog>(); }
    ToolkitLines(const ToolkitLines&) = delete;
    ToolkitLines& operator=(const ToolkitLines&) = delete;

    bool IsFilterLog() const override { return true; }
    void S_Log(CoreUtils::LogType, const std::string&, const std::string&, const CoreUtils::LogText& log,
               const CoreUtils::LogText&) override {
        // An absent text still adds an entry, so the number of lines equals the number of calls.
        lines.push_back(log.value_or(""));
    }
    std::vector<std::string> lines;
};

} // namespace app
