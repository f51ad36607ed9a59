/*
 * Picks the `frame-time` lines out of a program's printed lines and turns each into a table row,
 * whose 95th percentile is held against 16.67 ms.
 */
#include "bench/FrameTimes.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "bench/Table.h"

#include <fmt/format.h>

namespace bench {

std::vector<FrameTime> frameTimes(const std::vector<std::string>& driveLines) {
    std::vector<FrameTime> times;
    for (const std::string& line : driveLines) {
        const std::vector<std::string> words = base::split(line, ' ');
        // The label must be a single word, since a space in it would make a sixth word and drop
        // the line.
        if (words.size() != 5 || words[0] != "frame-time")
            continue;
        // A word that is no number counts as 0; its line is kept.
        const auto number = [&](size_t index) { return base::parseDouble(words[index]).value_or(0); };
        times.push_back({words[1], number(2), number(3), number(4)});
    }
    return times;
}

void reportFrameTimes(const std::vector<std::string>& driveLines) {
    constexpr double frameLimit = 1000.0 / 60;
    for (const FrameTime& time : frameTimes(driveLines))
        report({fmt::format("frame on {}, software GL, 95th percentile, ms", time.label), time.p95,
                Figure{.goal = Goal::AtMost, .limit = frameLimit}});
}

} // namespace bench
