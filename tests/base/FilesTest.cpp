/*
 * Checks that file writes are whole or not made at all, that failures carry their error number,
 * and that names, digests and the configuration come out as expected. An fsync defined here stands
 * in front of the C library's, records the calls in syncs and fails those of a chosen kind. As
 * syncs is shared by the whole program, a test resets it before it relies on it.
 */
#include "base/Files.h"
#include "base/Config.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/Paths.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// The syncs that this program asks for, and the kind of descriptor whose syncs fail.
struct Syncs {
    // No descriptor is ever classed as None, so as the failing kind it lets all syncs through.
    enum Kind { File, Folder, None };
    std::vector<Kind> made;
    Kind failing = None;
    int error = EIO;
} syncs;

} // namespace

// In place of the C library's, which it calls in turn.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    const auto kind = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) ? Syncs::Folder : Syncs::File;
    syncs.made.push_back(kind);
    if (kind == syncs.failing) {
        errno = syncs.error;
        return -1;
    }
    // RTLD_NEXT finds the definition after this one. Looking up the plain name could return this
    // function and recurse without end.
    static const auto synced = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return synced(descriptor);
}

namespace base {

TEST(Files, AWriteReplacesTheFileAndLeavesNothingElse) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "a/b.txt";
    ASSERT_TRUE(writeFile(file, "a longer first text"));
    // Shorter than the first text, so a leftover tail would show. The bytes are UTF-16 with a byte
    // order mark, which readTextFile turns into UTF-8.
    ASSERT_TRUE(writeFile(file, "\xFF\xFE\x39\x5F"));
    EXPECT_FALSE(writeFile(folder.path() / "a", "a folder is in the way"));

    EXPECT_EQ(readTextFile(file), "弹");
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_THAT(listFiles(folder.path(), Depth::Recursive), testing::ElementsAre(file));
}

TEST(Files, AWriteIsSyncedBeforeItsRenameAndItsFolderAfterAndAFailedSyncIsAFailure) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.json";
    const Path source = folder.path() / "source";
    using Write = std::function<Saved()>;
    const std::pair<const char*, Write> writes[] = {
        {"write", [&] { return writeFile(file, "new"); }},
        {"copy", [&] { return copyFile(source, file); }},
        {"move", [&] { return moveFile(source, file); }},
    };
    struct Case {
        Syncs::Kind failing;
        int error;
        // Whether the write is reported as a success, not whether the fault is reported.
        bool reported;
        const char* holds;
    };
    const Case cases[] = {
        {Syncs::None, 0, true, "new"},
        {Syncs::File, EIO, false, "old"},
        {Syncs::Folder, EIO, false, "new"},   // Renamed by then, but not known to be kept.
        {Syncs::Folder, EINVAL, true, "new"}, // A file system that cannot sync folders.
    };
    for (const auto& [name, write] : writes) {
        for (const Case& fault : cases) {
            // Clears the fault of the round before, which would otherwise fail the preparation.
            syncs = {};
            ASSERT_TRUE(writeFile(file, "old"));
            ASSERT_TRUE(appendToFile(source, "new"));
            // Set after the preparation, so that made holds just the syncs of the write under
            // test.
            syncs = {.failing = fault.failing, .error = fault.error};
            const Saved saved = write();
            EXPECT_EQ(bool(saved), fault.reported) << name << " with fault " << fault.failing;
            EXPECT_EQ(saved.error(), fault.reported ? 0 : fault.error);
            EXPECT_EQ(readFile(file), fault.holds) << name << " with fault " << fault.failing;
            if (fault.failing == Syncs::None) {
                EXPECT_THAT(syncs.made, testing::ElementsAre(Syncs::File, Syncs::Folder)) << name;
            }
            // The source is appended to, so one left from a copy would read "newnew" in the next
            // round.
            removePath(source);
            EXPECT_THAT(listFiles(folder.path()), testing::ElementsAre(file)) << name << " left a temporary";
        }
    }

    syncs = {};
    EXPECT_TRUE(writeFile(file, "later", FileAccess::Default, Sync::Later));
    EXPECT_EQ(readFile(file), "later");
    EXPECT_THAT(syncs.made, testing::IsEmpty());
}

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldContentAndSaysWhy) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "take.mp3";
    ASSERT_TRUE(writeFile(file, "old"));

    // The system refuses to let a file grow past the limit, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Only the soft limit is lowered, because a process without privileges cannot raise a lowered
    // hard limit again.
    limit.rlim_cur = 100'000;
    setrlimit(RLIMIT_FSIZE, &limit);
    const Saved written = writeFile(file, std::string(200'000, 'x'));
    const Saved copied = copyFile(folder.path() / "missing", file);
    // Restored before the checks, so that a failing one cannot leave the limit in place for later
    // tests.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), EFBIG);
    // A file over its size limit is not a full disk. ENOSPC and a used-up quota are.
    EXPECT_FALSE(written.lackedRoom());
    EXPECT_EQ(copied.error(), ENOENT);
    EXPECT_TRUE(Saved(ENOSPC).lackedRoom() && Saved(EDQUOT).lackedRoom());
    EXPECT_EQ(readFile(file), "old");
    EXPECT_THAT(listFiles(folder.path()), testing::ElementsAre(file));
}

TEST(Files, AFileThatKeepsFailingIsWarnedOfOnceUntilAWriteToItSucceeds) {
    const TemporaryFolder folder;
    // A file in the place of its folder: no write can go through, whoever makes it.
    ASSERT_TRUE(writeFile(folder.path() / "store", "in the way"));
    const Path file = folder.path() / "store/values.txt";
    std::vector<std::string> warnings;
    const LogSubscription subscription([&](const LogLine& line) {
        if (line.level == LogLevel::Warning)
            warnings.push_back(line.text);
    });
    // True if both ways of writing fail. The two share the target, so together they give one
    // warning.
    const auto saveTwice = [&] { return !writeFile(file, "values") && !copyFile(folder.path() / "missing", file); };

    EXPECT_TRUE(saveTwice());
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Cannot write " + file.string()));
    removePath(folder.path() / "store");
    // The success makes the file's next failure worth a warning again.
    EXPECT_TRUE(writeFile(file, "values"));
    removePath(folder.path() / "store");
    ASSERT_TRUE(writeFile(folder.path() / "store", "in the way"));
    EXPECT_TRUE(saveTwice());
    EXPECT_EQ(warnings.size(), 2);
}

TEST(Files, WritesThatAKillCutShortAreClearedOnceTheyAreOld) {
    const TemporaryFolder folder;
    const Path old = folder.path() / "scores/.0123456789abcdef.part";
    const Path fresh = folder.path() / ".fedcba9876543210.part";
    const Path film = folder.path() / "VideoRecord/take.mp4.part";
    for (const Path& file : {old, fresh, film})
        ASSERT_TRUE(writeFile(file, "cut short"));
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The age is set after writing, since a write would renew it.
    std::filesystem::last_write_time(old, anHourAgo);
    std::filesystem::last_write_time(film, anHourAgo);

    // One goes: old has both the hidden name and the age. The fresh one may still be in progress,
    // and the film's name is not of that form, however old it is.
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

    // Counts the 3 bytes of own, not the 5 behind the link.
    EXPECT_EQ(folderSize(inside.path()), 3u);
    // With the trailing slash the path could resolve to the linked folder, so this checks that the
    // link goes and its target stays.
    EXPECT_TRUE(removePath(inside.path() / "link/"));
    EXPECT_TRUE(fileExists(outside.path() / "precious"));
}

TEST(Files, OutsideTextBecomesAPlainName) {
    EXPECT_EQ(plainFileName("小星星 1.bgt"), "小星星 1.bgt");
    // Separators of both kinds become underscores. Dots stay unless they are the whole name, as in
    // the next case.
    EXPECT_EQ(plainFileName("../../etc\\passwd"), ".._.._etc_passwd");
    EXPECT_EQ(plainFileName(".."), "__");
    const std::string shortened = plainFileName(std::string(300, 'a') + ".mp3");
    EXPECT_LT(shortened.size(), 200u);
    // The cut is made before the extension, so the file keeps its type.
    EXPECT_TRUE(shortened.ends_with(".mp3"));
    for (const std::string_view name : {"小星星 1.bgt", "a..b"})
        EXPECT_TRUE(isPlainFileName(name)) << name;
    for (const std::string_view name : {"", ".", "..", "a/b", "a\\b", "tab\tname"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST(Digest, MatchesKnownValues) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(toBase64("ab"), "YWI=");
}

TEST(Config, HostsFallBackToTheApiHostAndADamagedFileToTheDefaults) {
    const TemporaryFolder folder;
    setDataFolder(folder.path());
    writeFile(folder.path() / "config.json", R"({"hosts": {"api": "https://example.org/", "log": ""}})");
    // An empty host counts as absent, and the trailing slash of the API host is dropped.
    EXPECT_EQ(Config::load().host("log"), "https://example.org");

    writeFile(folder.path() / "config.json", "{");
    EXPECT_TRUE(Config::load().hosts.empty());
    // The data folder is set for the whole process, and this one is deleted at the end of the
    // test.
    setDataFolder({});
}

} // namespace base
