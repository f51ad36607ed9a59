// Loads templates and sprites by name, from the package or from asset bundles, and keeps what it has loaded.
#pragma once

#include "app/core/Singleton.h"
#include "app/core/resources/AssetBundle.h"
#include "engine/render/Sprite.h"

#include <map>

namespace app {

class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    /// The bundle of the templates, and where and how they are named in it.
    static constexpr const char* prefabsName = "prefabs.bundle";
    static constexpr const char* prefabsPrefix = "Assets/BundlesResources/Prefabs/";
    static constexpr const char* assetsBundlePrefabsPrefix = prefabsPrefix;
    static constexpr const char* prefabsExt = ".xml";

    /// Reads a bundle file; the hot update provides it.
    static inline engine::Callback<std::shared_ptr<AssetBundle>(const std::string& path)> openBundle;

    /// Loads these bundles, one a frame, in place of the loaded ones. With no names nothing happens, not even the call.
    void Init(std::vector<std::string> fileArr, engine::Action initDone);
    /// Reads the file only the first time, even if that fails; each call counts one use.
    std::shared_ptr<AssetBundle> loadAssetBundle(const std::string& name);

    /// The template "Prefabs/" + name, or else the one at the name itself, as a sleeping node to `clone`.
    engine::Ref<engine::Node> getGameObjectCache(const std::string& assetName);
    /// The one live node of the template "Prefabs/Panels/" + name, which all callers share.
    engine::Ref<engine::Node> getGameObject(const std::string& assetName);
    /// In bundle mode, a new tree of the template "Prefabs/" + name from the templates' bundle; null otherwise, or when
    /// the bundle has none.
    std::unique_ptr<engine::Node> buildFromBundle(const std::string& assetName);
    /// The sprite "Textures/" + name, or else the one at the name itself.
    engine::Sprite getSprite(const std::string& name);

    void onDestroy() override;

    std::map<std::string, AssetBundleInfo> mLoadedAssetBundles;

private:
    engine::Task loadBundles(std::vector<std::string> names, engine::Action done);
    std::unique_ptr<engine::Node> build(const std::string& packagedFolder, const std::string& assetName);
    engine::Node& shelf();

    std::map<std::string, engine::Ref<engine::Node>> objCache;
    std::map<std::string, engine::Ref<engine::Node>> gameObjectMap;
    std::map<std::string, engine::Sprite> spriteMap;
    engine::Ref<engine::Node> _shelf;
};

} // namespace app
