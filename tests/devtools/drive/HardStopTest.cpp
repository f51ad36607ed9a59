// The app is killed at seeded moments, and its disk fills, during a first launch, a save, a download and an upload; and
// during a hot update, the save of a lesson's study log, a profile edit, a save of the toolkit's text settings and of a
// recording. The next launch must work and hold everything that the app had acknowledged to its user.
#include "base/Digest.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "tests/support/disk/SmallDisk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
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

// The savers that came later: a hot update, the trainer's study log written as the lesson is left, a profile edit, the
// toolkit's text settings written at a focus loss, and the toolkit recorder's WAV file.
constexpr std::string_view saverWork = R"(login
write-file acked/login 1
hot-update
write-file acked/update 1
trainer huanlesong-guitar
wait 3
trainer-frame 2
wait 2
back
wait 1
write-file acked/lesson 1
tap BottomPanel/3
tap User/Clover
tap NamePanel/Button
key ctrl+a
type "ab cd"
tap OKButton
see "修改成功"
write-file acked/profile 1
prefs set coins 12
focus off
write-file acked/prefs 1
scene ToolkitViews
touch "录音"
tone 440 1
lift
tap "保存"
see "已保存为 GGD.wav"
write-file acked/recording 1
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

    /// The remote side of a hot update, in the local server's folder: a few files large enough that the update takes a
    /// while, listed as the list builder lists them, and a version.
    static std::map<std::string, std::string> publish(const Path& data) {
        const Path folder = data / "server/bundles/v1";
        std::mt19937 random(47);
        std::map<std::string, std::string> files;
        for (int i = 0; i < 24; ++i) {
            std::string content(96 << 10, '\0');
            for (char& c : content)
                c = static_cast<char>(random());
            files[fmt::format("{}/part{:02}.bundle", i % 2 ? "prefabs" : "textures", i)] = std::move(content);
        }
        constexpr std::string_view mark = "\u2588";
        std::map<std::string, std::string> listed;
        for (const auto& [path, content] : files) {
            const size_t slash = path.find('/');
            listed[path.substr(0, slash)] +=
                fmt::format("\t{}{}{}{}{}\r\n", md5(content), mark, content.size(), mark, path.substr(slash + 1));
            writeFile(folder / path, content);
        }
        std::string list = "\xEF\xBB\xBF";
        for (const auto& [subfolder, lines] : listed)
            list += fmt::format("{}{}\r\n{}", mark, subfolder, lines);
        writeFile(folder / "ab-md5List.xen", list);
        writeFile(folder / "ab-version.xen", "7");
        return files;
    }

    /// What is wrong with the update's local folder: with the new version written, each file must be there; any file
    /// under a listed name must be whole.
    static std::string updateFaults(const Path& data, const std::map<std::string, std::string>& published) {
        const Path local = data / "AssetBundles";
        const bool claimed = trim(readFile(local / "ab-version.xen").value_or("")) == "7";
        std::string faults;
        for (const auto& [path, content] : published) {
            const std::optional<std::string> kept = readFile(local / path);
            if (kept ? *kept != content : claimed)
                faults += fmt::format("{} is {}\n", path, kept ? "not the one published" : "missing");
        }
        return faults;
    }

    /// A recording under its name must be a whole WAV file.
    static std::string recordingFaults(const Path& data) {
        const std::optional<std::string> wav = readFile(data / "GGD.wav");
        if (!wav)
            return "";
        const auto littleEndian = [&](size_t at) {
            uint32_t value = 0;
            for (size_t i = 4; i-- > 0;)
                value = value << 8 | static_cast<uint8_t>((*wav)[at + i]);
            return value;
        };
        if (wav->size() < 44 || !wav->starts_with("RIFF") || littleEndian(4) + 8 != wav->size() ||
            littleEndian(40) + 44 != wav->size())
            return fmt::format("GGD.wav is torn: {} bytes\n", wav->size());
        return "";
    }

    /// What the next launch must show after the savers' work, from the marks that the last one left.
    static std::string saverChecksFor(const Path& data) {
        const auto acked = [&](std::string_view what) { return fileExists(data / "acked" / what); };
        std::string script = acked("login") ? "see Canvas/MainPanel\nstored KEY_IS_LOGGEDIN 1\n" : "login\n";
        if (acked("lesson"))
            script += "stored FrameStudy_LOG_huanlesong-guitar_6\n";
        if (acked("profile"))
            script += "stored KEY_NICKNAME abcd\n";
        if (acked("prefs"))
            script += "prefs get coins 12\n";
        if (acked("recording"))
            script += "has-file GGD.wav\n";
        return script + "hot-update\ntrainer huanlesong-guitar\nwait 1\nback\nno-file .damaged\n";
    }

    /// The number of seeded rounds: a few by default, more when `STRUMBOOK_HARD_STOP_ROUNDS` asks for them.
    static int rounds(int fallback) {
        const char* asked = std::getenv("STRUMBOOK_HARD_STOP_ROUNDS");
        return asked ? std::max(1, std::atoi(asked)) : fallback;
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
    const int perStretch = rounds(2);
    for (size_t stretch = 0; stretch < ends.size(); ++stretch) {
        const double from = stretch == 0 ? 0 : ends[stretch - 1];
        for (int round = 0; round < perStretch; ++round) {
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
    const int count = rounds(6);
    std::mt19937 random(15);
    for (int round = 0; round < count; ++round) {
        const auto room =
            static_cast<uint64_t>(needed * (round + std::uniform_real_distribution(0.0, 1.0)(random)) / count);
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
shot $DATA/portrait.png
album $DATA/portrait.png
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
page EditPanel
tap IconPanel/Icon
tap "portrait"
tap "使用照片"
see "存储空间不足，无法保存裁剪后的图片"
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

TEST_F(HardStop, AKillDuringTheLaterSaversLosesNothingAcknowledged) {
    const TemporaryFolder reference;
    const auto published = publish(reference.path());
    const auto started = std::filesystem::file_time_type::clock::now();
    const Life whole = drive(reference.path(), saverWork);
    ASSERT_TRUE(whole.passed()) << whole.errors;
    ASSERT_EQ(updateFaults(reference.path(), published) + recordingFaults(reference.path()), "");

    std::vector<double> ends;
    for (const char* mark : {"login", "update", "lesson", "profile", "prefs", "recording"})
        ends.push_back(duration<double>(last_write_time(reference.path() / "acked" / mark) - started).count());

    // The login is the first test's; the kills fall in the stretches after it.
    std::mt19937 random(47);
    const int perStretch = rounds(1);
    for (size_t stretch = 1; stretch < ends.size(); ++stretch)
        for (int round = 0; round < perStretch; ++round) {
            const double moment = std::uniform_real_distribution(ends[stretch - 1], ends[stretch])(random);
            const TemporaryFolder data;
            publish(data.path());
            drive(data.path(), saverWork, moment);
            EXPECT_EQ(updateFaults(data.path(), published) + recordingFaults(data.path()), "")
                << "killed at " << moment << " s";

            const std::string checks = saverChecksFor(data.path());
            const Life next = drive(data.path(), checks);
            EXPECT_TRUE(next.passed()) << "killed at " << moment << " s; then\n" << checks << next.errors;
            EXPECT_EQ(updateFaults(data.path(), published), "") << "after the next launch's update";
        }
}

TEST_F(HardStop, AFullDiskDuringAHotUpdateLosesNothingAndTheNextLaunchFinishesIt) {
    // What the disk holds, in the pages of the small disk's file system, after the login and after the update.
    const auto used = [](const Path& folder) {
        uint64_t pages = 0;
        for (const Path& file : listFiles(folder, Depth::Recursive))
            pages += (fileSize(file) + 4095) / 4096;
        return pages * 4096;
    };
    std::vector<uint64_t> ends;
    std::map<std::string, std::string> published;
    for (const char* mark : {"login", "update"}) {
        const std::string marked = fmt::format("write-file acked/{} 1\n", mark);
        const TemporaryFolder reference;
        published = publish(reference.path());
        ASSERT_TRUE(drive(reference.path(), saverWork.substr(0, saverWork.find(marked) + marked.size())).passed());
        ends.push_back(used(reference.path()));
    }
    const uint64_t disk = ends.back() * 2;

    // The disk fills at a seeded place in what the update writes.
    constexpr std::string_view work = "login\nhot-update\n";
    std::mt19937 random(47);
    for (int round = 0, count = rounds(3); round < count; ++round) {
        const auto room = static_cast<uint64_t>(
            ends[0] + (ends[1] - ends[0]) * (round + std::uniform_real_distribution(0.0, 1.0)(random)) / count);
        const TemporaryFolder data;
        const auto failures = tests::onSmallDisk(data.path(), disk, [&] {
            std::string failed;
            writeFile(data.path() / "ballast", std::string(disk - room, '\0'));
            publish(data.path());
            const Life full = drive(data.path(), work);
            if (full.diedOfItself() || contains(full.errors, "exception"))
                failed += "the run on a full disk broke down:\n" + full.errors;
            failed += updateFaults(data.path(), published);

            const Life stillFull = drive(data.path(), "see Canvas/MainPanel\n");
            if (!stillFull.passed())
                failed += "a launch on the full disk failed:\n" + stillFull.errors;
            removePath(data.path() / "ballast");
            if (const Life next = drive(data.path(), "see Canvas/MainPanel\nhot-update\n"); !next.passed())
                failed += "once there was room again:\n" + next.errors;
            return failed + updateFaults(data.path(), published);
        });
        if (!failures)
            GTEST_SKIP() << "this system lets no test mount a file system of its own";
        EXPECT_EQ(*failures, "") << "with " << room - ends[0] << " of " << ends[1] - ends[0] << " bytes free";
    }
}

TEST_F(HardStop, AFullDiskKeepsTheLastLessonSettingsAndRecordingAndSaysSoWhereTheUserAskedForTheSave) {
    // Each is saved once with room, then changed and saved again on the full disk; the launch after, still on the full
    // disk, finds the first save whole.
    constexpr std::string_view first = R"(login
trainer huanlesong-guitar
wait 3
trainer-frame 2
wait 1
back
wait 1
stored FrameStudy_LOG_huanlesong-guitar_6
prefs set coins 12
focus off
scene ToolkitViews
touch "录音"
tone 440 1
lift
tap "保存"
see "已保存为 GGD.wav"
)";
    constexpr std::string_view second = R"(scene ToolkitViews
touch "录音"
tone 440 2
lift
disk full
tap "保存"
see "存储空间不足，保存失败"
not-see "已保存为 GGD.wav"
prefs set coins 13
focus off
trainer huanlesong-guitar
wait 3
trainer-frame 3
wait 1
back
see "存储空间不足，保存失败"
restart
stored FrameStudy_LOG_huanlesong-guitar_6
prefs get coins 12
no-file .damaged
disk free
)";
    const TemporaryFolder data;
    const auto failures = tests::onSmallDisk(data.path(), 64 << 20, [&] {
        if (const Life life = drive(data.path(), first); !life.passed())
            return "with room:\n" + life.errors;
        const std::optional<std::string> recording = readFile(data.path() / "GGD.wav");
        const Life life = drive(data.path(), second);
        std::string failed = life.passed() ? "" : life.errors;
        if (readFile(data.path() / "GGD.wav") != recording)
            failed += "GGD.wav is no longer the first recording\n";
        return failed;
    });
    if (!failures)
        GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(*failures, "");
}

} // namespace
} // namespace drive
