/*
 * Generates a chord document from a packaged song, arranges it at three levels, and checks the
 * error codes of bad input and the wording of ages.
 */
#include "app/catalogue/reminders/ReminderTicker.h"
#include "app/native/score/BGTParseUtil.h"
#include "app/records/RSChordMapUtil.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

using namespace engine;

namespace app {
namespace {

std::string song() {
    return packagedFile("/bgt/nanshannan.bgt");
}

TEST(ChordGrades, AGeneratedDocumentArrangesItsScoreAtEveryLevel) {
    const std::string document = BGTParseUtil::generateChordGrade(song(), 0);
    const Json data = Json::parse(document)["data"];
    const int chords = data["master_list"].size();
    ASSERT_GT(chords, 1);
    EXPECT_EQ(data["content"].asText(), fmt::format("此数据来自本地计算 <b>{}个</b> 和弦", chords));

    for (const int level : {1, 2, 3}) {
        const RSChordData arrangement = RSChordMapUtil::dealRSChordData(document, level);
        ASSERT_TRUE(arrangement.isComplete()) << level;
        // The arrangement keeps one fret array for each entry of master_list, so easier levels may
        // change a chord but not drop it.
        EXPECT_EQ(arrangement.fretArrArr.size(), chords);
        EXPECT_EQ(arrangement.fretArrArr[0].size(), 6);
    }
}

TEST(ChordGrades, AMissingFileOrTrackIsAnError) {
    EXPECT_NE(Json::parse(BGTParseUtil::generateChordGrade(song() + ".gone", 0))["error"].asInt(), 0);
    EXPECT_NE(Json::parse(BGTParseUtil::generateChordGrade(song(), 99))["error"].asInt(), 0);
}

TEST(Reminders, TellTheirAgeInTheLargestWholeUnit) {
    constexpr int hour = 3600;
    // Ages are rounded down: 50 hours are two days and two hours, and read as two days; 9000 hours
    // are 375 days, which make one year. A negative age reads like one of under a minute.
    const std::pair<int, const char*> cases[] = {{-5, "刚刚"},          {59, "刚刚"},         {300, "5分钟前"},
                                                 {3 * hour, "3小时前"}, {50 * hour, "2天前"}, {9000 * hour, "1年前"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(timeAgoText(seconds), text);
}

} // namespace
} // namespace app
