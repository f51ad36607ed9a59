/*
 * Opens bundles, hands out their assets, and offers loaded bundles to the engine as a source of
 * scenes and sprites. `loadFromFile` notes each bundle in a program-wide list and registers
 * lookups that walk `allLoaded` on every request. In a bundle, `findAsset` turns a name into a
 * path and `loadAsset` reads the bytes and caches the handle, from which sprites, clips and trees
 * are made on demand. `unload` marks the bundle, and from then on `allLoaded` skips it and
 * `loadAsset` gives null.
 */
#include "engine/bundles/AssetBundle.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Element.h"
#include "engine/templates/Templates.h"

#include <set>

namespace engine {

namespace {

// Keyed by URL and version. The pointers are strong, so a bundle stays alive here even when no
// caller holds it.
std::map<std::string, std::shared_ptr<AssetBundle>>& downloadCache() {
    static std::map<std::string, std::shared_ptr<AssetBundle>> cache;
    return cache;
}

// Weak pointers, so that being listed does not keep a bundle alive. They stand in the order of
// loading, which decides whose asset is found first.
std::vector<std::weak_ptr<AssetBundle>>& loadedBundles() {
    static std::vector<std::weak_ptr<AssetBundle>> bundles;
    return bundles;
}

// Cuts at the first dot, not the last: "scenes/main.scene.xml" gives "main". Without a slash,
// `rfind` gives npos, and adding 1 wraps to 0, so the whole text is the file name.
std::string shortNameOf(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.find('.')));
}

// The earliest loaded bundle with such a scene wins. The bytes read for an `exists` query stay in
// the bundle's cache, so the build that follows need not read them again.
std::shared_ptr<BundleAsset> findLoadedScene(std::string_view name) {
    for (const std::shared_ptr<AssetBundle>& bundle : AssetBundle::allLoaded())
        if (std::shared_ptr<BundleAsset> scene = bundle->loadAsset(name, AssetKind::Scene))
            return scene;
    return nullptr;
}

/// Scenes of loaded bundles come before the packaged ones of the same name, once a bundle with scenes was loaded.
void offerScenes() {
    static bool offered = false;
    // Registering twice would wrap the source around itself and search the bundles twice.
    if (std::exchange(offered, true))
        return;
    // Taken before it is replaced, as the new source falls back on it. Either of its functions may
    // be empty, hence the tests before the calls.
    const Scenes::Source packaged = Scenes::source();
    Scenes::setSource({.exists =
                           [packaged](std::string_view name) {
                               return findLoadedScene(name) || (packaged.exists && packaged.exists(name));
                           },
                       .build =
                           [packaged](std::string_view name, Node& holder) {
                               if (const std::shared_ptr<BundleAsset> scene = findLoadedScene(name))
                                   Templates::buildChildrenFromText(scene->path(), scene->bytes(), holder);
                               else if (packaged.build)
                                   packaged.build(name, holder);
                           }});
}

/// Art of loaded bundles, for templates that name it by its path.
void offerSprites() {
    static bool offered = false;
    if (std::exchange(offered, true))
        return;
    Sprite::addSource([](std::string_view path) {
        for (const std::shared_ptr<AssetBundle>& bundle : AssetBundle::allLoaded())
            if (const std::shared_ptr<BundleAsset> art = bundle->loadAsset(path, AssetKind::Sprite))
                return art->sprite();
        // An empty sprite says that no loaded bundle has this art.
        return Sprite();
    });
}

} // namespace

std::shared_ptr<BundleAsset> BundleAsset::loadPackaged(std::string_view path, AssetKind kind) {
    const std::string name(path);
    switch (kind) {
    case AssetKind::Template:
    case AssetKind::Scene: {
        std::optional<std::string> text = base::readFile(templateFolder() / (name + ".xml"));
        return text ? std::make_shared<BundleAsset>(name, kind, std::move(*text)) : nullptr;
    }
    case AssetKind::Sprite: {
        Sprite sprite = Sprite::load(name);
        if (!sprite)
            return nullptr;
        auto asset = std::make_shared<BundleAsset>(name, kind, std::string());
        // The asset has no bytes of its own, so the finished sprite must be set here; `sprite`
        // would otherwise try to decode an empty string. The same holds for the clip below.
        asset->_sprite = std::move(sprite);
        return asset;
    }
    case AssetKind::Audio: {
        std::shared_ptr<AudioClip> clip = AudioClip::load(name);
        if (!clip)
            return nullptr;
        auto asset = std::make_shared<BundleAsset>(name, kind, std::string());
        asset->_audio = std::move(clip);
        return asset;
    }
    case AssetKind::Text: {
        // Unlike for templates, no extension is added, so the name must carry its own.
        std::optional<std::string> text = base::readFile(base::packagedFile("/" + name));
        return text ? std::make_shared<BundleAsset>(name, kind, std::move(*text)) : nullptr;
    }
    default: return nullptr;
    }
}

std::string BundleAsset::shortName() const {
    return shortNameOf(_path);
}

Sprite BundleAsset::sprite() const {
    // Decoding waits for the first call. An asset of another kind gives an empty sprite.
    if (!_sprite && _kind == AssetKind::Sprite)
        _sprite = Sprite::fromBytes(_bytes);
    return _sprite;
}

std::shared_ptr<AudioClip> BundleAsset::audio() const {
    if (!_audio && _kind == AssetKind::Audio)
        _audio = AudioClip::fromBytes(base::Bytes(_bytes.begin(), _bytes.end()), shortName());
    return _audio;
}

std::unique_ptr<Node> BundleAsset::buildTemplate(std::string_view name) const {
    if (_kind != AssetKind::Template && _kind != AssetKind::Scene)
        return nullptr;
    return Templates::buildFromText(_path, _bytes, name.empty() ? shortName() : std::string(name));
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::fromJson(std::string_view text) {
    const base::Json json = base::Json::parse(text);
    // An empty object is accepted and gives a manifest without bundles; a missing one is refused.
    if (!json["bundles"].isObject())
        return nullptr;
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (const auto& [bundle, dependencies] : json["bundles"].members()) {
        std::vector<std::string> names;
        for (const base::Json& name : dependencies)
            names.push_back(name.asText());
        manifest->add(bundle, std::move(names));
    }
    return manifest;
}

std::string AssetBundleManifest::toJson() const {
    base::Json bundles = base::Json::object();
    for (const auto& [bundle, dependencies] : _bundles)
        bundles.set(bundle, dependencies);
    return base::Json::object({{"bundles", bundles}}).dumpIndented();
}

// Keeps the order of adding and does not look for the name first. If a name is added twice, it is
// listed twice, and `getDirectDependencies` answers with the first entry.
void AssetBundleManifest::add(const std::string& bundle, std::vector<std::string> directDependencies) {
    _bundles.emplace_back(bundle, std::move(directDependencies));
}

std::vector<std::string> AssetBundleManifest::getAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [bundle, dependencies] : _bundles)
        names.push_back(bundle);
    return names;
}

// A bundle without dependencies and an unknown name both give an empty list.
std::vector<std::string> AssetBundleManifest::getDirectDependencies(const std::string& bundle) const {
    for (const auto& [name, dependencies] : _bundles)
        if (name == bundle)
            return dependencies;
    return {};
}

std::vector<std::string> AssetBundleManifest::getAllDependencies(const std::string& bundle) const {
    // Breadth first over the list as it grows, so that nearer bundles come first and each comes once.
    std::vector<std::string> all;
    // The bundle itself counts as seen, so a cycle back to it does not list it as its own
    // dependency.
    std::set<std::string> seen{bundle};
    const auto addDependenciesOf = [&](const std::string& name) {
        for (std::string& dependency : getDirectDependencies(name))
            if (seen.insert(dependency).second)
                all.push_back(std::move(dependency));
    };
    addDependenciesOf(bundle);
    // Say a needs b and c, b needs d, and c needs d and a. The list starts as b, c; b adds d; c
    // adds nothing, since d and a were seen. The size is read anew on each pass, and the loop ends
    // because a name enters once.
    for (size_t next = 0; next < all.size(); ++next)
        addDependenciesOf(std::string(all[next])); // a copy, since the list grows under it
    return all;
}

std::shared_ptr<AssetBundle> AssetBundle::loadFromFile(const base::Path& file) {
    std::string error;
    std::optional<BundleFile> opened = BundleFile::open(file, &error);
    if (!opened) {
        base::logError("{}", error);
        return nullptr;
    }
    // `make_shared` cannot reach the private constructor.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(*opened)));
    // Entries of bundles that are gone are dropped at each load, so the list does not grow without
    // end.
    std::erase_if(loadedBundles(), [](const auto& known) { return known.expired(); });
    loadedBundles().push_back(bundle);
    // The bundle must already be able to answer by now, since the lookups registered here find it
    // through the list.
    if (!bundle->getAllScenePaths().empty())
        offerScenes();
    offerSprites();
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::loadFromCacheOrDownload(const std::string& url, uint32_t version) {
    const std::string key = fmt::format("{}#{}", url, version);
    // A reference into the map, so the assignment below fills the entry. A failed load leaves it
    // null, and the next call tries again; a bundle unloaded in the meantime is loaded anew. For
    // "ui.bundle" and version 3 the key is "ui.bundle#3".
    std::shared_ptr<AssetBundle>& cached = downloadCache()[key];
    if (!cached || !cached->isLoaded()) {
        const std::string_view scheme = "file://";
        cached = loadFromFile(url.starts_with(scheme) ? url.substr(scheme.size()) : url);
    }
    return cached;
}

void AssetBundle::clearCache() {
    downloadCache().clear();
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::allLoaded() {
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    // Locking gives strong pointers, so the bundles live for as long as the caller walks the
    // result.
    for (const auto& known : loadedBundles())
        if (std::shared_ptr<AssetBundle> bundle = known.lock(); bundle && bundle->isLoaded())
            bundles.push_back(std::move(bundle));
    return bundles;
}

std::vector<std::string> AssetBundle::getAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [path, entry] : manifest().assets)
        names.push_back(path);
    return names;
}

std::string AssetBundle::findAsset(std::string_view name, AssetKind kind) const {
    // Only the wanted name is lowered here; the paths are lower case already, as
    // `BundleWriter::add` stores them.
    const std::string wanted = base::toLower(name);
    const auto fits = [kind](const BundleManifest::Entry& entry) {
        return kind == AssetKind::None || entry.kind == kind;
    };
    // Full paths are tried over the whole list first, so that an earlier asset's short name cannot
    // hide an exact path.
    for (const auto& [path, entry] : manifest().assets)
        if (path == wanted && fits(entry))
            return path;
    // Assets may share a short name, and the first of a fitting kind wins. With "prefabs/cube.xml"
    // before "art/cube.png", "Cube" finds the former, but the latter when a sprite is wanted.
    // "cube.xml" finds neither, as short names have no extension.
    for (const auto& [path, entry] : manifest().assets)
        if (shortNameOf(path) == wanted && fits(entry))
            return path;
    return {};
}

std::shared_ptr<BundleAsset> AssetBundle::loadAsset(std::string_view name, AssetKind kind) {
    if (!_isLoaded)
        return nullptr;
    const std::string path = findAsset(name, kind);
    if (path.empty())
        return nullptr;
    // The lookup creates an empty entry, which a failed read must remove again. `loaded` refers to
    // nothing after that erase, so the function returns at once.
    std::shared_ptr<BundleAsset>& loaded = _loaded[path];
    if (!loaded) {
        std::optional<std::string> bytes = _file.read(path);
        if (!bytes) {
            base::logError("{}: the asset \"{}\" can no longer be read", _file.path().string(), path);
            _loaded.erase(path);
            return nullptr;
        }
        loaded = std::make_shared<BundleAsset>(path, kindOfPath(path), std::move(*bytes));
    }
    return loaded;
}

std::vector<std::shared_ptr<BundleAsset>> AssetBundle::loadAllAssets() {
    std::vector<std::shared_ptr<BundleAsset>> assets;
    // Assets that cannot be read are left out, so the result can be shorter than the list of
    // names.
    for (const std::string& path : getAllAssetNames())
        if (std::shared_ptr<BundleAsset> asset = loadAsset(path))
            assets.push_back(std::move(asset));
    return assets;
}

std::shared_ptr<AssetBundleManifest> AssetBundle::loadManifest() {
    // The name has capitals, but `findAsset` ignores case.
    const std::shared_ptr<BundleAsset> asset = loadAsset(AssetBundleManifest::assetName);
    return asset ? AssetBundleManifest::fromJson(asset->bytes()) : nullptr;
}

std::vector<std::string> AssetBundle::getAllScenePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : manifest().assets)
        if (entry.kind == AssetKind::Scene)
            paths.push_back(path);
    return paths;
}

void AssetBundle::unload(bool unloadAllLoadedObjects) {
    // Not set back anywhere in the class: using the file again takes a new load. If the cached
    // assets are not cleared, they stay in memory until the bundle itself is destroyed.
    _isLoaded = false;
    if (unloadAllLoadedObjects)
        _loaded.clear();
}

} // namespace engine
