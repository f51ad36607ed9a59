// The commands that check what the app wrote to its log.
#include "base/Log.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"

#include <memory>
#include <mutex>

namespace drive {

using namespace engine;

namespace {

/// The lines written since the last `log-mark`, by any thread, and the subscription that gathers them.
struct MarkedLog {
    std::mutex mutex;
    std::vector<LogLine> lines;
    std::unique_ptr<LogSubscription> subscription;
};

// Never destroyed, so that no line written while the program ends meets it gone.
MarkedLog& marked = *new MarkedLog;

void logMark(Driver&, const Step&) {
    {
        const std::scoped_lock lock(marked.mutex);
        marked.lines.clear();
    }
    // The app drops the lines below errors, and those are what a journey may look for.
    setLogFilter(LogLevel::Info);
    if (!marked.subscription)
        marked.subscription = std::make_unique<LogSubscription>([](const LogLine& line) {
            const std::scoped_lock lock(marked.mutex);
            marked.lines.push_back(line);
        });
}

LogLevel levelNamed(std::string_view name) {
    constexpr std::string_view names[] = {"info", "warning", "error", "exception"};
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names))
        fail("there is no log level {}", name);
    return static_cast<LogLevel>(found - names);
}

// logged LEVEL PART: a line at just that level that holds PART was written since the last `log-mark`.
void logged(Driver&, const Step& step) {
    // The app drops the lines below errors, and those are what a journey may look for.
    setLogFilter(LogLevel::Info);
    if (!marked.subscription)
        fail("logged needs a log-mark before it");
    const LogLevel level = levelNamed(step.text(0));
    std::vector<std::string> holding;
    const std::scoped_lock lock(marked.mutex);
    for (const LogLine& line : marked.lines) {
        if (contains(line.text, step.text(1))) {
            if (line.level == level)
                return;
            holding.push_back(line.text);
        }
    }
    fail("no line at level {} holds \"{}\"{}", step.text(0), step.text(1),
         holding.empty() ? std::string() : "; at other levels: " + join(holding, ", "));
}

const Commands commands{{"log-mark", logMark}, {"logged", logged}};

} // namespace
} // namespace drive
