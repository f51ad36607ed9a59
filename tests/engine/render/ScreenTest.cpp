/*
 * Checks the screen's logical size in each orientation and how window points map to it. The state
 * is static and carries over from test to test.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, TurnsOnlyWhenTheOrientationNeedsIt) {
    Screen::setOrientation(ScreenOrientation::LandscapeRight);
    Screen::setOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::size(), Vec2(1334, 750));
    Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::size(), Vec2(750, 1334));
}

TEST(Screen, WindowPointsMapThroughTheLetterbox) {
    // At 750 × 1334 the height limits the scale to 667 / 1334 = 0.5. The picture is 375 wide, with
    // (575 − 375) / 2 = 100 left on each side. Window points count from the top, screen points
    // from the bottom.
    const Vec2 window{575, 667};
    EXPECT_EQ(Screen::viewport(window), (Rect{{100, 0}, {475, 667}}));
    EXPECT_EQ(Screen::fromWindow({100, 0}, window), Vec2(0, 1334));
    EXPECT_EQ(Screen::toWindow({750, 0}, window), Vec2(475, 667));
}

} // namespace
} // namespace engine
