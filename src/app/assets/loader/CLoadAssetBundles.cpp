/*
 * Loads bundles by name from one root folder, together with the dependencies its manifest lists,
 * and hands out their assets. Packages and dependency bundles are kept in two tables under their
 * names, so a later request finds what an earlier one opened; unloading removes the name from
 * both. The asset getters all go through S_LoadAssetBundleFromFile, which makes the component and
 * reads the manifest on first use. Scene loading and the one-per-frame loading run as tasks on
 * that component, and scene bundles are held apart from the tables.
 */
#include "app/assets/loader/CLoadAssetBundles.h"

#include "app/toolkit/log/Log.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace app::CC_Module {

namespace {

using CoreUtils::Log;

std::string boolText(bool value) {
    return value ? "True" : "False";
}

/// The packaged bundle folder, and its manifest bundle's name, which is also the folder's.
std::string packagedFolder() {
    return base::contentFolder().string() + "/Android";
}
constexpr const char* packagedManifest = "Android";

// A missing file gives null without asking the engine to load it; callers store or test that null.
std::shared_ptr<engine::AssetBundle> loadQuietly(const std::string& file) {
    return base::fileExists(file) ? engine::AssetBundle::loadFromFile(file) : nullptr;
}

} // namespace

// The name is lower-cased because it becomes the key in allAssetBundleDic, where lookups use lower
// case.
AssetBundlePackage::AssetBundlePackage(std::shared_ptr<engine::AssetBundle> bundle, const std::string& n)
    : name(base::toLower(n)), assetBundle(std::move(bundle)) {}

// The cache is keyed by name alone. With "icon" cached as a sprite, asking for a material "icon"
// gives null without going to the bundle, while AssetKind::None accepts whatever is cached.
AssetObject AssetBundlePackage::LoadAssetWithCache(const std::string& assetName, engine::AssetKind kind) {
    if (const auto cached = cacheDic.find(assetName); cached != cacheDic.end())
        return kind == engine::AssetKind::None || cached->second->kind() == kind ? cached->second : nullptr;
    // A package whose bundle failed to load answers with none.
    AssetObject asset = assetBundle ? assetBundle->loadAsset(assetName, kind) : nullptr;
    // Failures are not cached, so the next request asks the bundle again.
    if (asset)
        cacheDic[assetName] = asset;
    return asset;
}

// Fills the cache under the assets' short names. An asset already cached keeps its place, and of
// two with the same short name the first one stays.
void AssetBundlePackage::CacheAllAsset() {
    if (!assetBundle)
        return;
    for (const AssetObject& asset : assetBundle->loadAllAssets())
        cacheDic.try_emplace(asset->shortName(), asset);
}

// Does nothing when there is no bundle, which also makes a second call harmless. With `t` set the
// name is emptied too, so whoever needs it as a key must read it before.
void AssetBundlePackage::Unload(bool t) {
    if (!assetBundle)
        return;
    cacheDic.clear();
    assetBundle->unload(t);
    assetBundle.reset();
    if (t)
        name.clear();
}

CLoadAssetBundles& CLoadAssetBundles::GetInstance() {
    // The component sits on a node made on the first call, and its root folder and manifest are
    // set before anyone gets it. InitWithRootPath may be called later to point it elsewhere.
    static engine::Ref<CLoadAssetBundles> instance;
    if (!instance) {
        instance = engine::Node::create(tag, {}, engine::NodeKind::Plain).addComponent<CLoadAssetBundles>();
        instance->InitWithRootPath(packagedFolder(), packagedManifest);
    }
    return *instance;
}

// An empty path changes neither the root nor the manifest, though the engine's bundle cache has
// been cleared by then. Packages already loaded stay in the tables after a change of root.
void CLoadAssetBundles::InitWithRootPath(std::string resourceRootPath, const std::string& mainfestName) {
    engine::AssetBundle::clearCache();
    if (resourceRootPath.empty())
        return;
    // Bundle names are appended directly to the root, so it must end in "/": "/data/Android"
    // becomes "/data/Android/".
    if (!resourceRootPath.ends_with('/'))
        resourceRootPath += '/';
    ResourceRootPath = resourceRootPath;
    MainfestName = mainfestName;
    GetAssetBundleManifest();
}

// Reads ResourceRootPath and MainfestName, which must be set before. If the file is missing, the
// manifest of an earlier call stays in use.
void CLoadAssetBundles::GetAssetBundleManifest() {
    if (const std::shared_ptr<engine::AssetBundle> bundle = loadQuietly(ResourceRootPath + MainfestName)) {
        manifest = bundle->loadManifest();
        bundle->unload(false);
    }
}

std::vector<std::string> CLoadAssetBundles::GetAssetBundleDependencies(const std::string& assetbundleName) const {
    // Without a manifest a bundle loads without dependencies.
    return manifest ? manifest->getAllDependencies(assetbundleName) : std::vector<std::string>();
}

// Returns a package in every case: if the file is missing, its assetBundle is null. That package
// is recorded as well, so the file is not tried again until the name has been unloaded.
std::shared_ptr<AssetBundlePackage> CLoadAssetBundles::S_LoadAssetBundleFromFile(const std::string& assetBundleName) {
    CLoadAssetBundles& self = GetInstance();
    const std::string name = base::toLower(assetBundleName);
    if (const auto known = self.allAssetBundleDic.find(name); known != self.allAssetBundleDic.end())
        return known->second;
    // Dependencies are opened before the bundle itself and held in the table so that they stay
    // loaded. A failed one is entered as null and not tried again for the next bundle that needs
    // it.
    for (const std::string& dependency : self.GetAssetBundleDependencies(name))
        if (!self.dependsAssetbundleList.contains(dependency))
            self.dependsAssetbundleList[dependency] = loadQuietly(self.ResourceRootPath + dependency);
    // A bundle already opened as a dependency of another is shared rather than opened from its
    // file a second time.
    const auto asDependency = self.dependsAssetbundleList.find(name);
    std::shared_ptr<engine::AssetBundle> bundle = asDependency != self.dependsAssetbundleList.end()
                                                      ? asDependency->second
                                                      : loadQuietly(self.ResourceRootPath + name);
    auto package = std::make_shared<AssetBundlePackage>(std::move(bundle), name);
    self.AddAssetBundleToDic(package);
    return package;
}

// The first package under a name stays; a second one is logged and dropped, so references to the
// first remain the registered ones.
void CLoadAssetBundles::AddAssetBundleToDic(const std::shared_ptr<AssetBundlePackage>& bundle) {
    if (allAssetBundleDic.contains(bundle->name)) {
        Log::i(tag, "资源加载重复");
        return;
    }
    allAssetBundleDic[bundle->name] = bundle;
}

AssetObject CLoadAssetBundles::assetOf(const std::string& packageName, const std::string& abName,
                                       engine::AssetKind kind) {
    // Can be dereferenced without a test because a package always comes back; for a missing file
    // it is the asset that is null.
    return S_LoadAssetBundleFromFile(packageName)->LoadAssetWithCache(abName, kind);
}

AssetObject CLoadAssetBundles::GetGameObject(const std::string& packageName, const std::string& abName) {
    return assetOf(packageName, abName, engine::AssetKind::Template);
}
AssetObject CLoadAssetBundles::GetMatial(const std::string& packageName, const std::string& abName) {
    return assetOf(packageName, abName, engine::AssetKind::Material);
}
AssetObject CLoadAssetBundles::GetSprite(const std::string& packageName, const std::string& abName) {
    return assetOf(packageName, abName, engine::AssetKind::Sprite);
}
AssetObject CLoadAssetBundles::GetAudio(const std::string& packageName, const std::string& abName) {
    return assetOf(packageName, abName, engine::AssetKind::Audio);
}

// Takes the asset straight from the bundle, past the package's cache, and gives the callback null
// if the bundle or the asset is missing. The package is then unloaded and forgotten, even if an
// earlier call had loaded it for other uses.
void CLoadAssetBundles::GetAssetWithAutoKill(const std::string& packageName, const std::string& assetName,
                                             engine::AssetKind kind, const std::function<void(AssetObject)>& callback) {
    const std::shared_ptr<AssetBundlePackage> package = S_LoadAssetBundleFromFile(packageName);
    if (callback)
        callback(package->assetBundle ? package->assetBundle->loadAsset(assetName, kind) : nullptr);
    // Must follow the callback, since unloading drops the package's hold on the bundle from which
    // the asset was just taken.
    GetInstance().UnloadAssetBundle(package, false);
}

void CLoadAssetBundles::LoadScene(const std::string& assetBundleName, bool autoJump, const std::string& sceneName,
                                  std::function<void(AssetBundlePackage*)> finishCallBack) {
    startTask(m_LoadScene(assetBundleName, autoJump, sceneName, std::move(finishCallBack)));
}

// The parameters are taken by value because the task goes on after LoadScene has returned;
// references to the caller's strings would dangle after the first wait.
engine::Task CLoadAssetBundles::m_LoadScene(std::string assetBundleName, bool autoJump, std::string sceneName,
                                            std::function<void(AssetBundlePackage*)> finishCallBack) {
    const std::string name = base::toLower(assetBundleName);
    // For a bundle that is already a package, the scene is loaded at once, whatever `autoJump`
    // says, and the task ends without calling finishCallBack.
    if (allAssetBundleDic.contains(name)) {
        engine::Scenes::load(sceneName);
        co_await engine::nextFrame();
        co_return;
    }
    std::shared_ptr<engine::AssetBundle> bundle =
        engine::AssetBundle::loadFromCacheOrDownload("file://" + ResourceRootPath + name, 0);
    co_await engine::nextFrame();
    // The scene is opened here only if there is a callback, autoJump is set and a name is given.
    // In the other cases the bundle is loaded and the callback alone is called.
    const bool jumps = finishCallBack && autoJump && !sceneName.empty();
    // A scene that is not there replaces nothing: the open scenes unloaded for it would leave the app blank.
    if (const engine::Ref<engine::Scene> scene = jumps ? engine::Scenes::loadAdditive(sceneName) : nullptr) {
        // The new scene was loaded additively, so it is already there while the old ones go, and
        // it must be left out of the unloading.
        for (const engine::Ref<engine::Scene>& other : engine::Scenes::all())
            if (other != scene)
                engine::Scenes::unload(other);
        scene->allowActivation();
        co_await engine::nextFrame();
        finishCallBack(nullptr);
        // The previous scene's bundle goes only now, after its scene has been replaced. When the
        // same bundle is loaded again it must stay, as the new scene comes from it.
        if (lastSceneBundle && lastSceneBundle != bundle)
            lastSceneBundle->unload(true);
        lastSceneBundle = bundle;
        co_return;
    }
    // Also reached when the scene could not be loaded; the argument is null either way, so the
    // callback can't tell the cases apart by it.
    if (finishCallBack)
        finishCallBack(nullptr);
}

// Loads all bundles within the call and returns the packages in the order of the list; a repeated
// name gives the same package again. Progress counts finished bundles, so four names report 0.25,
// 0.5, 0.75 and 1. An empty list reports nothing.
std::vector<std::shared_ptr<AssetBundlePackage>>
CLoadAssetBundles::LoadAssetsBundlesFromFile(const std::vector<std::string>& list,
                                             const std::function<void(float)>& progressCallback) {
    std::vector<std::shared_ptr<AssetBundlePackage>> packages;
    for (const std::string& name : list) {
        packages.push_back(S_LoadAssetBundleFromFile(name));
        if (progressCallback)
            progressCallback(static_cast<float>(packages.size()) / static_cast<float>(list.size()));
    }
    return packages;
}

void CLoadAssetBundles::LoadAssetsBundlesFromFileAsyc(std::vector<std::string> list,
                                                      std::function<void(float)> progressCallback) {
    startTask(loadOnePerFrame(std::move(list), std::move(progressCallback)));
}

// Spreads the loading over frames, one name in each, and reports progress in the frame after a
// load. `loaded` is dropped at the end, but the packages stay registered in allAssetBundleDic,
// where GetAssetBundleWithName finds them. The list is a copy, as the task outlives the caller's.
engine::Task CLoadAssetBundles::loadOnePerFrame(std::vector<std::string> list,
                                                std::function<void(float)> progressCallback) {
    std::vector<std::shared_ptr<AssetBundlePackage>> loaded;
    for (const std::string& name : list) {
        loaded.push_back(S_LoadAssetBundleFromFile(name));
        co_await engine::nextFrame();
        if (progressCallback)
            progressCallback(static_cast<float>(loaded.size()) / static_cast<float>(list.size()));
    }
}

// Finds names in any case and never loads: null means that no package is registered.
std::shared_ptr<AssetBundlePackage> CLoadAssetBundles::GetAssetBundleWithName(const std::string& name) const {
    const auto found = allAssetBundleDic.find(base::toLower(name));
    return found == allAssetBundleDic.end() ? nullptr : found->second;
}

// The name has to leave both tables. If it stayed among the dependencies, the next load would take
// up the unloaded bundle again instead of opening the file.
void CLoadAssetBundles::forget(const std::string& name) {
    allAssetBundleDic.erase(name);
    dependsAssetbundleList.erase(name);
}

void CLoadAssetBundles::UnloadAssetBundle(const std::string& name, bool b) {
    if (const std::shared_ptr<AssetBundlePackage> package = GetAssetBundleWithName(name)) {
        // Copied because Unload(true) empties the package's name, after which the table entries
        // could no longer be found.
        const std::string key = package->name;
        package->Unload(b);
        forget(key);
    }
}

// Names that are not loaded are passed over but still counted. The value reported is the share of
// names before the current one: four names give 0, 0.25, 0.5 and 0.75.
void CLoadAssetBundles::UnloadAssetBundles(const std::vector<std::string>& list,
                                           const std::function<void(float)>& progressCallback) {
    for (size_t i = 0; i < list.size(); ++i) {
        UnloadAssetBundle(list[i], true);
        if (progressCallback)
            progressCallback(static_cast<float>(i) / static_cast<float>(list.size()));
    }
}

// An empty name marks a package already unloaded with `true`, which has nothing left to remove.
void CLoadAssetBundles::UnloadAssetBundle(const std::shared_ptr<AssetBundlePackage>& bundle, bool b) {
    if (!bundle || bundle->name.empty())
        return;
    // Comes before Unload, which may empty the name used here as the key.
    forget(bundle->name);
    bundle->Unload(b);
}

// Empties both tables; the bundle kept in lastSceneBundle is not touched. Dependencies need the
// null test because failed loads are entered there too.
void CLoadAssetBundles::UnloadAllAssetBundle() {
    for (const auto& [name, package] : allAssetBundleDic)
        package->Unload(true);
    allAssetBundleDic.clear();
    for (const auto& [name, bundle] : dependsAssetbundleList)
        if (bundle)
            bundle->unload(true);
    dependsAssetbundleList.clear();
}

// A timed trial load of "cube.data" with its own bundle handles, outside the tables and without
// needing the component's manifest. The logged truth values answer "is it null?", so "False" means
// that the step succeeded.
void CLoadAssetBundles::setdataCube() {
    const std::string folder = packagedFolder() + "/";
    const double start = engine::Time::now(engine::Clock::Real);
    const std::shared_ptr<engine::AssetBundle> manifestBundle = loadQuietly(folder + packagedManifest);
    Log::i(tag, boolText(manifestBundle == nullptr));
    if (!manifestBundle)
        return;
    const std::shared_ptr<engine::AssetBundleManifest> setManifest = manifestBundle->loadManifest();
    Log::i(tag, boolText(setManifest == nullptr));
    const std::vector<std::string> dependencies =
        setManifest ? setManifest->getAllDependencies("cube.data") : std::vector<std::string>();
    Log::i(tag, std::to_string(dependencies.size()));
    // Keeps the dependency bundles referenced until the function ends, so that they are still
    // there when the template is built.
    std::vector<std::shared_ptr<engine::AssetBundle>> held;
    for (const std::string& name : dependencies) {
        Log::i(tag, "depends " + name);
        held.push_back(loadQuietly(folder + name));
    }
    const double loaded = engine::Time::now(engine::Clock::Real);
    const std::shared_ptr<engine::AssetBundle> cube = loadQuietly(folder + "cube.data");
    Log::i(tag, boolText(cube == nullptr));
    const AssetObject prefab = cube ? cube->loadAsset("cube", engine::AssetKind::Template) : nullptr;
    Log::i(tag, boolText(prefab == nullptr));
    if (prefab) {
        if (std::unique_ptr<engine::Node> copy = prefab->buildTemplate())
            engine::Node::adopt(std::move(copy));
        // Time1 covers the manifest and the dependencies, Time2 the cube's bundle, its asset and
        // the building of the node, in whole milliseconds with the rest cut off. With start 2.0,
        // loaded 2.25 and an end at 2.3125 the line shows 250 and 62.
        Log::i(tag, fmt::format("LoadView Time1:{} Time2:{}", static_cast<int>((loaded - start) * 1000),
                                static_cast<int>((engine::Time::now(engine::Clock::Real) - loaded) * 1000)));
    }
}

} // namespace app::CC_Module
