/*
 * Tests plain functions for texts, dates, paths, versions and arrays, without the engine fixture.
 * Most checks compare one input with one exact result, chosen at an edge such as a rounding, an
 * overflow or a malformed text.
 */
#include "app/core/util/JSONUtil.h"
#include "app/core/util/SoundUtil.h"
#include "app/core/util/TimeUtil.h"
#include "app/core/util/UtilTools.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

using namespace base;

namespace app {
namespace {

using UtilX::TimeUtil;

TEST(UtilTest, DisplayTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {UtilTools::convertPlayCount(999), "999"},
        {UtilTools::convertPlayCount(9999), "10.0k"},
        {UtilTools::convertPlayCount(100000), "10w"},
        {UtilTools::convertPlayCount(123456), "12.3w"},
        {UtilTools::GetMinuteWithSecond(65.9f), "1:05"},
        {TimeUtil::millisSecToStr(999, 1, true), "00:00 : 999"},
        {TimeUtil::millisSecToStr(3723004, 1, true), "01 : 02 : 03 : 004"},
        {TimeUtil::millisSecToStr(360000000, 1, false), "99:59:59"},
        {TimeUtil::secToMmSs(3599), "59:59"},
        {TimeUtil::SecondToDateFormat(90061), "0年00月01日 01:01:01"},
        {UtilTools::ColorToHex(UtilTools::hexToColor("0xFF6b1D88")), "FF6B1D88"},
        {UtilTools::ColorToHex(UtilTools::hexToColor("#1234567")), "123456FF"},
        {UtilTools::ColorToHex(UtilTools::hexToColor("#FFF")), "FF0000FF"},
        {UtilTools::Unicode2String(R"(\u5409他\n\ud83c\udfb8\.)"), "吉他\n🎸."},
        {JSONUtil::ToJson(JSONUtil::FromJson<int>(R"({"items": [1, "2"]})")), R"({"items":[1,2]})"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // An escape with fewer than four hex digits is refused, not passed through as text.
    EXPECT_THROW(UtilTools::Unicode2String("\\u12"), std::invalid_argument);
}

TEST(UtilTest, LocalDatesFollowSummerTimeAndAChangeOfZone) {
    // Central European rules: one hour ahead of UTC in winter, two in summer. Midnight UTC
    // therefore reads 01:00 in January and 02:00 in July.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(UtilTools::GetTime("1546300800.123", 4), "2019-01-01 01:00:00");
    EXPECT_EQ(UtilTools::GetTime("1561939200", 4), "2019-07-01 02:00:00");
    EXPECT_EQ(UtilTools::GetTime("soon", 4), "");
    EXPECT_EQ(UtilTools::getDiplomaNumber("", 1202), "1019700101000");
    // Days are compared as dates, not as text: either separator works, zeros may be missing, and 1
    // means the first day is later.
    EXPECT_EQ(TimeUtil::CompareDay("2019/10/1", "2019-9-30 23:00:00"), 1);

    // As when the phone's zone is changed while the app runs.
    setenv("TZ", "UTC0", 1);
    // There is no tzset() call after the change, so GetTime() has to notice the new zone itself.
    EXPECT_EQ(UtilTools::GetTime("1546300800", 4), "2019-01-01 00:00:00");
}

TEST(UtilTest, PathsStayInsideTheirFolders) {
    const TemporaryFolder data;
    setDataFolder(data.path());
    const std::string root = dataFolder();
    EXPECT_EQ(UtilTools::getMp3Path("http://host/a/b.mp3?v=1"), root + "/mp3/b.mp3");
    EXPECT_EQ(UtilTools::lessonFilePath1("", "", ".mp4"), root + "/lessons//.mp4");
    // Slashes in a folder name become underscores and a file name of ".." becomes "__", so neither
    // can climb out of the demos folder.
    EXPECT_EQ(UtilTools::URLtoDemoPath("http://host/..", "../..", false), root + "/demos/.._../__");
    EXPECT_EQ(UtilTools::findBgtPath("drums/Reggae.bgt"), packagedFile("/bgt/drums/Reggae.bgt"));
    // A file that isn't packaged falls back to demo.bgt in the data folder.
    EXPECT_EQ(UtilTools::findBgtPath("lost.bgt"), root + "/bgt/demo.bgt");
}

TEST(UtilTest, NumbersAndArrays) {
    EXPECT_EQ(UtilTools::compareVersion("1.10", "1.9"), 1);
    // Parts are compared as numbers, so 10 beats 9, and when all shared parts are equal the
    // shorter version is the lower.
    EXPECT_EQ(UtilTools::compareVersion("1.2", "1.2.0"), -1);
    EXPECT_THROW(UtilTools::compareVersion("1", "1.x"), std::invalid_argument);
    for (const char* version : {"1.7", "2.0.0.2"})
        EXPECT_TRUE(UtilTools::isVersion(version)) << version;
    // A version has two to four parts, each a plain number without a sign that fits its integer
    // type.
    for (const char* other : {"1", "2.0.0.2.1", "2..0", "1.x", "-1.2", "99999999999.1", ""})
        EXPECT_FALSE(UtilTools::isVersion(other)) << other;
    // Four bytes make one number, lowest first: 1 + 1 × 256 = 257. The three bytes left over are
    // dropped.
    EXPECT_EQ(UtilTools::byteArr2IntArr({1, 1, 0, 0, 9, 9, 9}), List<int>{257});
    EXPECT_THROW(UtilTools::SplitArray({1, 2}, 1, 2), std::out_of_range);
    // Only the low eight bits are kept: 256 turns into 0 and -1 into 255.
    EXPECT_EQ(JSONUtil::ConvertByteArr(Json::parse("[255, 256, -1]")), (List<uint8_t>{255, 0, 255}));

    using com::brisolt::common::SoundUtil;
    // The result is pairs of string number and fret, with the second argument added to each fret:
    // string 2 gets 0 + 1, string 3 gets 2 + 1. The -1 leaves string 1 out.
    EXPECT_EQ(SoundUtil::convertFretToSoundArr({-1, 0, 2}, 1), (List<int>{2, 1, 3, 3}));
    // Reads such pairs back: string 2 sounds 59 + 1 + 2 = 62. String 3 has no open pitch in the
    // list and gives -1, and the last number has no partner and is dropped.
    EXPECT_EQ(SoundUtil::convertSoundArrToPitchArr({64, 59}, {2, 1, 3, 0, 1}, 2), (List<int>{62, -1}));
}

} // namespace
} // namespace app
