// The commands that run the app on bundles: a packaged template is changed, packed into the templates' bundle of the
// data folder, and the bundle manager loads it, so that pages opened afterwards come from the bundle; and a hot update
// from the local server's folders of bundles.
#include "app/assets/catalogue/MainAssetsManager.h"
#include "app/assets/manager/AssetBundleManager.h"
#include "app/core/AppConfig.h"
#include "app/core/util/UtilTools.h"
#include "base/Text.h"
#include "devtools/bundles/packer/BundlePacker.h"
#include "devtools/drive/Driver.h"
#include "engine/templates/Element.h"

namespace drive {

using namespace engine;

namespace {

/// bundles TEMPLATE FIND REPLACE: TEMPLATE is a path under Prefabs/, such as Panels/AboutPanel.
void useBundles(Driver& driver, const Step& step) {
    static base::TemporaryFolder project;
    const std::string name = step.text(0);
    const std::optional<std::string> packaged = base::readFile(engine::templateFolder() / "Prefabs" / (name + ".xml"));
    if (!packaged)
        fail("there is no template Prefabs/{}", name);
    base::writeFile(project.path() / "AssetBundleCfg.txt", "Assets/BundlesResources/Prefabs = prefabs.bundle\n");
    base::writeFile(project.path() / "Assets/BundlesResources/Prefabs" / (name + ".xml"),
                    base::replaceAll(*packaged, step.text(1), step.text(2)));
    const devtools::PackResult packed = devtools::packBundles({.source = project.path(),
                                                               .output = app::UtilTools::AssetBundleLocalExtractPath(),
                                                               .version = app::AppConfig::AppVersion});
    if (!packed.error.empty())
        fail("the bundles were not packed: {}", packed.error);
    // As though the packaged bundles had been unpacked before.
    base::writeFile(app::UtilTools::assetBundleFlagFilePath(), app::AppConfig::AppVersion);

    app::AppConfig::BundleMode = true;
    std::optional<bool> loaded;
    std::string problem;
    app::AssetBundleManager::Instance().Init([&loaded](bool ok) { loaded = ok; }, {},
                                             [&problem](int, const std::string& text) { problem = text; }, {},
                                             app::AssetInitMode::OnlyLocalAsset);
    if (!driver.waitUntil([&] { return loaded || !problem.empty(); }))
        fail("the bundles did not load");
    if (!problem.empty())
        fail("the bundles did not load: {}", problem);
}

/// hot-update [FOLDER]: the update from `server/bundles/FOLDER` (v1) of the data folder, to its end, which must be a
/// success. It may take as long as its files need.
void hotUpdate(Driver& driver, const Step& step) {
    constexpr double patience = 60;
    const std::string folder = step.size() > 0 ? step.text(0) : "v1";
    // Shared, as an update that outlasts a failed step still ends.
    const auto ended = std::make_shared<std::optional<bool>>();
    app::MainAssetsManager::ABData::StartUpdate(false, driver.server().address() + "/bundles/" + folder, {},
                                                [ended](bool ok) { *ended = ok; });
    if (!driver.waitUntil([&] { return ended->has_value(); }, patience))
        fail("the update did not end");
    if (!**ended)
        fail("the update failed");
}

const Commands commands{
    {"bundles", useBundles},
    {"hot-update", hotUpdate},
};

} // namespace
} // namespace drive
