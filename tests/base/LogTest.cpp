/*
 * Logs from inside a subscriber to show that its callback is not called again for that line.
 */
#include "base/Log.h"

#include <gmock/gmock.h>

namespace base {

TEST(Log, FiltersByLevelAndNeverHandsASubscriberItsOwnLine) {
    std::vector<std::string> seen;
    const LogSubscription subscription([&](const LogLine& line) {
        seen.push_back(line.text);
        logError("from the subscriber");
    });

    setLogFilter(LogLevel::Error);
    logWarning("dropped");
    logError("kept {}", 1);
    // The filter is not tied to the subscription, so it is set again here.
    setLogFilter(LogLevel::Info);

    EXPECT_THAT(seen, testing::ElementsAre("kept 1"));
}

} // namespace base
