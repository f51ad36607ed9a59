/*
 * Finds templates and sprites by name and keeps them in maps, so that a repeated request is
 * answered from memory. `build` chooses the source of a template: in bundle mode the loaded
 * templates' bundle, otherwise the package. Bundles come in through `Init` or `loadAssetBundle`,
 * and the templates' bundle must be there before the first template is asked for, because building
 * does not load it.
 */
#include "app/core/resources/ResourceManager.h"

#include "app/core/AppConfig.h"
#include "app/core/util/UtilTools.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

namespace {

std::string pathInBundle(const std::string& assetName) {
    // "Button" becomes "Assets/BundlesResources/Prefabs/Button.xml".
    return ResourceManager::prefabsPrefix + assetName + ResourceManager::prefabsExt;
}

} // namespace

void ResourceManager::Init(std::vector<std::string> fileArr, Action initDone) {
    if (!fileArr.empty())
        startTask(loadBundles(std::move(fileArr), std::move(initDone)));
}

Task ResourceManager::loadBundles(std::vector<std::string> names, Action done) {
    mLoadedAssetBundles.clear();
    for (const std::string& name : names) {
        if (loadAssetBundle(name))
            mLoadedAssetBundles[name].m_ReferencedCount = 0;
        // Waits after each bundle, a failed one too, so that reading several does not hold up a
        // single frame.
        co_await endOfFrame();
    }
    done();
}

std::shared_ptr<AssetBundle> ResourceManager::loadAssetBundle(const std::string& name) {
    // The entry is made before the file is read, so a failure stays behind as a null bundle and is
    // not retried until `loadBundles` clears the map.
    const auto [entry, isNew] = mLoadedAssetBundles.try_emplace(name);
    AssetBundleInfo& info = entry->second;
    if (isNew)
        info.m_AssetBundle = openBundle(UtilTools::AssetBundleLocalExtractPath() + name);
    ++info.m_ReferencedCount;
    return info.m_AssetBundle;
}

Ref<Node> ResourceManager::getGameObjectCache(const std::string& assetName) {
    Ref<Node>& cached = objCache[assetName];
    if (cached)
        return cached;
    logInfo("{}", AppConfig::BundleMode ? "prefabsName:" + pathInBundle(assetName) : "从资源中获取：" + assetName);
    // A missing template leaves the entry empty, so the next call looks for it again.
    if (std::unique_ptr<Node> tree = build("Prefabs/", assetName))
        cached = Node::adopt(std::move(tree), shelf());
    return cached;
}

Ref<Node> ResourceManager::getGameObject(const std::string& assetName) {
    Ref<Node>& shared = gameObjectMap[assetName];
    if (shared)
        return shared;
    logInfo("Prefabs/Panels/{}", assetName);
    if (std::unique_ptr<Node> tree = build("Prefabs/Panels/", assetName))
        shared = Node::adopt(std::move(tree));
    else
        logError("There is no template \"{}\"", assetName);
    return shared;
}

Sprite ResourceManager::getSprite(const std::string& name) {
    Sprite& cached = spriteMap[name];
    if (!cached) {
        logInfo("加载图片：Textures/{}", name);
        cached = Sprite::load("Textures/" + name);
    }
    // The fallback is not stored. For a sprite found only at the plain name, each call tries
    // "Textures/" again first.
    return cached ? cached : Sprite::load(name);
}

void ResourceManager::onDestroy() {
    logInfo("ResourceManager____________________destroy!");
}

std::unique_ptr<Node> ResourceManager::buildFromBundle(const std::string& assetName) {
    if (!AppConfig::BundleMode)
        return nullptr;
    const auto found = mLoadedAssetBundles.find(prefabsName);
    if (found == mLoadedAssetBundles.end() || !found->second.m_AssetBundle)
        return nullptr;
    return found->second.m_AssetBundle->buildTemplate(pathInBundle(assetName));
}

std::unique_ptr<Node> ResourceManager::build(const std::string& packagedFolder, const std::string& assetName) {
    // No fallback to the package in this mode, and `packagedFolder` plays no part: the path in the
    // bundle is made from the name alone.
    if (AppConfig::BundleMode)
        return buildFromBundle(assetName);
    // The folder goes first, so "Prefabs/Button" wins over a template at "Button".
    for (const std::string& path : {packagedFolder + assetName, assetName}) {
        if (Templates::exists(path))
            return Templates::build(path);
    }
    return nullptr;
}

/// A hidden parent, under which the templates run no hooks although their copies will.
Node& ResourceManager::shelf() {
    if (!_shelf) {
        _shelf = Node::create("Templates", node(), NodeKind::Plain);
        // Switched off before the first template is adopted, so none of them ever has an active
        // parent here.
        _shelf->setActive(false);
    }
    return *_shelf;
}

} // namespace app
