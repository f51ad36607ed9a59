/*
 * Keeps the latest readings in a queue and answers with a mean only when enough of them lie close
 * to their median.
 */
#include "app/tools/tuner/ReadingFilter.h"

#include "app/tools/tuner/Tunings.h"

#include <algorithm>
#include <numeric>

namespace app {

std::optional<float> ReadingFilter::filter(float frequency, size_t window, bool lenient) {
    // Unusable readings are queued as well, so they push older ones out and count towards the
    // window.
    toneDataQueue.push_back(frequency);
    while (toneDataQueue.size() > window)
        toneDataQueue.pop_front();

    std::vector<float> readings;
    std::ranges::copy_if(toneDataQueue, std::back_inserter(readings),
                         [](float one) { return one > instrumentMinFre && one <= instrumentMaxFre; });
    if (!(frequency > 0) || toneDataQueue.size() < window || readings.size() < CHECK_MIN_COUNT)
        return std::nullopt;

    std::ranges::sort(readings);
    // For 110, 110.4, 110.6 and 118 the median is 110.5; 118 is dropped and the mean is 110.33.
    const float median = (readings[(readings.size() - 1) / 2] + readings[readings.size() / 2]) / 2;
    const bool allNear = median - readings.front() < 20 && readings.back() - median < 20;
    std::erase_if(readings, [&](float one) { return std::abs(one - median) >= 1; });
    // Leniently, 110, 110.4 and 125 pass as 110.2: two agree, and 125 is within 20 of the median.
    if (readings.size() < (lenient && allNear ? CHECK_MIN_COUNT - 1 : CHECK_MIN_COUNT))
        return std::nullopt;
    return std::accumulate(readings.begin(), readings.end(), 0.0f) / readings.size();
}

} // namespace app
