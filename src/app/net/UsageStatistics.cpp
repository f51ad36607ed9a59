/*
 * Appends usage events to a local journal, once a start has been recorded. The started flag lives
 * in the singleton behind the static calls; an event that comes before the start is dropped, not
 * kept for later.
 */
#include "app/net/UsageStatistics.h"

#include "app/core/PlatformUtil.h"
#include "app/net/HostServices.h"
#include "base/Config.h"
#include "base/Paths.h"

using namespace engine;

namespace app {

namespace {

constexpr uint64_t largestJournal = 256 * 1024;

/// A JSON object a line. A full journal replaces the one before it.
void record(Json entry) {
    const Path journal = dataFolder() / "statistics/events.jsonl";
    // The size is checked before the append, so the last entry may carry the journal past 262144
    // bytes; the entry after it then begins a new file.
    if (fileSize(journal) > largestJournal)
        moveFile(journal, journal.parent_path() / "events.old.jsonl");
    appendToFile(journal, entry.set("time", Time::unixMilliseconds()).dump() + "\n");
}

} // namespace

void UsageStatistics::start() {
    if (std::exchange(Instance()._isStarted, true))
        return;
    const bool android = PlatformUtil::isAndroid();
    record(Json::object({{"event", "start"},
                         {"key", config().keys.get(android ? "statisticsKey_Android" : "statisticsKey_iOS")},
                         {"channel", android ? hostServices.channelName() : "App Store"}}));
}

void UsageStatistics::event(std::string_view name, std::string_view label) {
    if (Instance()._isStarted)
        record(Json::object({{"event", name}, {"label", label}}));
}

} // namespace app
