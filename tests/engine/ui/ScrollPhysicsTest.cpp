/*
 * Checks scroll arithmetic on plain numbers: stretching can be undone, and the spring settles on
 * its goal.
 */
#include "engine/ui/ScrollPhysics.h"

#include <gtest/gtest.h>

namespace engine {

TEST(ScrollPhysics, StretchedContentIsCaughtWhereItIs) {
    const ScrollRange range{0, 500};
    for (float pulled : {-900.0f, -40.0f, 250.0f, 1300.0f}) {
        const float shown = stretch(pulled, range, 700);
        EXPECT_LE(std::abs(range.overshoot(shown)), std::abs(range.overshoot(pulled)) * 0.55f);
        EXPECT_NEAR(unstretch(shown, range, 700), pulled, 0.01f);
    }
}

TEST(ScrollPhysics, TheSpringComesToRestWithoutSwingingAtAnyFrameRate) {
    for (float frame : {1 / 240.0f, 1 / 60.0f, 0.5f}) {
        ScrollMotion motion{-200, 0};
        for (float time = 0; time < 1; time += frame) {
            motion = spring(motion, 0, 0.1f, frame);
            // The spring starts at -200 and aims at 0, so a position above 0 would be a swing past
            // the goal.
            ASSERT_LE(motion.position, 0);
        }
        // Equality is exact: within a second, just two steps at 0.5, the motion must land on 0,
        // not creep towards it.
        EXPECT_EQ(motion.position, 0);
        EXPECT_EQ(motion.velocity, 0);
    }
}

} // namespace engine
