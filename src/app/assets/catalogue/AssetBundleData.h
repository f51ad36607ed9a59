// Loads assets and scenes by their project paths from bundles described by the two catalogue lists, "ab-fileList.txt"
// and "ab-rely.txt", with their dependencies, and falls back to the packaged resources. `AssetBundleData` is one such
// catalogue; `MainAssetsManager` is the process's, over the same code.
#pragma once

#include "app/assets/catalogue/AssetBundleUtils.h"
#include "app/assets/update/AssetsUpdatePart.h"
#include "base/OrderedMap.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>

namespace app {

using AssetObject = std::shared_ptr<engine::BundleAsset>;
using engine::AssetKind;

enum class LoadSceneMode { Single, Additive };

class ABPackage;
class ABObj;

/// The tables and settings of one catalogue.
struct CatalogueTables {
    /// The project folders below which an asset is found by its path without that folder, in any case.
    static inline const std::vector<std::string> bundleResourceFolders{
        "Assets/BundlesResources/Prefabs/", "Assets/BundlesResources/Textures/", "Assets/BundlesResources/Audios/"};
    /// Where the hot update keeps the bundles and their lists.
    static std::string persistentFolder() { return AssetsUplate::AssetsUpdateToolProxy::m_persistencePath(); }

    std::string tag;
    std::string dataTag;
    std::string packageTag;
    std::function<std::string()> root;
    std::function<bool()> isUseAssetBundleLoad;
    std::vector<std::string> routingDirArr;
    /// A second reading keeps what the first found and adds to it.
    bool extends = false;

    std::map<std::string, std::shared_ptr<ABPackage>> m_abFileName_abPackageDic;
    std::map<std::string, std::shared_ptr<ABObj>> m_assetsPath_abDic;
    std::map<std::string, std::vector<std::shared_ptr<ABObj>>> m_loadPath_abDic;
    std::map<std::string, std::vector<std::shared_ptr<ABObj>>> m_fileName_abDic;
    std::map<std::string, AssetObject> assetsPath_memoryObjDic;
    std::map<AssetObject, std::string> currRefObjDic;
};

/// One asset entry of the file list.
class ABObj {
public:
    static inline const std::vector<std::string> midSpiltPathArr{"resources/", "resourcesab/"};

    static std::shared_ptr<ABObj> Get(const std::string& assetsPath, CatalogueTables& data);
    static std::shared_ptr<ABObj> Init(const std::string& assetsPath, CatalogueTables& data);
    static std::shared_ptr<ABObj> Find(const std::string& path, AssetKind kind, const CatalogueTables& data);
    static std::shared_ptr<ABObj> GetAB_list(const std::vector<std::shared_ptr<ABObj>>* list, AssetKind kind);
    void SetParent(const std::shared_ptr<ABPackage>& package);
    void AddRoutingPath(const std::string& routingPath, CatalogueTables& data);

    std::string assetsPath;
    std::string fileName;
    AssetKind assetType = AssetKind::None;
    bool isScene = false;
    std::weak_ptr<ABPackage> m_abPackage;

private:
    std::shared_ptr<ABObj> self() const { return _self.lock(); }
    std::weak_ptr<ABObj> _self;
};

/// One bundle file of the catalogue.
class ABPackage {
public:
    static std::shared_ptr<ABPackage> Get(const std::string& name, const CatalogueTables& data);
    static std::shared_ptr<ABPackage> Set(const std::string& name, const std::string& assetsDir, CatalogueTables& data);
    static std::shared_ptr<ABPackage> Init(const std::string& name, const std::string& assetsDir,
                                           CatalogueTables& data);

    void LoadAssetBundle(CatalogueTables& data, std::string tag);
    AssetObject LoadAsset(const std::string& assetsPath, AssetKind kind, CatalogueTables& data);
    void UnLoadAssetBundle();

    std::string abFileName;
    std::string assetsDir;
    std::shared_ptr<engine::AssetBundle> assetBundleObj;
    std::vector<std::shared_ptr<ABObj>> abList;
    base::OrderedMap<std::string> relyDic;
    std::vector<std::string> relyArr;
    bool isScenes = false;
    bool isStartLoadAssetBundle = false;
};

/// Readers of the two lists.
struct ABData {
    static void LoadData(CatalogueTables& data);
    static void ReadFile(const std::string& path, const std::string& fileName, CatalogueTables& data,
                         void (*reader)(const std::vector<std::string>&, CatalogueTables&));
    static void ReadABFileList(const std::vector<std::string>& lines, CatalogueTables& data);
    static void ReadABRelyList(const std::vector<std::string>& lines, CatalogueTables& data);
};

/// What both catalogues do, over the tables they are given.
struct CatalogueOperations {
    static AssetObject Load(CatalogueTables& data, const std::string& path, AssetKind kind);
    static void SetRefObj(const AssetObject& object, std::map<AssetObject, std::string>& map, bool isThoroughDelete,
                          bool isDeleteFont, const std::string& tag);
    static void UnLoadAssetBundle(CatalogueTables& data);
    static void LoadScene(CatalogueTables& data, const std::string& sceneName, LoadSceneMode mode,
                          std::function<void()> callback);
    /// The progress is never reported, and without bundles the callback is not called either.
    static void LoadSceneAsync(CatalogueTables& data, const std::string& sceneName, LoadSceneMode mode,
                               std::function<void(float)> progress, std::function<void()> callback);
    static std::vector<AssetObject> FindObjectsOfTypeAll(const CatalogueTables& data, AssetKind kind);
    static void UnloadAsset(CatalogueTables& data, const AssetObject& object);
};

class AssetBundleData {
public:
    static constexpr const char* _tag = "AssetBundleData";

    AssetBundleData();

    void Init();
    AssetObject Load(const std::string& path, AssetKind kind = AssetKind::Template);
    static AssetObject GetBuiltinResource(AssetKind kind, const std::string& path);
    std::vector<AssetObject> FindObjectsOfTypeAll(AssetKind kind) const;
    void UnloadAsset(const AssetObject& object);
    void LoadScene(const std::string& sceneName, LoadSceneMode mode, std::function<void()> callback);
    void LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode, std::function<void(float)> progress,
                        std::function<void()> callback);
    void UnLoadAssetBundle();
    void UnloadUnusedAssets() { UnLoadAssetBundle(); }

    bool isUseAssetBundleLoad = false;
    std::string assetBundlRootPath;
    CatalogueTables tables;
};

} // namespace app
