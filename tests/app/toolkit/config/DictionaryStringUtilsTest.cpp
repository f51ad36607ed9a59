/*
 * Checks the loader that turns a settings file into a map and the typed getters that read from it.
 * Keys are stored in lower case and looked up without regard to case. The loader reports through
 * the platform log, so the fixture's load writes a temporary file, runs the loader on it and keeps
 * the log lines beside the returned map.
 */
#include "app/toolkit/config/DictionaryStringUtils.h"
#include "base/Files.h"
#include "base/Log.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace testing;
using Utils = DictionaryStringUtils;

struct DictionaryStringUtilsTest : Test {
    /// Loads `content` from a file, and keeps what the platform log was told.
    Utils::Map load(std::string_view content, Utils::Map map = {}) {
        const base::Path path = folder.path() / "settings.txt";
        EXPECT_TRUE(base::writeFile(path, content));
        // Subscribing after the file is written and only for this call keeps other output away.
        // The lines add up over several calls, so a test that loads again clears them first.
        const base::LogSubscription log([&](const base::LogLine& line) { lines.push_back(line.text); });
        Utils::Load(path.string(), map);
        return map;
    }
    std::vector<std::string> lines;
    base::TemporaryFolder folder;
};

TEST_F(DictionaryStringUtilsTest, LoadsTheFirstTwoWordsOfEachLineUnderALowerCaseKey) {
    // A value is the second word only, so two words would give two, and the later name line then
    // replaces it. Any run of spaces or equals signs separates, as in flag TRUE. The lonely line
    // is logged with an empty value but not stored, and single is not even logged.
    const Utils::Map map = load("Volume = 3\r\n"
                                "name=two words\n"
                                "lonely=\n"
                                "single\n"
                                "\n"
                                "  speed  ==  1.5 \n"
                                "flag  TRUE\n"
                                "name = again\n",
                                {{"kept", "1"}});
    // The existing entry kept survives, because loading adds to the map it is given.
    EXPECT_THAT(map, ElementsAre(Pair("flag", "TRUE"), Pair("kept", "1"), Pair("name", "again"), Pair("speed", "1.5"),
                                 Pair("volume", "3")));
    // The log shows the key as written in the file, before it is put in lower case.
    EXPECT_THAT(lines, Contains("加载配置.........key=Volume.........value=3.............data=Volume = 3"));
    EXPECT_THAT(lines, Contains("加载配置.........key=lonely.........value=.............data=lonely="));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("data=single"))));
}

TEST_F(DictionaryStringUtilsTest, AMissingFileIsLoggedAndLeavesTheMap) {
    const Utils::Map before{{"volume", "3"}};
    Utils::Map map = before;
    const std::string path = (folder.path() / "no-such-settings.txt").string();
    {
        const base::LogSubscription log([&](const base::LogLine& line) { lines.push_back(line.text); });
        Utils::Load(path, map);
    }
    EXPECT_EQ(map, before);
    EXPECT_THAT(lines, ElementsAre("无法加载...文件不存在....." + path));

    // An empty file is reported with the same message as a missing one and leaves the map alone
    // too.
    lines.clear();
    EXPECT_EQ(load("", before), before);
    EXPECT_THAT(lines, ElementsAre(StartsWith("无法加载...文件不存在.....")));
}

TEST_F(DictionaryStringUtilsTest, ReadsTypedValuesAndFallsBackToTheDefault) {
    // 8589934592 is 2 to the power 33, too large for 32 bits, so GetInt falls back to its default
    // while GetLong returns the number.
    const Utils::Map map{{"volume", "3"},  {"big", "8589934592"}, {"scale", "1.5"}, {"word", "yes"},
                         {"on", " TRUE "}, {"one", "1"},          {"off", "0"},     {"name", "Tom"}};
    EXPECT_EQ(Utils::GetInt(map, "VOLUME", -1), 3);
    EXPECT_EQ(Utils::GetInt(map, "big", -1), -1);
    EXPECT_EQ(Utils::GetLong(map, "big", -1), 8589934592);
    EXPECT_EQ(Utils::GetFloat(map, "Scale", 0), 1.5f);
    EXPECT_EQ(Utils::GetFloat(map, "word", 2), 2);
    EXPECT_EQ(Utils::GetString(map, "NAME", "none"), "Tom");
    EXPECT_EQ(Utils::GetString(map, "absent", "none"), "none");
    EXPECT_EQ(Utils::GetInt(map, std::nullopt, 9), 9);

    // A boolean takes the default only when its key is absent. A value that is present but is
    // neither true nor 1, such as yes, reads as false even when the default is true, unlike the
    // number getters, which fall back on bad text.
    const struct {
        const char* key;
        bool defaultValue;
        bool expected;
    } bools[] = {{"on", false, true},  {"one", false, true},   {"word", true, false},
                 {"off", true, false}, {"absent", true, true}, {"absent", false, false}};
    for (const auto& [key, defaultValue, expected] : bools)
        EXPECT_EQ(Utils::GetBool(map, key, defaultValue), expected) << key;
    EXPECT_TRUE(Utils::GetBool(map, std::nullopt, true));
}

} // namespace
} // namespace app
