// Our bundle format: an uncompressed POSIX ustar archive whose first member "bundle.json" describes the rest. Plain
// `tar` can list and extract it, and a member is read in place, at its offset, without unpacking the archive.
#pragma once

#include "base/Files.h"
#include "base/OrderedMap.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What an asset is loaded as; it follows from the lower-cased suffix of its path.
enum class AssetKind {
    None,
    Template,
    Scene,
    Audio,
    Shader,
    Text,
    Font,
    Sprite,
    RenderTexture,
    SpriteAtlas,
    Mesh,
    Animation,
    Material,
    Controller, ///< A kind that no asset has: look-ups by it find nothing.
};

/// The kind of a lower-case suffix without its dot ("png"); `None` for one the table lacks.
AssetKind kindOfSuffix(std::string_view suffix);
/// The kind of a path: a template under "scenes/" that ends in ".scene.xml" is a scene, else its suffix decides.
AssetKind kindOfPath(std::string_view path);
std::string_view nameOf(AssetKind kind);
std::optional<AssetKind> parseAssetKind(std::string_view name);

/// The description in "bundle.json".
struct BundleManifest {
    struct Entry {
        AssetKind kind = AssetKind::None;
        std::string md5;
    };
    static constexpr int format = 1;
    static constexpr const char* memberName = "bundle.json";

    std::string name;
    std::vector<std::string> dependencies;
    /// By lower-cased project path with "/" separators, in the archive's order.
    std::vector<std::pair<std::string, Entry>> assets;

    std::string toJson() const;
    /// None, with the reason in `error`, when the text is no manifest of our format.
    static std::optional<BundleManifest> fromJson(std::string_view text, std::string* error = nullptr);
};

/// A member name is safe when it is relative, has no "..", "." or empty part and no backslash.
bool isSafeMemberName(std::string_view name);

/// An opened bundle: its manifest and where each member lies. Reading a member opens the file again at its offset.
class BundleFile {
public:
    /// None, with the reason in `error`, when the file is missing, is no ustar archive, has a bad header checksum, a
    /// member that runs past the end, an unsafe name, or no manifest as its first member.
    static std::optional<BundleFile> open(const base::Path& file, std::string* error = nullptr);

    const base::Path& path() const { return _path; }
    const BundleManifest& manifest() const { return _manifest; }
    bool contains(const std::string& member) const { return _members.contains(member); }
    /// The member's bytes; none when it is missing, the file can no longer be read, or the bytes of a listed asset
    /// differ from their digest, which is logged.
    std::optional<std::string> read(const std::string& member) const;

private:
    struct Span {
        uint64_t offset = 0;
        uint64_t size = 0;
    };

    base::Path _path;
    BundleManifest _manifest;
    std::map<std::string, Span> _members;
};

/// Makes a bundle in memory: the manifest first, then the assets in the order added.
class BundleWriter {
public:
    static constexpr size_t maxNameLength = 255;

    explicit BundleWriter(std::string name) { _manifest.name = std::move(name); }

    void addDependency(std::string bundle) { _manifest.dependencies.push_back(std::move(bundle)); }
    /// False when the lower-cased path is unsafe or longer than a ustar header can hold.
    bool add(std::string_view path, std::string content);
    const BundleManifest& manifest() const { return _manifest; }

    std::string archive() const;
    base::Saved write(const base::Path& file) const;

private:
    BundleManifest _manifest;
    std::vector<std::pair<std::string, std::string>> _contents;
};

} // namespace engine
