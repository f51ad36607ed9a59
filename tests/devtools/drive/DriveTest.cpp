#include "base/Text.h"
#include "tests/support/Command.h"
#include "tests/support/disk/SmallDisk.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace drive {

using namespace base;

// Journeys prove something only if the driver fails when it should.
TEST(Drive, FailsNamingTheLine) {
    const support::ExpectedExit cases[] = {
        {"see Canvas\nsee \"没有这句话\" 0.1", 1, "script:2: see"},
        {"first-run\npage DialogPanel \"提示\" \"内容\" \"好\" null\npage ToastPanel 1\ntap \"大家都在定制\"", 1,
         "is covered by"},
        {"# A comment.\n\njump", 1, "script:3: jump\n    unknown command"},
        {"store kept 1\nrestart\nstored kept 1\nstored kept 2", 1, "script:4:"},
        {"mic $RECORDINGS/a.wav", 77, "$RECORDINGS"},
        // The first launch asks to accept the terms, which Back cannot leave.
        {"monkey 1 0", 1, "does not leave HomeScene > InstrumentPanel > MobileAgreementPanel"},
    };
    unsetenv("STRUMBOOK_RECORDINGS");
    const TemporaryFolder folder;
    support::expectExits(folder.path(), "script", fmt::format("'{}' script", support::builtProgram("drive").string()),
                         cases);
}

// With no server, nothing that the app shows works, so its user is told why.
TEST(Drive, OnADataFolderThatCannotBeWrittenTheAppSaysThatItsServerCannotStart) {
    const TemporaryFolder scripts, data;
    writeFile(scripts.path() / "script", "see \"本地服务无法启动，请检查存储空间与权限\" 10\n");
    const std::string command =
        fmt::format("'{}' --data '{}' '{}' 2>'{}'", support::builtProgram("drive").string(), data.path().string(),
                    (scripts.path() / "script").string(), (scripts.path() / "errors").string());
    const auto failures = tests::onReadOnlyFolder(data.path(), [&] {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::string() : "drive failed\n";
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a folder read-only";
    EXPECT_EQ(*failures, "") << readFile(scripts.path() / "errors").value_or("");
}

// Test runs and tools stop drive in the middle of a script; its temporary folders must not pile up.
class DriveStopped : public testing::Test {
protected:
    DriveStopped() { writeFile(scripts.path() / "script", "login\nwait 600\n"); }

    /// Starts drive in a process group of its own, with a temporary folder of the test's.
    pid_t start(std::optional<Path> data) {
        const std::string program = support::builtProgram("drive").string();
        const std::string script = (scripts.path() / "script").string();
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            setenv("TMPDIR", temporary.path().c_str(), 1);
            std::ignore = freopen("/dev/null", "w", stdout);
            std::ignore = freopen("/dev/null", "w", stderr);
            if (data)
                execl(program.c_str(), "drive", "--data", data->c_str(), script.c_str(), nullptr);
            else
                execl(program.c_str(), "drive", script.c_str(), nullptr);
            _exit(127);
        }
        setpgid(child, child);
        return child;
    }

    /// Waits until the app has written something below `folder`, which drive made or was given.
    static bool waitForTheApp(const std::function<Path()>& folder) {
        for (int tries = 0; tries < 1200; ++tries) {
            if (const Path found = folder(); !found.empty() && !listFiles(found, Depth::Recursive).empty())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    std::vector<Path> foldersOfOurs() const {
        std::vector<Path> ours;
        for (const Path& folder : listFolders(temporary.path()))
            if (folder.filename().string().starts_with("strumbook-"))
                ours.push_back(folder);
        return ours;
    }

    TemporaryFolder scripts, temporary, data;
};

TEST_F(DriveStopped, KilledOnAGivenDataFolderItLeavesNoFolderOfItsOwn) {
    const pid_t drive = start(data.path());
    ASSERT_TRUE(waitForTheApp([&] { return data.path(); }));
    kill(-drive, SIGKILL);
    waitpid(drive, nullptr, 0);
    EXPECT_THAT(foldersOfOurs(), testing::IsEmpty());
}

TEST_F(DriveStopped, AskedToStopItRemovesItsFreshFolderAndEndsByTheSameSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const pid_t drive = start({});
        ASSERT_TRUE(waitForTheApp([&] {
            const std::vector<Path> folders = foldersOfOurs();
            return folders.empty() ? Path() : folders.front();
        }));
        // Only drive itself is told, as a tool that started it would tell it.
        kill(drive, signal);
        int status = 0;
        waitpid(drive, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        EXPECT_THAT(foldersOfOurs(), testing::IsEmpty()) << strsignal(signal);
        kill(-drive, SIGKILL);
    }
}

} // namespace drive
