/*
 * Binds the shared catalogue operations to one set of tables for the whole process and adds the
 * hot update in front of them. Loading, scene and unloading calls pass straight on to
 * CatalogueOperations with those tables. An update runs in its own proxy, kept in a list while it
 * works; when it ends, the lists are read again and then the caller is told. The tables start
 * empty, so ABData::LoadData or an update has to run before catalogue paths can be found.
 */
#include "app/assets/catalogue/MainAssetsManager.h"

#include "app/toolkit/log/Log.h"
#include "base/Paths.h"
#include "engine/core/Background.h"

namespace app {

namespace {

using CoreUtils::Log;

/// The update in progress, which lives until it has ended.
std::vector<std::unique_ptr<AssetsUplate::AssetsUpdateToolProxy>>& runningUpdates() {
    // Holding the proxies by pointer keeps their addresses fixed when the vector grows, which the
    // raw pointer captured in startUpdate relies on.
    static std::vector<std::unique_ptr<AssetsUplate::AssetsUpdateToolProxy>> updates;
    return updates;
}

// Starts an update in a proxy of its own, so calls may overlap; each end removes just its own
// proxy. `end` must be callable, as it is called without a test.
void startUpdate(const std::string& url, bool isForceCheckMd5, std::function<void(float, const std::string&)> progress,
                 std::function<void(bool, const std::string&)> end) {
    auto& proxy = runningUpdates().emplace_back(std::make_unique<AssetsUplate::AssetsUpdateToolProxy>());
    proxy->Start(url, isForceCheckMd5, std::move(progress),
                 [raw = proxy.get(), end = std::move(end)](bool ok, const std::string& text) {
                     end(ok, text);
                     // Dropped at the next frame's start, as the run that calls this still runs.
                     engine::MainQueue::post([raw] {
                         // Found by address rather than by position, since other updates may have
                         // started or ended before this runs.
                         std::erase_if(runningUpdates(), [raw](const auto& known) { return known.get() == raw; });
                     });
                 });
}

} // namespace

std::string MainAssetsManager::ABPackage::persistentLoadPath() {
    return CatalogueTables::persistentFolder();
}

CatalogueTables& MainAssetsManager::tables() {
    // The root and the bundle switch are functions, so a later change of
    // AssetBundleCfg::isUseAssetBundleLoad is seen without making the tables again. `extends` is
    // set because LoadData runs again after each update on the same tables.
    static CatalogueTables tables{.tag = _tag,
                                  .dataTag = "MainAssetsManager.ABData",
                                  .packageTag = "MainAssetsManager.ABPackage",
                                  .root = [] { return ABPackage::persistentLoadPath(); },
                                  .isUseAssetBundleLoad = [] { return AssetBundleCfg::isUseAssetBundleLoad; },
                                  .routingDirArr = CatalogueTables::bundleResourceFolders,
                                  .extends = true};
    return tables;
}

void MainAssetsManager::ABData::LoadData() {
    app::ABData::LoadData(tables());
}

// Both callbacks may be empty. `complete` gets the update's result, after the tables have been
// read again.
void MainAssetsManager::ABData::StartUpdate(bool isForceCheckMd5, const std::string& downloadUrl,
                                            std::function<void(float, const std::string&)> progress,
                                            std::function<void(bool)> complete) {
    // Has to come before the call below, which moves `progress` away.
    if (progress)
        progress(0, "");
    Log::i("MainAssetsManager.ABData", "StartUpdate..............._downloadUrl==" + downloadUrl + ".....");
    startUpdate(downloadUrl, isForceCheckMd5, std::move(progress),
                [complete = std::move(complete)](bool ok, const std::string& text) {
                    Log::i("MainAssetsManager.ABData", "StartUpdate....完成....==" + text + ".....");
                    // Read whether or not the update succeeded, and before `complete`, so that a
                    // caller can load by path from within it.
                    LoadData();
                    if (complete)
                        complete(ok);
                });
}

// Runs an update from the "AssetBundles" folder beside the data folder instead of a server, with
// the MD5 check forced. The result is dropped: the callback comes after a failed update too.
void MainAssetsManager::ABData::TestAllLoad(std::function<void()> callback) {
    startUpdate(
        base::dataFolder().string() + "/../AssetBundles", true, [](float, const std::string&) {},
        [callback = std::move(callback)](bool, const std::string&) {
            LoadData();
            if (callback)
                callback();
        });
}

AssetObject MainAssetsManager::Load(const std::string& path, AssetKind kind) {
    return CatalogueOperations::Load(tables(), path, kind);
}

// Goes directly to the packaged resources; neither the tables nor the bundle switch has a say.
AssetObject MainAssetsManager::GetBuiltinResource(AssetKind kind, const std::string& path) {
    return engine::BundleAsset::loadPackaged(path, kind);
}

std::vector<AssetObject> MainAssetsManager::FindObjectsOfTypeAll(AssetKind kind) {
    return CatalogueOperations::FindObjectsOfTypeAll(tables(), kind);
}

void MainAssetsManager::UnloadAsset(const AssetObject& object) {
    CatalogueOperations::UnloadAsset(tables(), object);
}

void MainAssetsManager::LoadScene(const std::string& sceneName, LoadSceneMode mode, std::function<void()> callback) {
    CatalogueOperations::LoadScene(tables(), sceneName, mode, std::move(callback));
}

void MainAssetsManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode,
                                       std::function<void(float)> progress, std::function<void()> callback) {
    CatalogueOperations::LoadSceneAsync(tables(), sceneName, mode, std::move(progress), std::move(callback));
}

void MainAssetsManager::UnLoadAssetBundle() {
    CatalogueOperations::UnLoadAssetBundle(tables());
}

AssetsManager& AssetsManager::instance() {
    static AssetsManager manager;
    return manager;
}

} // namespace app
