// Passes a pitch on only when the last few readings agree on it.
#pragma once

#include <deque>
#include <optional>

namespace app {

class ReadingFilter {
public:
    static constexpr size_t CHECK_MAX_COUNT = 4;
    static constexpr size_t CHECK_MIN_COUNT = 3;

    /// The mean of the readings within 1 Hz of the median of the last four, if they are three or more.
    std::optional<float> filterToneData(float frequency) { return filter(frequency, CHECK_MAX_COUNT, false); }
    /// A quicker variant over three readings, content with two that agree when the third is near.
    std::optional<float> filterToneDataNew(float frequency) { return filter(frequency, CHECK_MAX_COUNT - 1, true); }
    void clear() { toneDataQueue.clear(); }

private:
    std::optional<float> filter(float frequency, size_t window, bool lenient);

    std::deque<float> toneDataQueue;
};

} // namespace app
