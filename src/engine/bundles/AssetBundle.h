// A loaded bundle of our format: assets by path or short name, templates built from it, the set manifest, and the
// cache of bundles read from "file://" URLs.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/bundles/BundleFile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <memory>

namespace engine {

/// One asset taken from a bundle. Its bytes and the objects made of them live as long as a handle does, also after the
/// bundle was unloaded.
class BundleAsset {
public:
    BundleAsset(std::string path, AssetKind kind, std::string bytes)
        : _path(std::move(path)), _kind(kind), _bytes(std::move(bytes)) {}

    /// The packaged resource at a path without extension, as the engine finds it: a template under content/ui/, art,
    /// a sound, or another file of content/ for a text. Null when there is none of that kind.
    static std::shared_ptr<BundleAsset> loadPackaged(std::string_view path, AssetKind kind);

    const std::string& path() const { return _path; }
    /// The file name without folder and extension: "cube" for "prefabs/cube.xml".
    std::string shortName() const;
    AssetKind kind() const { return _kind; }
    const std::string& bytes() const { return _bytes; }

    /// Made once, on first use; none when the bytes are no picture or sound.
    Sprite sprite() const;
    std::shared_ptr<AudioClip> audio() const;
    /// A new tree outside the scenes, named `name` (by default the short name) unless the template names it.
    std::unique_ptr<Node> buildTemplate(std::string_view name = {}) const;

private:
    std::string _path;
    AssetKind _kind;
    std::string _bytes;
    mutable Sprite _sprite;
    mutable std::shared_ptr<AudioClip> _audio;
};

/// The dependencies of a bundle set, as the packer writes them into the asset "AssetBundleManifest" of the set's
/// manifest bundle.
class AssetBundleManifest {
public:
    static constexpr const char* assetName = "AssetBundleManifest";

    /// None when the text is no such manifest.
    static std::shared_ptr<AssetBundleManifest> fromJson(std::string_view text);
    std::string toJson() const;

    void add(const std::string& bundle, std::vector<std::string> directDependencies);
    std::vector<std::string> getAllAssetBundles() const;
    std::vector<std::string> getDirectDependencies(const std::string& bundle) const;
    /// Direct and indirect, each once, nearest first; a cycle ends where it closes.
    std::vector<std::string> getAllDependencies(const std::string& bundle) const;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> _bundles;
};

class AssetBundle {
public:
    /// Null, with an error logged, when the file is no bundle of ours.
    static std::shared_ptr<AssetBundle> loadFromFile(const base::Path& file);
    /// A "file://" URL (or a bare path), read once per URL and version and kept until `clearCache`.
    static std::shared_ptr<AssetBundle> loadFromCacheOrDownload(const std::string& url, uint32_t version);
    static void clearCache();

    /// The bundles loaded and not yet unloaded.
    static std::vector<std::shared_ptr<AssetBundle>> allLoaded();

    const std::string& name() const { return _file.manifest().name; }
    const base::Path& path() const { return _file.path(); }
    const BundleManifest& manifest() const { return _file.manifest(); }
    bool isLoaded() const { return _isLoaded; }

    /// The full lower-cased paths of all assets, in the bundle's order.
    std::vector<std::string> getAllAssetNames() const;
    /// A full path or a short name ("cube"), in any case; `AssetKind::None` takes any kind. Empty when there is none.
    std::string findAsset(std::string_view name, AssetKind kind = AssetKind::None) const;
    bool contains(std::string_view name) const { return !findAsset(name).empty(); }

    /// The same handle for the same asset until the bundle is unloaded with its objects; null when there is none or
    /// the bundle was unloaded.
    std::shared_ptr<BundleAsset> loadAsset(std::string_view name, AssetKind kind = AssetKind::None);
    std::vector<std::shared_ptr<BundleAsset>> loadAllAssets();
    std::shared_ptr<AssetBundleManifest> loadManifest();

    /// The paths of the scenes in the bundle.
    std::vector<std::string> getAllScenePaths() const;

    /// The bundle's file is let go. With `unloadAllLoadedObjects` its cache of loaded assets goes too; handles that
    /// callers hold keep their assets alive either way.
    void unload(bool unloadAllLoadedObjects);

private:
    explicit AssetBundle(BundleFile file) : _file(std::move(file)) {}

    BundleFile _file;
    std::map<std::string, std::shared_ptr<BundleAsset>> _loaded;
    bool _isLoaded = true;
};

} // namespace engine
