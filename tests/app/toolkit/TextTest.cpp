/*
 * Checks the string and date helpers against literal results: one test covers the writing
 * direction, the other the reading direction and the std::invalid_argument thrown for malformed
 * input. Base 62 and dates go both ways, so a change to their digits or separators must be made in
 * writer and reader together.
 */
#include "app/toolkit/text/CExtend_DateTime.h"
#include "app/toolkit/text/CString.h"
#include "app/toolkit/text/CString_Extend.h"

#include <gmock/gmock.h>

namespace app::CoreUtils {
namespace {

using namespace testing;
using Texts = CString_Extend;
using Dates = CExtend_DateTime;

TEST(ToolkitTextTest, WritesNamesNumbersAndDurations) {
    // The calls run while this array is built, so an exception in one case ends the test before
    // anything is compared. In the base 62 case the value is 62 * 61 + 10, so digit 61 is written
    // Z and digit 10 is written a.
    const std::pair<std::string, std::string> cases[] = {
        {CString::ClearChinese("Dir\\中A"), "dir/20013a"},
        {CString::ClearChinese("dir/long.png", 4), "dir/a_.png"},
        {CString::ClearChinese0("中a"), "a_20013a"},
        {CString::S_EscapeURL("a.b?c"), "a-b4c"},
        {Texts::S_DirectoryNameLengthLimit("一二三四五六", 5), "一二-******-五六"},
        {Texts::S_NumberToString(999), "999"},
        {Texts::S_NumberToString(1299), "1.29K"},
        {Texts::S_NumberToString(123456), "123K"},
        {Texts::S_NumberToString(12345678), "12.3M"},
        {Texts::S_NumberToString(0.5f), "0.50"},
        {Texts::S_TimeToString(3661), "<color=#00ff00>1</color>h<color=#00ff00>1</color>m"},
        {Texts::S_TimeToString(-5), "<color=#00ff00>0</color>s"},
        {Texts::S_SetColor("a\nb", "ff0000"), "a\nb"},
        {Texts::S_SetColor("a\nb\nc", "ff0000"), "<color=#ff0000> a\nb </color> \nc"},
        {Texts::S_10进制到62进制(62 * 61 + 10), "Za"},
        {Texts::S_10进制到36进制(0), ""}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(ToolkitTextTest, ReadsWhatIsWellFormedAndRefusesTheRest) {
    EXPECT_EQ(Texts::S_62进制到10进制("Za"), 62 * 61 + 10);
    EXPECT_THROW(Texts::S_36进制到10进制("-1"), std::invalid_argument);
    // Only the outermost brackets split the text; the inner pair stays inside its part.
    EXPECT_THAT(Texts::S_SplitModule("a(b(c)d)e", "(", ")"), ElementsAre("a", "b(c)d", "e"));
    EXPECT_THROW(Texts::S_SplitModule("a(b(c)d", "(", ")"), std::invalid_argument);

    // Rows end at \r alone, so the \n of a \r\n pair stays at the front of the next row's first
    // cell. The second row with id 1 does not replace the first.
    std::map<int, std::vector<std::string>> table;
    Texts::S_解析表格数据("id\tname\r\n1\tone\r\n1\tagain\r", table);
    EXPECT_THAT(table, ElementsAre(Pair(1, ElementsAre("\n1", "one"))));

    const Dates::DateTime date = Dates::S_DateTime("2019.03.4.5.6.7");
    EXPECT_EQ(Dates::S_ToString(date), "2019.3.4.5.6.7");
    // 61.9 seconds count as 61: the remainder is cut, not rounded.
    EXPECT_EQ(Dates::S_时间差值(date + std::chrono::milliseconds(61'900), date), 61);
    EXPECT_EQ(Dates::S_ToString(Dates::S_DateTime("0")), "0");
    // In turn: a day that February lacks, too few fields, and an hour past 23.
    for (const char* bad : {"2019.2.30.0.0.0", "2019.3.4", "2019.3.4.24.0.0"})
        EXPECT_THROW(Dates::S_DateTime(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace app::CoreUtils
