/*
 * Checks that what the engine keeps on disk outlives closing, a kill, a full disk and a damaged
 * file. The fixture points the engine's data folder at a temporary folder, so settings(), Device
 * and Credentials work on files that a test can read, block or replace. A second Settings opened
 * on the same path shows what reached the disk, not what the first object holds in memory. The
 * tests of a full disk run their body through tests::onSmallDisk and return their failures as
 * text, where an empty text means success.
 */
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/device/Device.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Settings.h"
#include "tests/support/disk/SmallDisk.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace engine {

class Storage : public testing::Test {
protected:
    Storage() { setDataFolder(folder.path()); }

    // Must stay declared before `file`, whose initialiser reads it; both are ready when the
    // constructor's body runs.
    TemporaryFolder folder;
    Path file = folder.path() / "settings.json";
};

TEST_F(Storage, SettingsKeepTheirValuesAndTypesWithoutASave) {
    settings().setInt("count", 3);
    settings().setFloat("delay", 2);
    // The name holds an integer first, so the string set next has to replace the type as well as
    // the value.
    settings().setInt("name", 1);
    settings().setString("name", "小\n\"星\"");
    settings().setInt("gone", 1);
    settings().remove("gone");
    // No save is called here: closing alone must write the changes, and the next settings() has to
    // read them back.
    closeSettings();

    EXPECT_EQ(settings().getInt("count"), 3);
    EXPECT_EQ(settings().getFloat("delay"), 2);
    // "delay" was stored as a float, so asking for an integer gives the default, -1, and not 2.
    EXPECT_EQ(settings().getInt("delay", -1), -1);
    EXPECT_EQ(settings().getString("name"), "小\n\"星\"");
    EXPECT_FALSE(settings().has("gone"));

    settings().clear();
    closeSettings();
    EXPECT_FALSE(Settings(file).has("count"));
}

TEST_F(Storage, SettingsSurviveAKillAtAnyMoment) {
    // The two texts differ in both letter and length, so a file that is cut short or mixes them
    // equals neither.
    const std::array<std::string, 2> contents{std::string(200'000, 'a'), std::string(100'000, 'b')};
    // Puts a whole text in the file before the first fork, so a writer killed before it has saved
    // anything still leaves a valid one.
    Settings(file).setString("text", contents[0]);

    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Settings store(file);
            // The child never leaves this loop, so it cannot return into the test runner; the kill
            // ends it. `turn` alternates between 0 and 1.
            for (int turn = 0;; turn ^= 1) {
                store.setString("text", contents[turn]);
                store.save();
            }
        }
        // The wait grows from 2000 to 12730 microseconds over the 30 rounds, so the kills land at
        // different points of the write.
        usleep(2000 + 370 * round);
        kill(writer, SIGKILL);
        // Waits until the writer is gone, so that nothing still changes the file while it is read
        // below.
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(std::ranges::count(contents, Settings(file).getString("text")), 1);
    }
}

TEST_F(Storage, AChangeThatCouldNotBeWrittenIsWrittenOnceThereIsRoom) {
    // A file where the folder should be makes every write fail, as a full disk does.
    const Path blocked = folder.path() / "blocked";
    writeFile(blocked, "");
    Settings store(blocked / "settings.json");
    store.setInt("kept", 1);
    EXPECT_FALSE(store.save());

    // With the blocking file gone, its path is free to become the folder that the settings need.
    removePath(blocked);
    for (int frame = 0; frame < 600; ++frame)
        store.saveChanges();
    // `store` is still alive here, so the value reached the file through saveChanges and not
    // through closing.
    EXPECT_EQ(Settings(blocked / "settings.json").getInt("kept"), 1);
}

TEST_F(Storage, AFullDiskIsToldOnceUntilASaveSucceedsAndLosesNothingSaved) {
    const auto failures = tests::onSmallDisk(folder.path(), 1 << 20, [&] {
        std::string failed;
        int told = 0;
        Settings::onNoRoom([&] { ++told; });
        Settings store(file);
        // Gathers failures as lines of text, since the result of the body is what the test
        // compares outside.
        const auto expect = [&](bool holds, std::string_view what) { failed += holds ? "" : std::string(what) + "\n"; };

        store.setInt("kept", 1);
        expect(bool(store.save()), "the first save failed");
        tests::fill(folder.path() / "ballast");
        store.setString("text", std::string(20'000, 'a'));
        const Saved saved = store.save();
        expect(saved.lackedRoom(), "a save on a full disk did not fail for want of room");
        // Neither these repeated attempts nor the explicit save after them may raise `told` above
        // 1.
        for (int frame = 0; frame < 1000; ++frame)
            store.saveChanges();
        store.setInt("kept", 2);
        store.save();
        expect(told == 1, "a full disk was not told once");
        // Memory already holds 2, but the file must still give the 1 of the last save that
        // succeeded.
        expect(Settings(file).getInt("kept") == 1, "what was saved before the disk filled was lost");

        removePath(folder.path() / "ballast");
        for (int frame = 0; frame < 300; ++frame)
            store.saveChanges();
        expect(Settings(file).getInt("kept") == 2, "the change was not saved once there was room");
        // A save has succeeded since the first report, so filling the disk again has to be
        // reported again.
        tests::fill(folder.path() / "ballast");
        store.setString("text", std::string(20'000, 'b'));
        store.save();
        expect(told == 2, "a disk that filled again was not told again");
        // The callback refers to the local `told`, so it is taken away before that variable goes.
        Settings::onNoRoom({});
        return failed;
    });
    // No result means that the small disk could not be set up, which is a reason to skip and not a
    // failure.
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(*failures, "");
}

TEST_F(Storage, ADamagedFileIsSetAsideWithALogLine) {
    // JSON that breaks off inside a key, as a half-written file would.
    writeFile(file, R"({"integers": {"a)");
    std::string logged;
    const LogSubscription subscription([&](const LogLine& line) { logged += line.text; });

    Settings(file).setInt("fresh", 1);

    EXPECT_THAT(logged, testing::HasSubstr("damaged"));
    EXPECT_EQ(readFile(file.string() + ".damaged"), R"({"integers": {"a)");
    EXPECT_EQ(Settings(file).getInt("fresh"), 1);
}

TEST_F(Storage, TheDeviceKeepsOneIdentifierForTheRunWhereTheFolderCannotKeepIt) {
    const std::string kept = Device::uniqueIdentifier();
    EXPECT_EQ(readFile(folder.path() / "device-id"), kept);
    EXPECT_EQ(Device::uniqueIdentifier(), kept);

    // A name taken by a folder can be neither read nor written as a file.
    TemporaryFolder other;
    createFolder(other.path() / "device-id");
    // Changing the folder must also drop the identifier held for the old one, or `unkept` would
    // equal `kept`.
    setDataFolder(other.path());
    int warnings = 0;
    const LogSubscription subscription([&](const LogLine& line) { warnings += line.level == LogLevel::Warning; });
    const std::string unkept = Device::uniqueIdentifier();
    EXPECT_NE(unkept, kept);
    EXPECT_EQ(Device::uniqueIdentifier(), unkept);
    // The identifier was asked for twice in this folder, but the warning comes once.
    EXPECT_EQ(warnings, 1);
}

TEST_F(Storage, CredentialsAreReadableByTheirOwnerOnly) {
    using std::filesystem::perms;
    ASSERT_TRUE(Credentials::set("token", "secret"));
    EXPECT_EQ(Credentials::get("token"), "secret");
    // Takes the first file in the folder, so the credentials have to be the first thing a test
    // stores there.
    const Path stored = listFiles(folder.path()).at(0);
    EXPECT_EQ(status(stored).permissions(), perms::owner_read | perms::owner_write);

    ASSERT_TRUE(Credentials::set("other", "secret"));
    ASSERT_TRUE(Credentials::remove("token"));
    EXPECT_EQ(Credentials::get("token"), std::nullopt);
    EXPECT_EQ(readFile(stored), R"({"other":"secret"})");
}

TEST_F(Storage, TheLastCredentialCanBeRemovedOnAFullDisk) {
    const auto failures = tests::onSmallDisk(folder.path(), 1 << 20, [&] {
        Credentials::set("token", "secret");
        tests::fill(folder.path() / "ballast");
        // Removing a credential must work with no room left for new data, and a later get must
        // agree with the reported success.
        const bool removed = bool(Credentials::remove("token"));
        return removed && !Credentials::get("token") ? "" : "the token is still stored";
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(*failures, "");
}

} // namespace engine
