// Which categories a pager keeps pages for, and where a swipe takes it.
#pragma once

#include <algorithm>

namespace app::PagerRules {

constexpr int pageCount = 3;

/// The first of the categories that have a page while `current` is on screen.
constexpr int windowStart(int current, int categoryCount) {
    return std::max(std::min(current - 1, categoryCount - pageCount), 0);
}

/// -1, 0 or 1, for a drag that took `seconds` and moved the strip `pulled` units towards the next category.
constexpr int swipeStep(double seconds, float pulled) {
    constexpr double longestTwitch = 0.05;
    constexpr double longestFlick = 0.5;
    constexpr float slowDragDistance = 375;
    if (seconds <= longestTwitch)
        return 0;
    const float threshold = seconds > longestFlick ? slowDragDistance : 0;
    return (pulled > threshold) - (pulled < -threshold);
}

} // namespace app::PagerRules
