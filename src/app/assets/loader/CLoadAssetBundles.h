// Loads bundles from a folder of the device by name, with the dependencies that the folder's manifest bundle lists,
// keeps each as a package with a cache of the assets taken from it, and unloads them one by one or all together.
#pragma once

#include "engine/bundles/AssetBundle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace app::CC_Module {

using AssetObject = std::shared_ptr<engine::BundleAsset>;

class AssetBundlePackage {
public:
    AssetBundlePackage(std::shared_ptr<engine::AssetBundle> bundle, const std::string& n);

    /// Cached by name alone: a cached asset of another kind gives none.
    AssetObject LoadAssetWithCache(const std::string& assetName, engine::AssetKind kind = engine::AssetKind::None);
    void CacheAllAsset();
    /// With `t` the cache and the name go too; the handles that callers hold keep their assets alive either way.
    void Unload(bool t);
    std::map<std::string, AssetObject>& CacheDic() { return cacheDic; }

    std::string name;
    std::shared_ptr<engine::AssetBundle> assetBundle;
    std::map<std::string, AssetObject> cacheDic;
};

class CLoadAssetBundles : public engine::Component {
public:
    static constexpr const char* tag = "C_LoadAssetBundles";

    /// Made on first use in the active scene, so that a scene change forgets it, and set up on the packaged folder
    /// "Android" with its manifest bundle "Android".
    static CLoadAssetBundles& GetInstance();

    void InitWithRootPath(std::string resourceRootPath, const std::string& mainfestName);
    void GetAssetBundleManifest();
    std::vector<std::string> GetAssetBundleDependencies(const std::string& assetbundleName) const;
    static std::shared_ptr<AssetBundlePackage> S_LoadAssetBundleFromFile(const std::string& assetBundleName);
    void AddAssetBundleToDic(const std::shared_ptr<AssetBundlePackage>& bundle);

    static AssetObject GetGameObject(const std::string& packageName, const std::string& abName);
    static AssetObject GetMatial(const std::string& packageName, const std::string& abName);
    static AssetObject GetSprite(const std::string& packageName, const std::string& abName);
    static AssetObject GetAudio(const std::string& packageName, const std::string& abName);
    static void GetAssetWithAutoKill(const std::string& packageName, const std::string& assetName,
                                     engine::AssetKind kind, const std::function<void(AssetObject)>& callback);

    void LoadScene(const std::string& assetBundleName, bool autoJump, const std::string& sceneName,
                   std::function<void(AssetBundlePackage*)> finishCallBack);
    std::vector<std::shared_ptr<AssetBundlePackage>>
    LoadAssetsBundlesFromFile(const std::vector<std::string>& list, const std::function<void(float)>& progressCallback);
    void LoadAssetsBundlesFromFileAsyc(std::vector<std::string> list, std::function<void(float)> progressCallback);
    std::shared_ptr<AssetBundlePackage> GetAssetBundleWithName(const std::string& name) const;
    void UnloadAssetBundle(const std::string& name, bool b);
    void UnloadAssetBundles(const std::vector<std::string>& list, const std::function<void(float)>& progressCallback);
    void UnloadAssetBundle(const std::shared_ptr<AssetBundlePackage>& bundle, bool b);
    void UnloadAllAssetBundle();
    /// A load test of the default folder, reported in the log.
    void setdataCube();

    std::string ResourceRootPath;
    std::string MainfestName;
    std::shared_ptr<engine::AssetBundle> lastSceneBundle;
    std::map<std::string, std::shared_ptr<AssetBundlePackage>> allAssetBundleDic;
    std::shared_ptr<engine::AssetBundleManifest> manifest;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> dependsAssetbundleList;

private:
    static AssetObject assetOf(const std::string& packageName, const std::string& abName, engine::AssetKind kind);
    engine::Task m_LoadScene(std::string assetBundleName, bool autoJump, std::string sceneName,
                             std::function<void(AssetBundlePackage*)> finishCallBack);
    engine::Task loadOnePerFrame(std::vector<std::string> list, std::function<void(float)> progressCallback);
    /// The bundle is let go here and among the dependencies, so that no dead bundle stays behind there.
    void forget(const std::string& name);
};

} // namespace app::CC_Module
