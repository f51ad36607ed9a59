/*
 * Packs a small project into bundles and loads its assets back through a catalogue: by several
 * spellings of a name, across a dependency cycle, from files that arrive late, as scenes and after
 * an update from a server. The fixture only writes the project. A test then puts bundles or their
 * lists in place, switches bundle loading on and calls Init before it loads anything. Log messages
 * are gathered in a string, because a failed load shows there as well as in its null result.
 */
#include "app/assets/catalogue/MainAssetsManager.h"
#include "app/toolkit/log/Log.h"
#include "base/Paths.h"
#include "devtools/bundles/packer/BundlePacker.h"
#include "engine/scene/Scenes.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::HasSubstr;

constexpr const char* star =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// A project of three bundles: the templates and the art name each other's assets, and a scene has one of its own.
class CatalogueTest : public engine::EngineTest {
protected:
    CatalogueTest() {
        const auto add = [this](const std::string& path, const std::string& content) {
            base::writeFile(project.path() / path, content);
        };
        // The second entry has no spaces around its equals sign; the tests need art.ab from it
        // just as they need ui.ab, so both spellings must be read.
        add("AssetBundleCfg.txt", "Assets/BundlesResources/Prefabs = ui.ab\nAssets/BundlesResources/Textures=art.ab\n"
                                  "Assets/Scenes = scenes.ab\n");
        add("Assets/BundlesResources/Prefabs/Card.xml",
            R"(<box name="Card" size="10 10"><image sprite="assets/bundlesresources/textures/icons/star.svg"/></box>)");
        add("Assets/BundlesResources/Textures/Icons/Star.svg", star);
        // This text names the card while the card names the star beside this text, so ui.ab and
        // art.ab depend on each other.
        add("Assets/BundlesResources/Textures/uses.json", R"({"card": "assets/bundlesresources/prefabs/card"})");
        add("Assets/Scenes/Menu.scene.xml", R"(<scene><box name="menuRoot"/></scene>)");
    }

    base::Path bundles() const { return base::dataFolder() / "AssetBundles"; }

    // ASSERT_THAT needs a function returning void and leaves only that function, so a test goes on
    // after a failed packing, with the failure recorded.
    void pack(const base::Path& into) {
        ASSERT_THAT(devtools::packBundles({.source = project.path(), .output = into}).error, testing::IsEmpty());
    }

    // The toolkit's facade writes to the one sink installed; this one keeps the texts.
    struct Sink : CoreUtils::ILog {
        explicit Sink(std::string& text) : text(text) {}
        bool IsFilterLog() const override { return false; }
        void S_Log(CoreUtils::LogType, const std::string&, const std::string&, const CoreUtils::LogText& log,
                   const CoreUtils::LogText&) override {
            // Every message ends in a newline, which lets a test match a text up to its very end;
            // a message without text gives an empty line.
            text += log.value_or("") + "\n";
        }
        std::string& text;
    };

    // The log is global, while logText goes with the fixture. Members are destroyed after this
    // body, so the sink is taken out while the string it writes to still exists.
    ~CatalogueTest() override { CoreUtils::Log::logObj.store(nullptr); }

    std::string logText;
    // Installs the sink during member initialisation; the comma expression then yields true. It
    // must stay below logText, since the sink keeps a reference to that string.
    bool installed = (CoreUtils::Log::logObj.store(std::make_shared<Sink>(logText)), true);
    base::TemporaryFolder project;
};

TEST_F(CatalogueTest, FindsAnAssetByFullPathRoutingPathAndBareNameInAnyCase) {
    pack(bundles());
    AssetBundleData catalogue;
    catalogue.isUseAssetBundleLoad = true;
    catalogue.Init();

    const AssetObject byPath = catalogue.Load("Assets/BundlesResources/Textures/Icons/Star.svg", AssetKind::Sprite);
    ASSERT_TRUE(byPath);
    EXPECT_EQ(byPath->path(), "assets/bundlesresources/textures/icons/star.svg");
    EXPECT_TRUE(byPath->sprite());
    for (const char* name : {"icons/STAR", "Star", "star"}) {
        // Emptied before each round, so that no object an earlier round left here can answer for
        // this name. That is why the paths are compared below and not the pointers.
        catalogue.tables.assetsPath_memoryObjDic.clear();
        const AssetObject found = catalogue.Load(name, AssetKind::Sprite);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->path(), byPath->path()) << name;
    }
    // Nothing is cleared between these two loads, so both spellings must give the very same object
    // and not one for each.
    EXPECT_EQ(catalogue.Load("ICONS/star", AssetKind::Sprite), catalogue.Load("icons/star", AssetKind::Sprite));
    EXPECT_FALSE(catalogue.Load("nothing/like/this", AssetKind::Sprite));
    EXPECT_THAT(logText, HasSubstr("加载失败................path==nothing/like/this"));
}

TEST_F(CatalogueTest, ADependencyCycleIsLoggedOnceAndBothBundlesLoad) {
    pack(bundles());
    AssetBundleData catalogue;
    catalogue.isUseAssetBundleLoad = true;
    catalogue.Init();

    const AssetObject card = catalogue.Load("Card");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->buildTemplate());
    EXPECT_EQ(std::ranges::count(logText, '\n') > 0, true);
    size_t cycles = 0;
    // Counts the messages by searching on from one character after the last hit; a cycle reported
    // from both of its ends would give two.
    for (size_t at = logText.find("依赖文件..循环"); at != std::string::npos;
         at = logText.find("依赖文件..循环", at + 1))
        ++cycles;
    EXPECT_EQ(cycles, 1u);
    // Only the card was asked for, yet the bundle of its art must be open too.
    EXPECT_TRUE(ABPackage::Get("ui.ab", catalogue.tables)->assetBundleObj);
    EXPECT_TRUE(ABPackage::Get("art.ab", catalogue.tables)->assetBundleObj);

    // The template's art is recorded with it, for the next unload.
    std::vector<std::string> recorded;
    for (const auto& [object, value] : catalogue.tables.currRefObjDic)
        recorded.push_back(object->path() + " " + value);
    EXPECT_THAT(recorded, testing::ElementsAre("assets/bundlesresources/textures/icons/star.svg 1_fff"));
}

TEST_F(CatalogueTest, AMissingBundleFileIsFoundOnceItArrivesAndUnloadingEmptiesTheCache) {
    pack(project.path() / "packed");
    base::createFolder(bundles());
    // Only the two lists arrive at first, so the catalogue can know the bundles while their files
    // are still absent.
    for (const char* list : {"ab-fileList.txt", "ab-rely.txt"})
        base::copyFile(project.path() / "packed" / list, bundles() / list);
    AssetBundleData catalogue;
    catalogue.isUseAssetBundleLoad = true;
    catalogue.Init();
    // This failure must not be remembered, or the same load would fail again once the files are
    // there.
    EXPECT_FALSE(catalogue.Load("uses", AssetKind::Text));

    for (const char* bundle : {"ui.ab", "art.ab"})
        base::copyFile(project.path() / "packed" / bundle, bundles() / bundle);
    const AssetObject uses = catalogue.Load("uses", AssetKind::Text);
    ASSERT_TRUE(uses);
    EXPECT_THAT(uses->bytes(), HasSubstr("card"));

    catalogue.UnLoadAssetBundle();
    const AssetObject again = catalogue.Load("uses", AssetKind::Text);
    ASSERT_TRUE(again);
    // The old object is still held here, so its address cannot have been used again: a different
    // pointer proves a new load.
    EXPECT_NE(again, uses);
}

TEST_F(CatalogueTest, APathBelowAResourcesFolderFallsBackToThePackagedResourceAfterIt) {
    AssetBundleData catalogue;
    const AssetObject panel = catalogue.Load("Assets/Game/Resources/Prefabs/ListPanel.prefab");
    ASSERT_TRUE(panel);
    // What follows "Resources/" is kept and the extension dropped, so
    // "Assets/Game/Resources/Prefabs/ListPanel.prefab" becomes "Prefabs/ListPanel".
    EXPECT_EQ(panel->path(), "Prefabs/ListPanel");
    EXPECT_THAT(panel->bytes(), HasSubstr("ListPanel"));

    EXPECT_FALSE(catalogue.Load("Assets/Game/Resources/Prefabs/Nothing.prefab"));
    EXPECT_THAT(logText, HasSubstr("加载失败................path==Prefabs/Nothing\n"));
}

TEST_F(CatalogueTest, ABundleNameThatLeavesTheFolderIsRefused) {
    // A list written by hand: its bundle lies one folder up, and the folder line "assets/" with
    // the indented "x.txt" stands for "assets/x.txt". Neither the bundle nor its asset may be
    // found.
    base::writeFile(bundles() / "ab-fileList.txt", "\u2588../outside.ab\u2588assets/\n\tx.txt\n");
    AssetBundleData catalogue;
    catalogue.isUseAssetBundleLoad = true;
    catalogue.Init();
    EXPECT_FALSE(ABPackage::Get("../outside.ab", catalogue.tables));
    EXPECT_FALSE(ABObj::Find("assets/x.txt", AssetKind::Text, catalogue.tables));
}

TEST_F(CatalogueTest, ASceneLoadsFromItsBundleAtOnceAndAsynchronously) {
    pack(bundles());
    AssetBundleData catalogue;
    catalogue.isUseAssetBundleLoad = true;
    catalogue.Init();

    bool loaded = false;
    catalogue.LoadScene("Menu", LoadSceneMode::Single, [&] { loaded = true; });
    runFrames(3);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(engine::Scenes::find("menuRoot"));

    // Reset, so that the second load has to report for itself.
    loaded = false;
    catalogue.LoadSceneAsync("Menu", LoadSceneMode::Additive, {}, [&] { loaded = true; });
    runFrames(4);
    EXPECT_TRUE(loaded);
    // The single load left Menu as the one open scene and the additive load put another beside it.
    EXPECT_EQ(engine::Scenes::all().size(), 2u);
}

TEST_F(CatalogueTest, TheMainManagerFindsWhatAnUpdateBrought) {
    base::TemporaryFolder serverData;
    server::LocalServer server{{.dataFolder = serverData.path()}};
    pack(serverData.path() / "server" / "bundles" / "v1");
    AssetBundleCfg::isUseAssetBundleLoad = true;

    std::optional<bool> ended;
    MainAssetsManager::ABData::StartUpdate(false, server.address() + "/bundles/v1", {}, [&](bool ok) { ended = ok; });
    // The result stays empty until the callback comes, so either outcome ends the loop; 300 frames
    // bound the wait if it never does.
    for (int frame = 0; !ended && frame < 300; ++frame)
        runFrames();
    ASSERT_EQ(ended, true);
    const AssetObject found = AssetsManager::instance().getSprite("Icons/Star");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path(), "assets/bundlesresources/textures/icons/star.svg");
    // The switch is static and would stay on for later tests in the same process.
    AssetBundleCfg::isUseAssetBundleLoad = false;
}

} // namespace
} // namespace app
