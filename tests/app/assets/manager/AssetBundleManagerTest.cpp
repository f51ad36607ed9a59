/*
 * Runs a whole hot update in one process: the packaged set is unpacked, the local server names a
 * newer one, and the bundles that differ are fetched from it. The fixture builds both sets and
 * fills in the server's settings. A test may then spoil an index, a flag or a download before it
 * calls start, which runs frames until the update completes or reports an error and leaves the
 * outcome in the fixture's members. The flag file holds the version installed last, so it shows
 * how far an update came.
 */
#include "app/assets/manager/AssetBundleManager.h"
#include "app/assets/manager/BundleReader.h"
#include "app/core/AppConfig.h"
#include "app/core/resources/ResourceManager.h"
#include "app/core/util/UtilTools.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "devtools/bundles/packer/BundlePacker.h"
#include "engine/graphics/Text.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace app {
namespace {

using testing::Contains;
using testing::Not;

// The packaged set 1.7.0.0 and, on the local server, a set 2.0.0.2 in which only the templates changed.
class AssetBundleManagerTest : public engine::EngineTest {
protected:
    AssetBundleManagerTest() {
        // The packaged folder holds the packaged bundles, beside the theme that templates are built with.
        const base::Path theme = base::contentFolder() / "ui" / "theme";
        for (const base::Path& file : base::listFiles(theme, base::Depth::Recursive))
            base::copyFile(file, packaged.path() / "ui" / "theme" / file.lexically_relative(theme));
        // The theme's folder had to be worked out before this switch; afterwards it would name the
        // temporary folder that is being filled.
        base::setContentFolder(packaged.path());
        base::config().hosts.set("api", server.address());
        AppConfig::BundleMode = true;
        ResourceManager::openBundle = BundleReader::open;
        writeProject("旧的");
        pack(packaged.path() / "AssetBundles", "1.7.0.0");
        // The project is rewritten between the two packings, so prefabs.bundle differs between the
        // sets while art.bundle is packed twice from the same picture.
        writeProject("新的");
        pack(served(), "2.0.0.2");
        server.withDatabase([this](server::Database& database) {
            const std::vector<std::pair<std::string, std::string>> settings{
                {"assetbundle_version", "2.0.0.2"},
                {"is_open_update", "1"},
                {"index_file_url", server.address() + "/bundles/v2/files2.0.0.2.md5"},
                {"assetbundle_url_prefix", server.address() + "/bundles/v2"}};
            // Replacing lets a value take the place of one the database already holds under that
            // name.
            for (const auto& [name, value] : settings)
                database.run("INSERT OR REPLACE INTO service_settings (name, value) VALUES (?, ?)", name, value);
        });
    }
    ~AssetBundleManagerTest() override {
        // The mode, the hook for opening bundles and the content folder are global, so they are
        // put back for the tests that follow.
        AppConfig::BundleMode = false;
        ResourceManager::openBundle = nullptr;
        base::setContentFolder({});
    }

    // The words are all that differs between two calls, so they also tell which set a loaded
    // template came from.
    void writeProject(const std::string& words) {
        base::writeFile(project.path() / "AssetBundleCfg.txt",
                        "Assets/BundlesResources/Prefabs = prefabs.bundle\nAssets/Art = art.bundle\n");
        base::writeFile(project.path() / "Assets/BundlesResources/Prefabs/Panels/Note.xml",
                        "<box><text name=\"words\">" + words + "</text></box>");
        base::writeFile(project.path() / "Assets/Art/dot.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
    }

    void pack(const base::Path& into, const std::string& version) {
        ASSERT_THAT(devtools::packBundles({.source = project.path(), .output = into, .version = version}).error,
                    testing::IsEmpty());
    }

    base::Path served() const { return serverData.path() / "server" / "bundles" / "v2"; }
    // A missing flag file reads as an empty string, so a test that needs to know there is none
    // looks for the file itself.
    std::string flag() const { return base::readFile(UtilTools::assetBundleFlagFilePath()).value_or(""); }

    std::vector<std::string> fetchedBundles() const {
        std::vector<std::string> names;
        // Cuts off the 12 characters of "/bundles/v2/", so "/bundles/v2/prefabs.bundle" gives
        // "prefabs.bundle". There is one entry per request, so repeats count the attempts, and the
        // index file appears as well.
        for (const server::HttpRequest& request : server.requests())
            if (request.path.starts_with("/bundles/v2/"))
                names.push_back(request.path.substr(12));
        return names;
    }

    void start() {
        AssetBundleManager::Instance().Init(
            [this](bool ok) { completed = ok; },
            [this](float value, const std::string& text) {
                reports.emplace_back(value, text);
                // The flag is read at this very moment, because the download that follows replaces
                // it with the newer version.
                if (text == "解压完成")
                    flagAfterUnpacking = flag();
            },
            [this](int err, const std::string& text) { errors.emplace_back(err, text); }, {},
            AssetInitMode::UpdateAsset);
        // Either outcome ends the loop, and 600 frames bound the wait when neither comes.
        for (int frame = 0; !completed && errors.empty() && frame < 600; ++frame) {
            // A download in flight is cancelled before its end is handed over.
            if (cancelsDownload && AssetBundleManager::Instance().curAPIRequest) {
                AssetBundleManager::Instance().Cancel();
                // Cancels once only, so that a further attempt, if one were made, could run and be
                // counted.
                cancelsDownload = false;
            }
            runFrames();
        }
    }

    base::TemporaryFolder project, packaged, serverData;
    // Takes its data folder from serverData, which therefore has to be declared above it.
    server::LocalServer server{{.dataFolder = serverData.path(), .keepRequests = true}};
    std::optional<bool> completed;
    std::vector<std::pair<float, std::string>> reports;
    std::vector<std::pair<int, std::string>> errors;
    std::string flagAfterUnpacking;
    bool cancelsDownload = false;
};

TEST_F(AssetBundleManagerTest, UnpacksThenFetchesOnlyTheChangedBundlesAndLoadsTheirTemplates) {
    start();

    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(completed, true);
    EXPECT_EQ(flagAfterUnpacking, "1.7.0.0");
    EXPECT_EQ(flag(), "2.0.0.2");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::pair(1.0f, std::string("加载资源....")));
    EXPECT_THAT(fetchedBundles(), Contains("prefabs.bundle"));
    // The picture is the same in both sets, so the unpacked copy serves and no request is made for
    // it.
    EXPECT_THAT(fetchedBundles(), Not(Contains("art.bundle")));

    const Ref<Node> note = ResourceManager::Instance().getGameObjectCache("Panels/Note");
    ASSERT_TRUE(note);
    // The box in the file has no name of its own; the node is named after the file.
    EXPECT_EQ(note->name(), "Note");
    EXPECT_TRUE(note->find("words"));
}

TEST_F(AssetBundleManagerTest, ABundleWhoseNameMustBeEscapedInTheAddressIsFetched) {
    // Left as they are in an address, "#" and "?" would end the path early and "%" would start an
    // escape.
    const std::string odd = "prefabs 50%#?.bundle";
    const base::Path index = served() / "files2.0.0.2.md5";
    // The entry in the index and the served file are renamed together. The content stays as it
    // was, so the digest still fits; the bar in the search text marks the end of the name.
    base::writeFile(index, base::replaceAll(base::readFile(index).value(), "prefabs.bundle|", odd + "|"));
    base::moveFile(served() / "prefabs.bundle", served() / odd);

    start();

    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_THAT(fetchedBundles(), Contains(odd));
    EXPECT_TRUE(base::fileExists(UtilTools::AssetBundleLocalExtractPath() + odd));
}

TEST_F(AssetBundleManagerTest, AWrongDigestIsTriedFourTimesAndLeavesTheOldBundle) {
    const base::Path index = served() / "files2.0.0.2.md5";
    std::string text = base::readFile(index).value();
    // The digest starts right after the bar and has 32 digits, so putting 32 zeros over it leaves
    // the rest of the entry in place.
    const size_t at = text.find("prefabs.bundle|") + std::string("prefabs.bundle|").size();
    text.replace(at, 32, std::string(32, '0'));
    base::writeFile(index, text);

    start();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::pair(0, std::string("文件校验失败")));
    // The first attempt and three more, each failing on the digest.
    EXPECT_EQ(std::ranges::count(fetchedBundles(), std::string("prefabs.bundle")), 4);
    // This is the bundle that was unpacked before the download; a failed fetch must not remove it.
    EXPECT_TRUE(base::fileExists(UtilTools::AssetBundleLocalExtractPath() + "prefabs.bundle"));
    EXPECT_EQ(flag(), "1.7.0.0");
}

TEST_F(AssetBundleManagerTest, ACancelEndsTheUpdateWithoutAnotherAttempt) {
    cancelsDownload = true;
    start();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].second, testing::StartsWith("下载失败-"));
    // The cancel strikes the first request seen in flight, which may come before any bundle is
    // asked for, so none is as good as one.
    EXPECT_LE(std::ranges::count(fetchedBundles(), std::string("prefabs.bundle")), 1); // no attempt after it
    EXPECT_EQ(completed, std::nullopt);
    EXPECT_EQ(flag(), "1.7.0.0");
}

TEST_F(AssetBundleManagerTest, AFailedCopyEndsTheUnpackingWithoutAFlag) {
    const base::Path index = packaged.path() / "AssetBundles" / "files1.7.0.0.md5";
    // An entry is a name, a digest and a size between bars. This one names a file that the
    // packaged folder does not have, so copying it has to fail.
    base::writeFile(index, base::readFile(index).value() + "gone.bundle|" + std::string(32, '0') + "|1\n");

    start();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::pair(-1, std::string("读取文件列表出错")));
    EXPECT_TRUE(AssetBundleManager::Instance().extractErr);
    EXPECT_FALSE(base::fileExists(UtilTools::assetBundleFlagFilePath()));
}

// A set is never empty: its index names at least its resource map. An index that came down empty, as an upload broken
// off leaves it, would have made an empty set the installed one, for good.
TEST_F(AssetBundleManagerTest, AnIndexThatListsNothingLeavesTheInstalledSet) {
    base::writeFile(served() / "files2.0.0.2.md5", "");

    start();

    EXPECT_EQ(flag(), "1.7.0.0");
    const Ref<Node> note = ResourceManager::Instance().getGameObjectCache("Panels/Note");
    ASSERT_TRUE(note);
    // The old words show that the template still comes from the packaged set, and the flag agrees
    // with it.
    EXPECT_EQ(note->find("words")->component<engine::Text>()->text(), "旧的");
}

TEST_F(AssetBundleManagerTest, AFlagOfNoVersionIsUnpackedAgainHoweverLong) {
    // The first number has 100000 digits, far beyond any integer type, and there are two parts
    // where the versions here have four. Reading it must neither fail nor pass for a newer
    // version.
    base::writeFile(UtilTools::assetBundleFlagFilePath(), std::string(100000, '1') + ".2\n");

    start();

    EXPECT_EQ(completed, true);
    EXPECT_EQ(flag(), "2.0.0.2");
}

} // namespace
} // namespace app
