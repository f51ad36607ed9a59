#include "app/assets/update/AssetsUpdatePart.h"
#include "base/Digest.h"
#include "base/Paths.h"
#include "engine/runtime/Application.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <thread>

#include <gmock/gmock.h>

namespace app::AssetsUplate {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A remote folder served by the local server, a packaged folder, and the local folder in the data folder.
class HotUpdateTest : public engine::EngineTest {
protected:
    HotUpdateTest() { base::setContentFolder(packaged.path()); }
    ~HotUpdateTest() override { base::setContentFolder({}); }

    base::Path remote() const { return serverData.path() / "server" / "bundles" / "v1"; }
    base::Path local() const { return AssetsUpdateToolProxy::m_persistencePath(); }
    std::string url() const { return server.address() + "/bundles/v1"; }

    /// Writes the files and lists them, as the developer's list builder does, with a version of their own: the
    /// builder's, a minute's time, would not change within a test.
    void publish(const std::map<std::string, std::string>& files, const base::Path& folder) {
        base::removePath(folder);
        for (const auto& [path, content] : files)
            base::writeFile(folder / path, content);
        ASSERT_TRUE(FileTool::CreatAssetsConfigExe(folder.string(), false));
        base::writeFile(folder / "ab-version.xen", std::to_string(++published));
    }

    struct End {
        bool ok = false;
        std::string text;
    };

    /// Settled, every call has its reply by the next frame; unsettled, the transfers overlap over frames as they would
    /// on a real network. `force` compares the lists whatever the versions say.
    End update(const std::string& from, bool settled = true, bool force = false) {
        std::optional<End> end;
        AssetsUpdateToolProxy proxy;
        proxy.Start(
            from, force, [this](float fraction, const std::string&) { progress.push_back(fraction); },
            [&](bool ok, const std::string& text) {
                end = End{ok, text};
            });
        for (int frame = 0; !end && frame < 3000; ++frame) {
            if (settled) {
                runFrames();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                engine::Application::step(frameSeconds);
            }
            if (proxy._assetsUpdatePart)
                mostAtOnce = std::max(mostAtOnce, proxy._assetsUpdatePart->currentDownLoadList.size());
        }
        return end.value_or(End{false, "no end"});
    }

    std::vector<std::string> fetched() const {
        std::vector<std::string> paths;
        for (const server::HttpRequest& request : server.requests())
            paths.push_back(request.path.substr(std::string("/bundles/v1/").size()));
        return paths;
    }

    void expectLocalEqualsRemote() {
        for (const base::Path& file : base::listFiles(remote(), base::Depth::Recursive)) {
            const std::string rel = file.lexically_relative(remote()).generic_string();
            if (rel != "ab-md5List.xen") {
                EXPECT_EQ(base::md5OfFile(local() / rel), base::md5OfFile(file)) << rel;
            }
        }
    }

    static std::map<std::string, std::string> manyFiles(int count, const std::string& content) {
        std::map<std::string, std::string> files;
        for (int i = 0; i < count; ++i)
            files[fmt::format("group{}/file{}.ab", i % 5, i)] = content + std::to_string(i);
        return files;
    }

    base::TemporaryFolder serverData, packaged;
    server::LocalServer server{{.dataFolder = serverData.path(), .keepRequests = true}};
    std::vector<float> progress;
    size_t mostAtOnce = 0;
    int published = 0;
};

TEST_F(HotUpdateTest, BringsTheLocalFolderToTheServedOneAndThenFindsNothingToDo) {
    publish({{"ui.bundle", "ui"}, {"art/art.bundle", "art"}, {"files1.md5", "x"}}, remote());

    const End first = update(url());
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.text, "下载成功......全部列表.下载完成----失败数量==0");
    expectLocalEqualsRemote();
    EXPECT_EQ(base::readFile(local() / "ab-version.xen"), base::readFile(remote() / "ab-version.xen"));

    server.forgetRequests();
    const End second = update(url());
    EXPECT_TRUE(second.ok);
    EXPECT_THAT(second.text, StartsWith("版本相同不需要下载......版本相同.不用更新...."));
    EXPECT_THAT(fetched(), testing::ElementsAre("ab-version.xen"));
}

TEST_F(HotUpdateTest, DownloadsAtMostTwentyAtOnceAndClearsWhatIsNoLongerListed) {
    auto files = manyFiles(45, "old");
    files["gone/only.ab"] = "dropped";
    publish(files, remote());
    ASSERT_TRUE(update(url()).ok);
    ASSERT_TRUE(base::fileExists(local() / "gone/only.ab"));

    files = manyFiles(45, "new");
    publish(files, remote());
    server.forgetRequests();
    progress.clear();
    mostAtOnce = 0;
    const End end = update(url(), false);

    EXPECT_TRUE(end.ok);
    EXPECT_THAT(end.text, HasSubstr("全部列表.下载完成----失败数量==0"));
    EXPECT_EQ(mostAtOnce, 20u);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(fetched().size(), 2u + 45u);
    EXPECT_FALSE(base::folderExists(local() / "gone"));
    expectLocalEqualsRemote();
}

TEST_F(HotUpdateTest, AFailedOrWrongDownloadLeavesNoVersionAndIsFetchedAgain) {
    publish({{"a.ab", "a"}, {"b.ab", "b"}, {"c.ab", "c"}}, remote());
    base::removePath(remote() / "a.ab");                      // answers 404
    base::writeFile(remote() / "b.ab", "not what is listed"); // a wrong body with status 200

    const End first = update(url());
    EXPECT_FALSE(first.ok);
    EXPECT_THAT(first.text, HasSubstr("失败数量==2"));
    EXPECT_FALSE(base::fileExists(local() / "ab-version.xen"));
    EXPECT_FALSE(base::fileExists(local() / "b.ab"));
    EXPECT_EQ(base::readFile(local() / "c.ab"), "c");

    base::writeFile(remote() / "a.ab", "a");
    base::writeFile(remote() / "b.ab", "b");
    server.forgetRequests();
    EXPECT_TRUE(update(url()).ok);
    EXPECT_THAT(fetched(), testing::UnorderedElementsAre("ab-version.xen", "ab-md5List.xen", "a.ab", "b.ab"));
    expectLocalEqualsRemote();
}

TEST_F(HotUpdateTest, AMissingOrUnsafeListChangesNothing) {
    publish({{"a.ab", "a"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    base::writeFile(remote() / "ab-version.xen", "2");

    base::removePath(remote() / "ab-md5List.xen");
    End end = update(url());
    EXPECT_FALSE(end.ok);
    EXPECT_THAT(end.text, StartsWith("网络错误，或资源不存在......"));
    EXPECT_EQ(base::readFile(local() / "a.ab"), "a");

    base::writeFile(remote() / "ab-md5List.xen", "\u2588\n\t" + base::md5("x") + "\u25881\u2588../x\n");
    end = update(url());
    EXPECT_FALSE(end.ok);
    EXPECT_EQ(base::readFile(local() / "a.ab"), "a");
    EXPECT_FALSE(base::fileExists(local().parent_path() / "x"));
}

TEST_F(HotUpdateTest, AForcedCheckComparesTheListsAtTheSameVersion) {
    publish({{"a.ab", "a"}, {"b.ab", "b"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    base::removePath(local() / "b.ab");

    EXPECT_THAT(update(url()).text, StartsWith("版本相同不需要下载"));
    EXPECT_FALSE(base::fileExists(local() / "b.ab"));
    server.forgetRequests();
    EXPECT_TRUE(update(url(), true, true).ok);
    EXPECT_EQ(base::readFile(local() / "b.ab"), "b");
    EXPECT_THAT(fetched(), testing::UnorderedElementsAre("ab-version.xen", "ab-md5List.xen", "b.ab"));
}

TEST_F(HotUpdateTest, ADownloadDeclinedAtThePromptStopsAfterTheDeletions) {
    publish({{"a.ab", "a"}, {"old.ab", "old"}}, remote());
    ASSERT_TRUE(update(url()).ok);
    publish({{"a.ab", "changed"}}, remote());

    const auto run = AssetsUpdatePart::create();
    std::optional<float> asked;
    bool ended = false;
    run->parameter = {.m_persistenceAssetPath = local().string(),
                      .m_networkPath = url(),
                      .onPromptIsDownLoadEvent =
                          [&asked](float megabytes, std::function<void(bool)> answer) {
                              asked = megabytes;
                              answer(false);
                          },
                      .onDownLoadEndEvent = [&ended](auto, bool, const std::string&) { ended = true; }};
    run->CheckVersion();
    runFrames(5);

    EXPECT_EQ(asked, 7.0f / AssetsUpdatePart::mbSize);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(base::fileExists(local() / "a.ab"));
    EXPECT_FALSE(base::fileExists(local() / "old.ab"));
    EXPECT_TRUE(base::fileExists(local() / "ab-version.xen"));
}

TEST_F(HotUpdateTest, WithoutAUrlThePackagedBundlesAreCopiedOnce) {
    publish({{"ui.bundle", "ui"}, {"art/art.bundle", "art"}}, packaged.path() / "AssetBundles");

    End end = update("");
    EXPECT_TRUE(end.ok);
    EXPECT_EQ(end.text, "拷贝完成");
    EXPECT_EQ(base::readFile(local() / "art/art.bundle"), "art");
    EXPECT_TRUE(base::fileExists(local() / "ab-md5list.bytes"));
    EXPECT_EQ(base::readFile(local() / "ab-version.xen"),
              base::readFile(packaged.path() / "AssetBundles" / "ab-version.xen"));
    EXPECT_THAT(progress, testing::Each(testing::Le(1.0f)));

    end = update("");
    EXPECT_EQ(end.text, "StreamingAssets和沙盒完全相同.不需要拷贝");
}

} // namespace
} // namespace app::AssetsUplate
