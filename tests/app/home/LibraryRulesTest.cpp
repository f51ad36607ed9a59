/*
 * Checks the library's paging and date wording from small tables, with no scene or frames.
 */
#include "app/home/library/PagerRules.h"
#include "app/home/library/WeekDates.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(PagerRules, TheWindowHoldsTheCurrentCategoryAndStaysInsideTheStrip) {
    const struct {
        // The starts fit a window of three: current - 1, held between 0 and count - 3, so 9 of 10
        // gives 7.
        int current, count, start;
    } cases[] = {{0, 10, 0}, {1, 10, 0}, {8, 10, 7}, {9, 10, 7}, {2, 3, 0}, {1, 2, 0}, {0, 1, 0}, {0, 0, 0}};
    for (const auto& [current, count, start] : cases)
        EXPECT_EQ(PagerRules::windowStart(current, count), start) << current << " of " << count;
}

TEST(PagerRules, AFlickAlwaysTurnsAndASlowDragOnlyPastHalfway) {
    // Up to 0.05 s nothing turns, up to 0.5 s any pull does, and after that it takes more than
    // 375.
    const struct {
        double seconds;
        float pulled;
        int step;
    } cases[] = {{0.05, 700, 0}, {0.06, 1, 1}, {0.5, -1, -1}, {0.51, 375, 0}, {0.51, 376, 1}, {2, -376, -1}};
    for (const auto& [seconds, pulled, step] : cases)
        EXPECT_EQ(PagerRules::swipeStep(seconds, pulled), step) << pulled << " in " << seconds;
}

TEST(WeekDates, DatesAreWordedAndAnythingElseIsShownAsItCame) {
    EXPECT_EQ(monthLabel("2020-06"), (MonthLabel{"2020年06月", 6}));
    // Unreadable months come back unchanged, without a month number.
    for (const char* odd : {"", "2020", "2020-13", "2020-00", "2020-x"})
        EXPECT_EQ(monthLabel(odd), (MonthLabel{odd, {}}));
    EXPECT_EQ(weekLabel("2020-06-01"), "06月01日");
    EXPECT_EQ(weekLabel("06-01"), "06月01日");
    EXPECT_EQ(weekLabel("本周"), "本周");
}

} // namespace
} // namespace app
