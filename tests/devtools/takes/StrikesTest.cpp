#include "devtools/takes/Sounds.h"
#include "platform/audio/analysis/Signal.h"

#include <gmock/gmock.h>

namespace takes {
namespace {

using platform::audio::secondsIn;

const std::vector<int> GMajor{67, 59, 55, 50, 47, 43};

/// A strum at 50 ms, damped by the hand after `rings`, and another `apart` after it.
Sound twoStrums(double apart, double rings, float secondGain) {
    Sound sound = silence(0.05);
    mix(sound, damped(strum(GMajor, 1), rings), 0.05);
    mix(sound, strum(GMajor, 2), 0.05 + apart, secondGain);
    return sound;
}

TEST(Strikes, aSlowSweepIsOneStrike) {
    Sound sound = silence(0.05);
    mix(sound, sweep(GMajor, 0.12), 0.05);
    const std::vector<RecordedStrike> strikes = strikesOf(sound);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strumOf(sound), sound);
}

TEST(Strikes, aSecondStrumIsASecondStrike) {
    const std::vector<RecordedStrike> strikes = strikesOf(twoStrums(0.26, 0.2, 1));
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[1].start, 0.31, 0.03);
    EXPECT_NEAR(strikes[0].end, strikes[1].start, 1e-9);
}

TEST(Strikes, aLouderStrumAfterASmallFallIsASecondStrike) {
    // The first strum still rings, a few decibels down, when a louder one comes: the level passes the first peak on
    // its way up from the valley.
    const std::vector<RecordedStrike> strikes = strikesOf(twoStrums(0.2, 1, 2));
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[1].start, 0.23, 0.03);
    EXPECT_GT(strikes[1].peakDecibels, strikes[0].peakDecibels);
}

TEST(Strikes, theStrumIsTheLoudestStrikeAlone) {
    // A touch of the strings 10 dB under the strum, 160 ms before it, which `attackOf` takes for the strum.
    const Sound touched = twoStrums(0.16, 0.1, 3.2f);
    const Sound strum = strumOf(touched);
    EXPECT_LT(attackOf(touched), 0.1);
    EXPECT_NEAR(secondsIn(std::ssize(touched) - std::ssize(strum)) + attackOf(strum), 0.21, 0.02);

    // A second, fainter strike cuts the strum short before it rises.
    const Sound twice = twoStrums(0.26, 0.2, 0.7f);
    const Sound first = strumOf(twice);
    EXPECT_LT(secondsIn(std::ssize(first)), 0.32);
    EXPECT_LT(peakOf(Sound(first.end() - 320, first.end())), 0.01f);
}

} // namespace
} // namespace takes
