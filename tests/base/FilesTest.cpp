#include "base/Files.h"
#include "base/Config.h"
#include "base/Digest.h"
#include "base/Paths.h"

#include <gmock/gmock.h>

namespace base {

TEST(Files, AWriteReplacesTheFileAndLeavesNothingElse) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "a/b.txt";
    ASSERT_TRUE(writeFile(file, "a longer first text"));
    ASSERT_TRUE(writeFile(file, "\xFF\xFE\x39\x5F"));
    EXPECT_FALSE(writeFile(folder.path() / "a", "a folder is in the way"));

    EXPECT_EQ(readTextFile(file), "弹");
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_THAT(listFiles(folder.path(), Depth::Recursive), testing::ElementsAre(file));
}

TEST(Files, WritesThatAKillCutShortAreClearedOnceTheyAreOld) {
    const TemporaryFolder folder;
    const Path old = folder.path() / "scores/.0123456789abcdef.part";
    const Path fresh = folder.path() / ".fedcba9876543210.part";
    const Path film = folder.path() / "VideoRecord/take.mp4.part";
    for (const Path& file : {old, fresh, film})
        ASSERT_TRUE(writeFile(file, "cut short"));
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(old, anHourAgo);
    std::filesystem::last_write_time(film, anHourAgo);

    EXPECT_EQ(removeUnfinishedWrites(folder.path()), 1);
    EXPECT_FALSE(fileExists(old));
    EXPECT_TRUE(fileExists(fresh));
    EXPECT_TRUE(fileExists(film));
}

TEST(Files, LinksAreNotFollowed) {
    const TemporaryFolder inside;
    const TemporaryFolder outside;
    writeFile(inside.path() / "own", "123");
    writeFile(outside.path() / "precious", "12345");
    std::filesystem::create_directory_symlink(outside.path(), inside.path() / "link");

    EXPECT_EQ(folderSize(inside.path()), 3u);
    EXPECT_TRUE(removePath(inside.path() / "link/"));
    EXPECT_TRUE(fileExists(outside.path() / "precious"));
}

TEST(Files, OutsideTextBecomesAPlainName) {
    EXPECT_EQ(plainFileName("小星星 1.bgt"), "小星星 1.bgt");
    EXPECT_EQ(plainFileName("../../etc\\passwd"), ".._.._etc_passwd");
    EXPECT_EQ(plainFileName(".."), "__");
    const std::string shortened = plainFileName(std::string(300, 'a') + ".mp3");
    EXPECT_LT(shortened.size(), 200u);
    EXPECT_TRUE(shortened.ends_with(".mp3"));
}

TEST(Digest, MatchesKnownValues) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toBase64("ab"), "YWI=");
    EXPECT_EQ(fromBase64("YWI="), "ab");
    EXPECT_EQ(fromBase64("Y!"), std::nullopt);
}

TEST(Config, HostsFallBackToTheApiHostAndADamagedFileToTheDefaults) {
    const TemporaryFolder folder;
    setDataFolder(folder.path());
    writeFile(folder.path() / "config.json", R"({"hosts": {"api": "https://example.org/", "log": ""}})");
    EXPECT_EQ(Config::load().host("log"), "https://example.org");

    writeFile(folder.path() / "config.json", "{");
    EXPECT_TRUE(Config::load().hosts.empty());
    setDataFolder({});
}

} // namespace base
