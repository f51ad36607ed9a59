// The app is killed at seeded moments, and its disk fills, during a first launch, a save, a download and an upload.
// The next launch must work and hold everything that the app had acknowledged to its user.
#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "tests/support/disk/SmallDisk.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace drive {
namespace {

using namespace base;
using namespace std::chrono;

// Each acknowledgement the user sees is followed by a mark in the data folder, written as the app writes its files.
constexpr std::string_view work = R"(login
write-file acked/login 1
page SingleDetailPanel "xiaoxingxing-guitar"
tap Panel/Collect
see "收藏成功"
write-file acked/save 1
back
score xiaoxingxing-guitar 6
write-file acked/download 1
play-along
tap gamePlayButton
finish-run
see videoPreviewPanel
tap "发布作品"
see "作品发布成功~"
write-file acked/upload 1
)";

struct Life {
    int status;
    std::string errors;
    double seconds;

    bool passed() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    bool diedOfItself() const { return WIFSIGNALED(status) || contains(errors, "died of signal"); }
};

class HardStop : public testing::Test {
protected:
    /// Runs drive on `data`, in a process group of its own so that a kill takes the app's process too.
    Life drive(const Path& data, std::string_view script, std::optional<double> killAfter = {}) {
        writeFile(scripts.path() / "script", script);
        const Path errors = scripts.path() / "errors";
        const auto start = steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            freopen(errors.c_str(), "w", stderr);
            freopen("/dev/null", "w", stdout);
            execl(program.c_str(), "drive", "--data", data.c_str(), (scripts.path() / "script").c_str(), nullptr);
            _exit(127);
        }
        setpgid(child, child);
        if (killAfter) {
            std::this_thread::sleep_for(duration<double>(*killAfter));
            kill(-child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (killAfter)
            kill(-child, SIGKILL);
        return {status, readFile(errors).value_or(""), duration<double>(steady_clock::now() - start).count()};
    }

    /// What the next launch must show, from the marks that the last one left.
    static std::string checksFor(const Path& data) {
        const auto acked = [&](std::string_view what) { return fileExists(data / "acked" / what); };
        std::string script;
        if (acked("login"))
            script += "stored KEY_IS_LOGGEDIN 1\n";
        else
            script += "login\n";
        script += "page SingleDetailPanel \"xiaoxingxing-guitar\"\nsee \"小星星\"\n";
        if (acked("save"))
            script += "see Collect/Count/Image/Mark\n";
        if (acked("upload"))
            script += "see SelfItem/Panel/Work\n";
        return script + "back\nscore xiaoxingxing-guitar 6\nno-file .damaged\n";
    }

    /// The score as the app downloads it; a file under its name must never hold less.
    std::string downloadedScore(const Path& data) {
        for (const Path& file : listFiles(data / "bgt"))
            if (file.filename().string().starts_with("xiaoxingxing-guitar."))
                return readFile(file).value_or("unreadable");
        return "";
    }

    TemporaryFolder scripts;
    const Path program = executablePath().parent_path() / "../bin/drive";
};

TEST_F(HardStop, AKillAtAnyMomentLosesNothingAcknowledged) {
    const TemporaryFolder reference;
    const auto started = std::filesystem::file_time_type::clock::now();
    const Life whole = drive(reference.path(), work);
    ASSERT_TRUE(whole.passed()) << whole.errors;
    const std::string score = downloadedScore(reference.path());
    ASSERT_FALSE(score.empty());

    // The stretches of the run that lead up to each mark, and the last, after the upload.
    std::vector<double> ends;
    for (const char* mark : {"login", "save", "download", "upload"})
        ends.push_back(duration<double>(last_write_time(reference.path() / "acked" / mark) - started).count());
    ends.push_back(whole.seconds);

    std::mt19937 random(15);
    for (size_t stretch = 0; stretch < ends.size(); ++stretch) {
        const double from = stretch == 0 ? 0 : ends[stretch - 1];
        for (int round = 0; round < 2; ++round) {
            const double moment = std::uniform_real_distribution(from, ends[stretch])(random);
            const TemporaryFolder data;
            drive(data.path(), work, moment);
            EXPECT_THAT(downloadedScore(data.path()), testing::AnyOf("", score)) << "killed at " << moment;

            const std::string checks = checksFor(data.path());
            const Life next = drive(data.path(), checks);
            EXPECT_TRUE(next.passed()) << "killed at " << moment << " s; then\n" << checks << next.errors;
        }
    }
}

TEST_F(HardStop, AFullDiskLosesNothingAcknowledgedAndTheNextLaunchWorks) {
    const TemporaryFolder reference;
    ASSERT_TRUE(drive(reference.path(), work).passed());
    const uint64_t needed = folderSize(reference.path());
    const std::string score = downloadedScore(reference.path());

    // The disk fills at a seeded place in each stretch of what the run writes.
    constexpr int rounds = 6;
    std::mt19937 random(15);
    for (int round = 0; round < rounds; ++round) {
        const auto room =
            static_cast<uint64_t>(needed * (round + std::uniform_real_distribution(0.0, 1.0)(random)) / rounds);
        const TemporaryFolder data;
        const auto failures = tests::onSmallDisk(data.path(), needed * 2, [&] {
            std::string failed;
            writeFile(data.path() / "ballast", std::string(needed * 2 - room, '\0'));
            const Life full = drive(data.path(), work);
            if (full.diedOfItself() || contains(full.errors, "exception"))
                failed += "the run on a full disk broke down:\n" + full.errors;
            if (const std::string kept = downloadedScore(data.path()); !kept.empty() && kept != score)
                failed += "a part of the score was kept under its name\n";

            const Life stillFull = drive(data.path(), "see Canvas/MainPanel\n");
            if (!stillFull.passed())
                failed += "a launch on the full disk failed:\n" + stillFull.errors;
            removePath(data.path() / "ballast");
            const std::string checks = checksFor(data.path());
            if (const Life next = drive(data.path(), checks); !next.passed())
                failed += "once there was room again:\n" + checks + next.errors;
            return failed;
        });
        if (!failures)
            GTEST_SKIP() << "this system lets no test mount a file system of its own";
        EXPECT_EQ(*failures, "") << "with " << room << " of " << needed << " bytes free";
    }
}

TEST_F(HardStop, AFullDiskIsToldOnceForTheSettingsAndAtEverySaveThatTheUserAsksFor) {
    // The score screen and a score's page are open before the disk fills, as the local server needs room to start.
    constexpr std::string_view script = R"(login
camera $GENERATED/media/sample-huanlesong-guitar.mp4
page SingleDetailPanel "molihua-guitar"
see "茉莉花"
score xiaoxingxing-guitar 6
disk full
store untold 1
see "存储空间不足，保存失败"
wait 2
store untold 2
unseen "存储空间不足，保存失败" 11
play-along
tap gamePlayButton
finish-run
see "存储空间不足，保存失败"
back
wait 1
back
tap videoButton
see videoRecordDispalyNode
tap gamePlayButton
finish-run
see videoPreviewPanel
see "存储空间不足，保存失败"
back
wait 1
back
wait 1
back
see "六线谱"
tap "六线谱"
see "存储空间不足，保存失败"
disk free
wait 6
restart
stored KEY_IS_LOGGEDIN 1
stored untold 2
has-file bgt/xiaoxingxing-guitar
)";
    const TemporaryFolder data;
    const auto failures = tests::onSmallDisk(data.path(), 64 << 20, [&] {
        const Life life = drive(data.path(), script);
        return life.passed() ? "" : life.errors;
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(*failures, "");
}

} // namespace
} // namespace drive
