// The process's catalogue: the static twin of `AssetBundleData`, over the same code, which can also start a hot update
// and reads its lists again when that ends.
#pragma once

#include "app/assets/catalogue/AssetBundleData.h"
#include "app/assets/update/AssetsUpdatePart.h"

namespace app {

struct AssetBundleCfg {
    static inline bool isUseAssetBundleLoad = false;
    static inline std::string AppVersion;
};

class MainAssetsManager {
public:
    static constexpr const char* _tag = "MainAssetsManager";

    struct ABPackage {
        /// The folder of the lists and of the bundles.
        static std::string persistentLoadPath();
    };
    struct ABData {
        /// A test update address; a setting, which nothing reads.
        static inline std::string test_downloadUrl = "http://127.0.0.1:8080/Android_test-3.2.1.0";

        static void LoadData();
        static void StartUpdate(bool isForceCheckMd5, const std::string& downloadUrl,
                                std::function<void(float, const std::string&)> progress,
                                std::function<void(bool)> complete);
        static void TestAllLoad(std::function<void()> callback);
    };

    static AssetObject Load(const std::string& path, AssetKind kind = AssetKind::Template);
    static AssetObject GetBuiltinResource(AssetKind kind, const std::string& path);
    static std::vector<AssetObject> FindObjectsOfTypeAll(AssetKind kind);
    static void UnloadAsset(const AssetObject& object);
    static void LoadScene(const std::string& sceneName, LoadSceneMode mode, std::function<void()> callback);
    static void LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode, std::function<void(float)> progress,
                               std::function<void()> callback);
    static void UnLoadAssetBundle();
    static void UnloadUnusedAssets() { UnLoadAssetBundle(); }

    /// The tables, made on first use; the lists are read only by `ABData::LoadData`.
    static CatalogueTables& tables();
};

/// Sprites and templates by path.
class AssetsManager {
public:
    static AssetsManager& instance();
    AssetObject getSprite(const std::string& assetsPath) {
        return MainAssetsManager::Load(assetsPath, AssetKind::Sprite);
    }
    AssetObject getGameObjectCache(const std::string& assetsPath) { return MainAssetsManager::Load(assetsPath); }
};

} // namespace app
