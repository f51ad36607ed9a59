#include "app/toolkit/log/LogCleaning.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <fcntl.h>
#include <ranges>
#include <sys/stat.h>

namespace app::ToolkitUtils {

using namespace base;
using namespace std::chrono;

namespace {

// Not every file system knows when a file was born, and a copy is born later than it was written.
system_clock::time_point creationTime(const Path& file) {
    struct statx facts {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0)
        return engine::Time::wallClock();
    const auto instant = [](statx_timestamp stamp) {
        return system_clock::time_point(seconds(stamp.tv_sec) + nanoseconds(stamp.tv_nsec));
    };
    return std::min(instant(facts.stx_mtime),
                    instant(facts.stx_mask & STATX_BTIME ? facts.stx_btime : facts.stx_mtime));
}

} // namespace

void deleteLogsOlderThan(const Path& folder, seconds age) {
    for (const Path& file : listFiles(folder, Depth::Recursive))
        if (round<seconds>(engine::Time::wallClock() - creationTime(file)) > age)
            removePath(file);

    std::error_code failure;
    std::vector<Path> emptyFolders;
    for (std::filesystem::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        if (entry->is_directory(failure) && std::filesystem::is_empty(*entry, failure))
            emptyFolders.push_back(*entry);
    for (const Path& empty : emptyFolders)
        std::filesystem::remove(empty, failure);
}

void keepNewestLogs(const Path& folder, size_t count) {
    std::vector<std::pair<system_clock::time_point, Path>> files;
    for (const Path& file : listFiles(folder, Depth::Recursive))
        files.emplace_back(creationTime(file), file);
    std::ranges::sort(files, std::greater());
    for (const auto& [time, file] : files | std::views::drop(count))
        removePath(file);
}

} // namespace app::ToolkitUtils
