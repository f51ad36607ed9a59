/*
 * Checks the key-value store from its text format up to the typed holders and the time-based ids.
 * C_M4Data turns three maps into one text, CPlayerPrefs keeps such a set for each game and player
 * and writes it to a file, and the C_*Data holders read and write the current set by key. Values
 * set stay in memory until a save, so the tests compare the getters with the file's contents to
 * tell the two apart. ➜ parts key from value, ┃ ends an entry and █ parts the sections.
 */
#include "app/toolkit/store/CPlayerIdSystem.h"
#include "app/toolkit/store/CPlayerPrefs.h"
#include "app/toolkit/store/C_DataStruct.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Frame.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace std::chrono;
using Prefs = CPlayerPrefs;

TEST(C_M4DataTest, WritesTheMarkedTextAndReadsWhatIsWellFormed) {
    C_M4Data data;
    // Three sections, for whole numbers, doubles and text, need two marks even when all are empty.
    EXPECT_EQ(data.S_GetDataString(), "██");
    data.longDic = {{"a", -3}, {"b", 4}};
    data.doubleDic = {{"d", 0.1}, {"e", 1e20}};
    data.stringDic = {{"s", "文字"}, {"t", ""}};
    const std::string text = data.S_GetDataString();
    // Number entries are followed by a line break, text entries are not.
    EXPECT_EQ(text, "a➜-3┃\r\nb➜4┃\r\n█d➜0.1┃\r\ne➜1e+20┃\r\n█s➜文字┃t➜┃");

    C_M4Data read;
    // Reading merges: `a` is overwritten, `b` is added and `kept` survives.
    read.longDic = {{"a", 9}, {"kept", 1}};
    read.S_Read(text);
    EXPECT_EQ(read.longDic, (decltype(read.longDic){{"a", -3}, {"b", 4}, {"kept", 1}}));
    EXPECT_EQ(read.doubleDic, data.doubleDic);
    EXPECT_EQ(read.stringDic, data.stringDic);

    // Each input is paired with the whole-number keys that should come through. A bad entry is
    // skipped without losing those after it, and the last entry counts even without its end mark,
    // as with `u`.
    const std::pair<std::string, std::string> malformed[] = {
        {"x➜1┃y➜z┃w➜➜2┃v2┃u➜5", "x,u"}, // no number, two marks, no mark
        {"x➜1┃█", "x"},                 // an empty double section
        {"x➜1", "x"},                   // no section mark at all
        {"x\r\n➜1\n┃", "x"},            // line breaks are dropped first
        {"", ""}};
    for (const auto& [input, keys] : malformed) {
        C_M4Data parsed;
        parsed.S_Read(input);
        std::vector<std::string> names;
        for (const auto& [key, value] : parsed.longDic)
            names.push_back(key);
        // Descending order makes the joined keys comparable whatever order the map yields.
        std::ranges::sort(names, std::greater<>());
        EXPECT_EQ(base::join(names, ","), keys) << input;
    }

    // A text value holding the marks or line breaks neither loses itself nor the entries after it.
    C_M4Data marked;
    marked.stringDic = {{"a", "x┃y"}, {"b", "p█q"}, {"c", "k➜v"}, {"d", "two\nlines┃"}, {"e", "┃"}, {"f", "w"}};
    C_M4Data marksRead;
    marksRead.S_Read(marked.S_GetDataString());
    EXPECT_EQ(marksRead.stringDic, marked.stringDic);
    // A file edited by hand may break the line between text entries and after the last one.
    C_M4Data edited;
    edited.S_Read("██s➜a┃\r\nt➜b┃\r\n");
    // The line break must not become part of the next key, which has to be `t` alone.
    EXPECT_EQ(edited.stringDic, (decltype(edited.stringDic){{"s", "a"}, {"t", "b"}}));

    C_M4Data precise;
    // Fifteen significant digits: writing with the usual six would bring back 3.14159.
    precise.doubleDic["pi"] = 3.14159265358979;
    C_M4Data back;
    back.S_Read(precise.S_GetDataString());
    EXPECT_EQ(back.doubleDic["pi"], 3.14159265358979);
}

class StoreTest : public EngineTest {
protected:
    static base::Path fileOf(std::string_view game, std::string_view player) {
        return base::dataFolder() / game / "C_PlayerPrefs" / (std::string(player) + ".txt");
    }
    static std::string contentOf(std::string_view game, std::string_view player) {
        // The placeholder tells a missing file from an empty one.
        return base::readFile(fileOf(game, player)).value_or("(none)");
    }
};

TEST_F(StoreTest, AFreshInstallMakesTheFolderAndWritesOnlyWhenItPauses) {
    // The fallback is returned but not stored, as HasKey shows below; no file is made either.
    EXPECT_EQ(Prefs::GetLong("coins", 5), 5);
    EXPECT_TRUE(base::folderExists(base::dataFolder() / "G01/C_PlayerPrefs"));
    EXPECT_TRUE(Prefs::isNewDevice());
    EXPECT_FALSE(base::fileExists(fileOf("G01", "defData")));

    Prefs::SetString("name", "琴");
    Prefs::SetDouble("level", 2.5);
    EXPECT_TRUE(Prefs::HasKey("level"));
    EXPECT_FALSE(Prefs::HasKey("coins"));
    // Pausing is what writes the file here, as no Save is called.
    Frame::setPaused(true);
    EXPECT_EQ(contentOf("G01", "defData"), "█level➜2.5┃\r\n█name➜琴┃");
}

TEST_F(StoreTest, PlayersKeepTheirOwnFilesAndTheQuitSavesThem) {
    Prefs::SetLong("coins", 1);
    Prefs::S_SetPlayerId("p1");
    Prefs::SetLong("coins", 2);
    EXPECT_EQ(Prefs::currentPlayerId(), "p1");
    Prefs::DeleteKey("absent");
    // Both players' sets are on disk by now without an explicit Save, each with its own `coins`.
    EXPECT_EQ(contentOf("G01", "defData"), "coins➜1┃\r\n██");
    EXPECT_EQ(contentOf("G01", "p1"), "coins➜2┃\r\n██");

    Prefs::SetLong("coins", 3);
    // Saving a player whose set was never loaded must not leave an empty file behind.
    Prefs::Save("never-loaded");
    EXPECT_FALSE(base::fileExists(fileOf("G01", "never-loaded")));
    runSeconds(0.3);
    // Stands in for quitting: the last value has to be on disk once the monitor's node is
    // destroyed.
    CHostMonitor::GetInstance().node().destroy();
    EXPECT_EQ(contentOf("G01", "p1"), "coins➜3┃\r\n██");
}

TEST_F(StoreTest, SwitchingTheGameSavesItsSetsAndLeavesTheOtherGamesFiles) {
    Prefs::SetLong("coins", 1);
    Prefs::Save();
    Prefs::S_SetGameName("G02");
    Prefs::SetLong("coins", 7);
    // The same key under another game is a separate value, so 7 here leaves the 1 of G01 alone.
    EXPECT_EQ(Prefs::GetLong("coins"), 7);
    Prefs::Save();
    EXPECT_EQ(contentOf("G01", "defData"), "coins➜1┃\r\n██");
    EXPECT_EQ(contentOf("G02", "defData"), "coins➜7┃\r\n██");

    Prefs::S_SetGameName("G01");
    EXPECT_EQ(Prefs::GetLong("coins"), 1);
}

TEST_F(StoreTest, ASetThatCannotBeWrittenIsKeptAndItsFailureSaidOnceUntilItIsSaved) {
    const ToolkitLines lines;
    // A file where the game's folder belongs: no save of it can go through.
    const base::Path blocker = base::dataFolder() / "G01";
    ASSERT_TRUE(base::writeFile(blocker, "in the way"));
    Prefs::SetLong("coins", 4);
    Frame::setPaused(true);
    Frame::setPaused(false);
    EXPECT_FALSE(Prefs::Save());
    // Counts afresh at each call, so it can be asked again after later saves.
    const auto failures = [&] {
        return std::ranges::count_if(lines.lines,
                                     [](const std::string& line) { return base::contains(line, "保存失败"); });
    };
    // Both the pause and the explicit Save ran into the blocked folder, but only one message is
    // expected.
    EXPECT_EQ(failures(), 1);

    // Another game's values do not take its place, and it is written once it can be.
    Prefs::S_SetGameName("G02");
    Prefs::SetLong("coins", 9);
    base::removePath(blocker);
    // One Save writes the current game's set and also the one still waiting from G01.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(contentOf("G01", "defData"), "coins➜4┃\r\n██");
    EXPECT_EQ(contentOf("G02", "defData"), "coins➜9┃\r\n██");
    Prefs::S_SetGameName("G01");
    EXPECT_EQ(Prefs::GetLong("coins"), 4);

    // By now this is the folder made by the successful save, so it is removed before a file can
    // block the path again.
    base::removePath(blocker);
    ASSERT_TRUE(base::writeFile(blocker, "in the way"));
    EXPECT_FALSE(Prefs::Save());
    // The success in between allows the failure to be told a second time.
    EXPECT_EQ(failures(), 2);
}

TEST_F(StoreTest, TheDefaultPlayerIsReadFromItsFileAlone) {
    EXPECT_EQ(Prefs::S_GetDefaultPlayerId(), "0");
    Prefs::SetLong("unsaved", 1);
    Prefs::S_SetDefaultPlayerId("p9");
    EXPECT_EQ(Prefs::S_GetDefaultPlayerId(), "p9");
    // Sets the same key in memory only. S_GetDefaultPlayerId keeps giving the file's `p9`, while
    // GetString gives the value in memory.
    Prefs::SetString(Prefs::c_playerId, "not yet saved");
    EXPECT_EQ(Prefs::S_GetDefaultPlayerId(), "p9");
    EXPECT_EQ(Prefs::GetString(Prefs::c_playerId), "not yet saved");
    // Writing the default player must not discard values that are still unsaved.
    EXPECT_EQ(Prefs::GetLong("unsaved"), 1);
}

TEST_F(StoreTest, HoldersSeedTheStoreAndRefuseNegativeValues) {
    // The last argument says whether negative values are allowed; making a holder also puts its
    // initial value in the store.
    C_LongData coins("coins", 10, false);
    C_DoubleData offset("offset", -1.5, true);
    C_BoolData flag("flag", true);
    C_StringData plain(std::nullopt, "memory");
    EXPECT_EQ(Prefs::GetLong("coins"), 10);
    EXPECT_EQ(Prefs::GetLong("flag"), 1);

    std::string heard;
    coins.d_ChangleEvent.add([&](int64_t value) { heard += std::to_string(value) + ";"; });
    // The exception ends the round of telling, so the third listener stays silent, but it does not
    // escape from Value().
    coins.d_ChangleEvent.add([&](int64_t) { throw std::runtime_error("ends the telling"); });
    coins.d_ChangleEvent.add([&](int64_t) { heard += "never"; });
    coins.Value(-1);
    coins.Value(0);
    coins.Value(0);
    // The refused -1 tells nobody, while setting 0 again is told again, hence two entries.
    EXPECT_EQ(heard, "0;0;");
    EXPECT_EQ(coins.Value(), 0);
    offset.Value(-2);
    EXPECT_EQ(Prefs::GetDouble("offset"), -2);

    // The holder reads the store each time, and a stored 2 does not count as true.
    Prefs::SetLong("flag", 2);
    EXPECT_FALSE(flag.Value());
    plain.Value("changed");
    EXPECT_EQ(plain.Value(), "changed");
    EXPECT_FALSE(Prefs::HasKey(""));
}

TEST_F(StoreTest, EverySetTellsEveryListenerAndANamelessHolderLeavesTheStore) {
    C_DoubleData speed("speed", 1.0, false);
    std::vector<std::string> heard;
    speed.d_ChangleEvent.add([&](double value) { heard.push_back(fmt::format("first {}", value)); });
    speed.d_ChangleEvent.add([&](double value) { heard.push_back(fmt::format("second {}", value)); });
    // Setting the value it already has still tells both listeners; the negative one after it is
    // refused and tells neither.
    speed.Value(1.0);
    speed.Value(-0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(Prefs::GetDouble("speed"), 1.0);

    // A snapshot of the whole set as text, so a nameless holder writing under any key would show
    // at the end.
    const std::string before = Prefs::currentData().S_GetDataString();
    C_LongData count(std::nullopt, -4, false);
    C_StringData name(std::nullopt, "a");
    C_BoolData on(std::nullopt, true);
    count.Value(7);
    name.Value("b");
    on.Value(false);
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(name.Value(), "b");
    EXPECT_FALSE(on.Value());
    EXPECT_EQ(Prefs::currentData().S_GetDataString(), before);
}

TEST_F(StoreTest, TimeIdsCountFrom2010AndNameTheirLocalHour) {
    // POSIX reverses the sign: UTC-8 means eight hours ahead of UTC. tzset makes the C library
    // take up the new zone.
    setenv("TZ", "UTC-8", 1);
    tzset();
    engine::Time::setWallClock(sys_days(year(2010) / January / 2) + milliseconds(500));
    EXPECT_EQ(CPlayerIdSystem::GenerateTimeId(), 86400u);
    engine::Time::setWallClock(sys_days(year(2010) / January / 2) + milliseconds(1500));
    // Halves go to the even second: 86400.5 became 86400 above, and 86401.5 becomes 86402 here.
    // One day after the start of 2010 is 86400 seconds.
    EXPECT_EQ(CPlayerIdSystem::GenerateTimeId(), 86402u);
    // Second 86400 is midnight UTC on 2 January, which is 08 in the local zone, so the folders
    // read 2010/01/02/08.
    EXPECT_EQ(CPlayerIdSystem::GetTimeIdPath(86400, "pkg"), "GameData/pkg/timeId/2010/01/02/08/86400.txt");
    EXPECT_THAT(CPlayerIdSystem::GetDeviceIdPath(), testing::StartsWith("GameData/"));
}

} // namespace
} // namespace app::ToolkitUtils
