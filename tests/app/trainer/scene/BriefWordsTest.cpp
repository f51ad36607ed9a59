/*
 * Checks how tempo, time signature, capo and tuning become clip keys for speech and numbered lines
 * for display, and how a title is chosen.
 */
#include "app/trainer/scene/BriefWords.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using Keys = std::vector<std::string>;

TEST(BriefWords, SaysATempoDigitByDigit) {
    // Zero tens are spoken between a hundred and a unit, so 105 is 1Bai, 0, 5, while 200 stops
    // after its hundreds.
    const std::vector<std::pair<int, Keys>> cases{
        {8, {"number8"}},
        {60, {"number6", "number10"}},
        {75, {"number7", "number10", "number5"}},
        {105, {"number1Bai", "number0", "number5"}},
        {120, {"number1Bai", "number2", "number10"}},
        {200, {"number2Bai"}},
        {320, {"number3Bai"}},
    };
    for (const auto& [tempo, keys] : cases)
        EXPECT_EQ(BriefWords::tempoKeys(tempo), keys) << tempo;
}

TEST(BriefWords, SaysATimeSignatureWholeOrByItsNumbers) {
    EXPECT_THAT(BriefWords::timeSignatureKeys(3, 4), ElementsAre("beat_duration3"));
    // 5/4 is put together from single clips with the lower number first, where 3/4 has one clip of
    // its own.
    EXPECT_THAT(BriefWords::timeSignatureKeys(5, 4),
                ElementsAre("number4", "rhythm_group_text3", "number5", "rhythm_group_text4"));
}

TEST(BriefWords, ListsWhatTheScoreAsks) {
    EXPECT_EQ(BriefWords::lines(3, 4, 105, 2, false),
              "1. 拍号 <b>3/4</b>\n2. 节拍速度 <b>105</b>\n3. 变调夹 <b>2品</b>\n");
    // Without a capo its line is left out, but the tuning line keeps the number 4 and ends without
    // a line break.
    EXPECT_EQ(BriefWords::lines(4, 4, 80, 0, true), "1. 拍号 <b>4/4</b>\n2. 节拍速度 <b>80</b>\n4. 非标准调弦");
    // The score's own name wins and is cut at the underscore; the second argument steps in when it
    // is empty.
    EXPECT_EQ(BriefWords::title("南山下_吉他", "x"), "南山下");
    EXPECT_EQ(BriefWords::title("", "茉莉花"), "茉莉花");
    EXPECT_EQ(BriefWords::title("", ""), "未命名");
}

TEST(BriefWords, TellsAnOtherTuningOnTheInstrumentsStrings) {
    EXPECT_FALSE(BriefWords::isNonStandardTuning({64, 59, 55, 50, 45, 40}, 6));
    // Pitches run from the first string down; the last is 38 instead of 40, two semitones lower,
    // which is enough to differ.
    EXPECT_TRUE(BriefWords::isNonStandardTuning({64, 59, 55, 50, 45, 38}, 6));
    EXPECT_FALSE(BriefWords::isNonStandardTuning({69, 64, 60, 67}, 4));
}

} // namespace
} // namespace app
