#include "app/game/PlayTime.h"
#include "app/game/GameThemes.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(PlayTimeTest, TheClockShowsWholeMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0, "00: 00"}, {9.99f, "00: 09"}, {61.5f, "01: 01"}, {600, "10: 00"}, {-3, "00: 00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PlayTime::GetTime(seconds), text) << seconds;
}

TEST(PlayTimeTest, TheTracksPositionGivesThePlayTimeAndTheAccompanimentKeepsToTheSongsPace) {
    EXPECT_FLOAT_EQ(PlayTime::curTime(-50, 100, 40), 20);
    EXPECT_EQ(PlayTime::curTime(-50, 0, 40), 0);
    EXPECT_TRUE(PlayTime::accompanimentMayPlay(2, 2, 1.05f));
    EXPECT_FALSE(PlayTime::accompanimentMayPlay(1.9f, 2, 1));
    EXPECT_FALSE(PlayTime::accompanimentMayPlay(3, 2, 0.9f));
    EXPECT_EQ(GameThemes::at(7).ball, GameThemes::all[GameThemes::scoring].ball);
    // A 4/4 last measure from 8 s to 10 s: the click may start until its last beat, at 9.5 s.
    EXPECT_TRUE(PlayTime::metronomeMayPlay(9.4f, 8, 10, 4));
    EXPECT_FALSE(PlayTime::metronomeMayPlay(9.5f, 8, 10, 4));
    EXPECT_FALSE(PlayTime::metronomeMayPlay(10, 8, 10, 0));
}

TEST(PlayTimeTest, EachThemesLyricHighlightStandsOnTheCardItReadsAgainst) {
    // The scoring theme's pink is the colour of its own sky, the practice theme's a bright green: both want the dark
    // card; the last theme's brown wants the light one.
    const std::array<bool, 4> onDark = {true, true, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(GameThemes::readsOnDark(GameThemes::all[i].lyrics), onDark[i]) << i;
    EXPECT_TRUE(GameThemes::readsOnDark(base::Color::white()));
    EXPECT_FALSE(GameThemes::readsOnDark(base::Color::black()));
}

} // namespace
} // namespace app
