/*
 * Loads sprites, templates and scenes through the bundle loader from two bundles packed for each
 * test. The fixture packs the project first and then points the one shared loader at the folder,
 * because every test starts from that root and its manifest. Tests look straight into the loader's
 * tables of bundles, dependencies and cached assets to see what a call opened, reused or dropped.
 */
#include "app/assets/loader/CLoadAssetBundles.h"
#include "base/Paths.h"
#include "devtools/bundles/packer/BundlePacker.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace app::CC_Module {
namespace {

using testing::ElementsAre;

// Bundles "icons" and "ui/main" in a folder "Android" with its manifest bundle; the main bundle names an icon.
class LoadAssetBundlesTest : public engine::EngineTest {
protected:
    LoadAssetBundlesTest() {
        // The bundle packed as "ui/main" is asked for as "ui_main" below, with an underscore for
        // the slash and in any case.
        base::writeFile(project.path() / "AssetBundleCfg.txt", "icons = icons\nui = ui/main\n");
        base::writeFile(project.path() / "icons/Star.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
        // The sprite lies in the other bundle, which is what makes "ui/main" depend on "icons".
        base::writeFile(project.path() / "ui/Cube.xml", R"(<box><image sprite="icons/star.svg"/></box>)");
        EXPECT_THAT(devtools::packBundles({.source = project.path(), .output = folder()}).error, testing::IsEmpty());
        loader().InitWithRootPath(folder().string(), "Android");
    }

    base::Path folder() const { return out.path() / "Android"; }
    static CLoadAssetBundles& loader() { return CLoadAssetBundles::GetInstance(); }

    base::TemporaryFolder project, out;
};

TEST_F(LoadAssetBundlesTest, TwoSpriteCallsLoadTheBundleAndTheAssetOnce) {
    const AssetObject first = CLoadAssetBundles::GetSprite("Icons", "star");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->sprite());
    EXPECT_EQ(CLoadAssetBundles::GetSprite("icons", "star"), first);
    // Names that differ only in case must share one entry, for the bundle here and for the asset
    // in its cache below.
    EXPECT_EQ(loader().allAssetBundleDic.size(), 1u);
    EXPECT_EQ(loader().GetAssetBundleWithName("ICONS")->cacheDic.size(), 1u);
    // The asset exists but is a picture, so asking for it as audio gives null.
    EXPECT_FALSE(CLoadAssetBundles::GetAudio("icons", "star"));
}

TEST_F(LoadAssetBundlesTest, ADependencyIsLoadedOnceAndUnloadingLeavesNoDeadBundle) {
    EXPECT_THAT(loader().GetAssetBundleDependencies("ui_main"), ElementsAre("icons"));
    const AssetObject cube = CLoadAssetBundles::GetGameObject("UI_Main", "cube");
    ASSERT_TRUE(cube);
    EXPECT_TRUE(cube->buildTemplate());
    ASSERT_TRUE(loader().dependsAssetbundleList.contains("icons"));
    const auto icons = CLoadAssetBundles::S_LoadAssetBundleFromFile("icons");
    // A bundle already opened as a dependency is taken over, not opened a second time.
    EXPECT_EQ(icons->assetBundle, loader().dependsAssetbundleList.at("icons"));

    loader().UnloadAssetBundle("icons", true);
    EXPECT_FALSE(loader().dependsAssetbundleList.contains("icons"));
    // The package is still held here after the unloading; its empty name shows that it is no
    // longer in use.
    EXPECT_TRUE(icons->name.empty());
    // A load may take its bundle from the dependency list, as above, so an entry left behind there
    // would hand out an unloaded one.
    const auto again = CLoadAssetBundles::S_LoadAssetBundleFromFile("icons");
    ASSERT_TRUE(again->assetBundle);
    EXPECT_TRUE(again->LoadAssetWithCache("star", engine::AssetKind::Sprite));
}

TEST_F(LoadAssetBundlesTest, AutoKillHandsOverAUsableAssetAndUnregisters) {
    AssetObject star;
    CLoadAssetBundles::GetAssetWithAutoKill("icons", "star", engine::AssetKind::Sprite,
                                            [&star](AssetObject asset) { star = std::move(asset); });
    // No frame has run since the call, so the asset was handed over before it returned, and it
    // must work although its bundle is no longer registered.
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->sprite());
    EXPECT_FALSE(loader().GetAssetBundleWithName("icons"));

    std::vector<float> reports;
    loader().LoadAssetsBundlesFromFile({"icons", "ui_main", "missing"}, {});
    // A bundle without a file still gets an entry, with a null bundle inside, so it has to be
    // unloaded like the others for the table to become empty.
    EXPECT_FALSE(loader().GetAssetBundleWithName("missing")->assetBundle);
    loader().UnloadAssetBundles({"icons", "ui_main", "missing"}, [&reports](float value) { reports.push_back(value); });
    // Each report gives the share done before a bundle is unloaded: 0, 1 and 2 of 3. The value 1
    // is not reported.
    EXPECT_THAT(reports, ElementsAre(0.0f, 1.0f / 3, 2.0f / 3));
    EXPECT_TRUE(loader().allAssetBundleDic.empty());
}

TEST_F(LoadAssetBundlesTest, DependenciesReachThroughEveryLevelEachOnceNearestFirst) {
    loader().manifest = std::make_shared<engine::AssetBundleManifest>();
    loader().manifest->add("ui", {"panels", "icons"});
    loader().manifest->add("panels", {"fonts", "icons"});
    loader().manifest->add("fonts", {"glyphs", "ui"});
    // "ui" gives panels and icons; panels adds only fonts, since icons is already there; fonts
    // adds glyphs. Its "ui" is the bundle asked about, so it is left out and the cycle ends.
    EXPECT_THAT(loader().GetAssetBundleDependencies("ui"), ElementsAre("panels", "icons", "fonts", "glyphs"));
}

TEST_F(LoadAssetBundlesTest, WithoutAManifestABundleLoadsWithoutDependencies) {
    loader().manifest.reset();
    const AssetObject cube = CLoadAssetBundles::GetGameObject("ui_main", "cube");
    EXPECT_TRUE(cube);
    // The template names a sprite in "icons", but without a manifest nothing tells the loader so,
    // and that bundle stays closed.
    EXPECT_TRUE(loader().dependsAssetbundleList.empty());
}

// A scene from a bundle replaces the open ones and is then reported; one that is not there replaces nothing.
TEST_F(LoadAssetBundlesTest, ASceneLoadReplacesTheOpenScenesOnlyWithASceneThatIsThere) {
    // The first function says which scenes exist, here all but "Missing"; the second would fill a
    // scene and leaves it empty.
    engine::Scenes::setSource(
        {[](std::string_view name) { return name != "Missing"; }, [](std::string_view, engine::Node&) {}});
    engine::Scenes::load("Home");
    runFrames(1);
    // The loader lives in the scene that was open when it was first asked for.
    loader().InitWithRootPath(folder().string(), "Android");
    int reports = 0;
    const auto names = [] {
        std::vector<std::string> open;
        for (const engine::Ref<engine::Scene>& scene : engine::Scenes::all())
            open.push_back(scene->name());
        return open;
    };
    loader().LoadScene("ui_main", true, "Missing", [&reports](AssetBundlePackage*) { ++reports; });
    runFrames(3);
    EXPECT_THAT(names(), ElementsAre("Home"));
    // The callback comes for the missing scene too, so being called does not tell a caller that
    // the scene was opened.
    EXPECT_EQ(reports, 1);

    loader().LoadScene("ui_main", true, "Next", [&reports](AssetBundlePackage*) { ++reports; });
    runFrames(3);
    EXPECT_THAT(names(), ElementsAre("Next"));
    EXPECT_EQ(reports, 2);
}

} // namespace
} // namespace app::CC_Module
