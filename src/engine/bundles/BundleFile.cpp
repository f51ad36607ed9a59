/*
 * Reads and writes bundles, which are ustar archives with the manifest bundle.json as their first
 * member. `BundleWriter::add` checks and collects contents along with their manifest entries, and
 * `archive` lays them out. `BundleFile::open` walks the headers, notes where each member lies and
 * checks the manifest against them; `read` later fetches one member and compares its digest. Both
 * directions share the field table, the checksum and the name rules, so a change to these affects
 * existing bundles as well as new ones.
 */
#include "engine/bundles/BundleFile.h"

#include "base/Digest.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fmt/format.h>
#include <fstream>

namespace engine {

namespace {

// The unit of the tar format: a header fills one block, and contents are padded to whole ones.
constexpr size_t block = 512;

struct KindName {
    AssetKind kind;
    // Written into manifests by `nameOf` and read back by `parseAssetKind`, so a renamed kind
    // makes `open` refuse bundles that use the old name.
    std::string_view name;
    // Lower case and without the dot, as `kindOfSuffix` compares them. Scenes have none because
    // `kindOfPath` tells them by their path.
    std::vector<std::string_view> suffixes;
};

// Templates are our ".xml"; "rendertexture" is the lower-cased form of the suffix in which the table is written.
const std::vector<KindName> kinds{
    {AssetKind::Template, "template", {"xml"}},
    {AssetKind::Scene, "scene", {}},
    {AssetKind::Audio, "audio", {"wav", "mp3", "ogg"}},
    {AssetKind::Shader, "shader", {"shader"}},
    {AssetKind::Text, "text", {"json", "lua", "bytes", "txt"}},
    {AssetKind::Font, "font", {"ttf", "otf", "cginc", "mp4", "asset"}},
    {AssetKind::Sprite, "sprite", {"png", "jpg", "jpeg", "tga", "tif", "tiff", "psd", "svg"}},
    {AssetKind::RenderTexture, "renderTexture", {"rendertexture"}},
    {AssetKind::SpriteAtlas, "spriteAtlas", {"spriteatlas"}},
    {AssetKind::Mesh, "mesh", {"fbx", "obj", "maya", "max"}},
    {AssetKind::Animation, "animation", {"anim"}},
    {AssetKind::Material, "material", {"mat"}},
    {AssetKind::Controller, "controller", {"controller"}},
};

// The ustar header's fields that we write or check.
struct Field {
    size_t offset, length;
};
constexpr Field nameField{0, 100}, modeField{100, 8}, uidField{108, 8}, gidField{116, 8}, sizeField{124, 12},
    mtimeField{136, 12}, sumField{148, 8}, typeField{156, 1}, magicField{257, 6}, versionField{263, 2},
    prefixField{345, 155};

std::string_view fieldOf(std::string_view header, Field field) {
    const std::string_view raw = header.substr(field.offset, field.length);
    // A value that fills its field has no closing NUL, as with a name of exactly 100 characters;
    // the field's length then ends it.
    return raw.substr(0, std::min(raw.find('\0'), raw.size()));
}

std::optional<uint64_t> octal(std::string_view text) {
    // Tar numbers end with a NUL or a space. The explicit length of 2 is needed because the
    // literal would otherwise end at its NUL.
    text = text.substr(0, std::min(text.find_first_of(std::string_view("\0 ", 2)), text.size()));
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (const char digit : text) {
        // Multiplying a greater value by 8 would overflow 64 bits. As an example of the loop,
        // "0000644" gives 6 * 64 + 4 * 8 + 4 = 420.
        if (digit < '0' || digit > '7' || value > (UINT64_MAX >> 3))
            return std::nullopt;
        value = value * 8 + static_cast<uint64_t>(digit - '0');
    }
    return value;
}

unsigned checksumOf(std::string_view header) {
    unsigned sum = 0;
    // The sum's own field counts as eight spaces, so the result is the same before and after it is
    // filled in. Bytes are taken as unsigned, since `char` may be signed and would give another
    // sum.
    for (size_t i = 0; i < block; ++i)
        sum += i >= sumField.offset && i < sumField.offset + sumField.length ? ' ' : static_cast<uint8_t>(header[i]);
    return sum;
}

// Replaces as many bytes as the value has, which keeps the header's length. The value must fit its
// field, or it would run into the next one; a shorter one leaves the NULs behind it.
void put(std::string& header, Field field, std::string_view value) {
    header.replace(field.offset, value.size(), value);
}

void putOctal(std::string& header, Field field, uint64_t value) {
    // One place is left for the closing NUL: in the size field of 12, a size of 5 becomes
    // "00000000005", and the 11 digits suffice below 8 GiB.
    put(header, field, fmt::format("{:0{}o}", value, field.length - 1));
}

/// Splits a name into the ustar prefix and name, at a "/" where both fit; none when it cannot be done.
std::optional<std::pair<std::string, std::string>> splitName(const std::string& path) {
    if (path.size() <= nameField.length)
        return std::pair{std::string(), path};
    // Takes the first slash that leaves at most 100 characters after it. In a path of 120 with
    // slashes at 10 and 40, the first leaves 109, which is too long, and the second 79, so the
    // prefix has 40.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (slash <= prefixField.length && path.size() - slash - 1 <= nameField.length)
            return std::pair{path.substr(0, slash), path.substr(slash + 1)};
    return std::nullopt;
}

std::string headerOf(const std::string& path, uint64_t size) {
    // `value` throws for a name that cannot be split, so `BundleWriter::add` turns such names away
    // beforehand.
    const auto [prefix, name] = splitName(path).value();
    std::string header(block, '\0');
    put(header, nameField, name);
    putOctal(header, modeField, 0644);
    // Owner and time are fixed at 0, so the archive's bytes depend on its members alone.
    putOctal(header, uidField, 0);
    putOctal(header, gidField, 0);
    putOctal(header, sizeField, size);
    putOctal(header, mtimeField, 0);
    put(header, typeField, "0");
    put(header, magicField, std::string_view("ustar\0", 6));
    put(header, versionField, "00");
    put(header, prefixField, prefix);
    // Must come last, since it covers the other fields. Six digits are enough: 512 bytes of 255
    // make 130560, or 377000 in octal.
    put(header, sumField, fmt::format("{:06o}", checksumOf(header)) + std::string("\0 ", 2));
    return header;
}

} // namespace

AssetKind kindOfSuffix(std::string_view suffix) {
    const std::string lower = base::toLower(suffix);
    for (const KindName& entry : kinds)
        for (const std::string_view known : entry.suffixes)
            if (known == lower)
                return entry.kind;
    return AssetKind::None;
}

AssetKind kindOfPath(std::string_view path) {
    const std::string lower = base::toLower(path);
    // Tested before the suffix, by which a scene would count as a template.
    // "ui/scenes/main.scene.xml" is a scene, but "ui/main.scene.xml" is a template.
    if (lower.ends_with(".scene.xml") && (lower.starts_with("scenes/") || lower.find("/scenes/") != std::string::npos))
        return AssetKind::Scene;
    const size_t dot = lower.rfind('.');
    // The suffix runs from the last dot of the whole path. In "a.b/file" it is "b/file", which no
    // kind has.
    return dot == std::string::npos || dot < 1 ? AssetKind::None
                                               : kindOfSuffix(std::string_view(lower).substr(dot + 1));
}

std::string_view nameOf(AssetKind kind) {
    for (const KindName& entry : kinds)
        if (entry.kind == kind)
            return entry.name;
    return "none";
}

// Tells an unknown name, which gives no value, from "none", which is a valid kind but not in the
// table.
std::optional<AssetKind> parseAssetKind(std::string_view name) {
    for (const KindName& entry : kinds)
        if (entry.name == name)
            return entry.kind;
    if (name == "none")
        return AssetKind::None;
    return std::nullopt;
}

bool isSafeMemberName(std::string_view name) {
    // A NUL would cut the name short in its header field, where `fieldOf` stops at it.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    for (const std::string& part : base::split(name, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

std::string BundleManifest::toJson() const {
    base::Json assetList = base::Json::object();
    for (const auto& [path, entry] : assets)
        assetList.set(path, base::Json::object({{"kind", nameOf(entry.kind)}, {"md5", entry.md5}}));
    return base::Json::object(
               {{"format", format}, {"name", name}, {"dependencies", dependencies}, {"assets", assetList}})
        .dumpIndented();
}

std::optional<BundleManifest> BundleManifest::fromJson(std::string_view text, std::string* error) {
    const auto fail = [error](std::string reason) -> std::optional<BundleManifest> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    const base::Json json = base::Json::parse(text);
    if (!json.isObject())
        return fail("bundle.json is no JSON object");
    // Checked before anything else is taken from the manifest, as another format may mean other
    // contents.
    if (json["format"] != base::Json(format))
        return fail(fmt::format("bundle.json has the format {}, not {}", json["format"].dump(), format));
    BundleManifest manifest;
    manifest.name = json["name"].asText();
    for (const base::Json& dependency : json["dependencies"])
        manifest.dependencies.push_back(dependency.asText());
    for (const auto& [path, entry] : json["assets"].members()) {
        const std::optional<AssetKind> kind = parseAssetKind(entry["kind"].asText());
        // One bad entry refuses the whole manifest, so a bundle does not open with assets silently
        // left out.
        if (!isSafeMemberName(path) || !kind)
            return fail(fmt::format("bundle.json lists the asset \"{}\" badly", path));
        manifest.assets.emplace_back(path, Entry{*kind, entry["md5"].asText()});
    }
    return manifest;
}

std::optional<BundleFile> BundleFile::open(const base::Path& file, std::string* error) {
    const auto fail = [&](std::string_view reason) -> std::optional<BundleFile> {
        if (error)
            *error = fmt::format("{}: {}", file.string(), reason);
        return std::nullopt;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return fail("there is no such bundle");
    in.seekg(0, std::ios::end);
    const uint64_t length = static_cast<uint64_t>(in.tellg());

    BundleFile bundle;
    bundle._path = file;
    std::string header(block, '\0');
    std::optional<std::string> manifestText;
    // Ends at a block of zeros or when less than a block is left, so a file without the closing
    // zeros is accepted too.
    for (uint64_t offset = 0; offset + block <= length;) {
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(header.data(), block))
            return fail("it cannot be read");
        if (header.find_first_not_of('\0') == std::string::npos)
            break;
        // `fieldOf` drops the closing NUL. Old GNU archives have a space in its place and are
        // refused here.
        if (fieldOf(header, magicField) != "ustar")
            return fail(fmt::format("the header at {} is no ustar header", offset));
        // A malformed checksum gives no value, which equals no number, so it fails here as well.
        if (octal(fieldOf(header, sumField)) != checksumOf(header))
            return fail(fmt::format("the header at {} has a wrong checksum", offset));
        const std::optional<uint64_t> size = octal(fieldOf(header, sizeField));
        // The loop's condition makes sure that this subtraction does not go below 0. Adding the
        // size to the offset instead could overflow with a huge size.
        if (!size || *size > length - offset - block)
            return fail(fmt::format("the member at {} runs past the end", offset));
        std::string name(fieldOf(header, nameField));
        if (const std::string_view prefix = fieldOf(header, prefixField); !prefix.empty())
            name = fmt::format("{}/{}", prefix, name);
        const char type = header[typeField.offset];
        // '0' and NUL both mark a regular file; folders, links and extension headers are refused.
        if (type != '0' && type != '\0')
            return fail(fmt::format("\"{}\" is no plain file", name));
        if (!isSafeMemberName(name))
            return fail(fmt::format("the member name \"{}\" is unsafe", name));
        if (bundle._members.empty() && name != BundleManifest::memberName)
            return fail("its first member is not bundle.json");
        bundle._members[name] = {offset + block, *size};
        if (!manifestText)
            manifestText = bundle.read(name);
        // Skips the header and the content rounded up to whole blocks: for 700 bytes, (700 + 511)
        // / 512 is 2, so the next header is 512 + 1024 = 1536 bytes on.
        offset += block + (*size + block - 1) / block * block;
    }
    // Comes about when the loop saw no member: the file is shorter than a block or begins with
    // zeros.
    if (!manifestText)
        return fail("it has no bundle.json");
    std::string reason;
    std::optional<BundleManifest> manifest = BundleManifest::fromJson(*manifestText, &reason);
    if (!manifest)
        return fail(reason);
    // The check goes one way: each listed asset needs a member, but a member that is not listed is
    // no error.
    for (const auto& [path, entry] : manifest->assets)
        if (!bundle._members.contains(path))
            return fail(fmt::format("bundle.json lists \"{}\", which it lacks", path));
    bundle._manifest = std::move(*manifest);
    return bundle;
}

std::optional<std::string> BundleFile::read(const std::string& member) const {
    const auto found = _members.find(member);
    if (found == _members.end())
        return std::nullopt;
    // Opened anew for each member, so the file must stay at its path for as long as assets are
    // read.
    std::ifstream in(_path, std::ios::binary);
    std::string bytes(found->second.size, '\0');
    in.seekg(static_cast<std::streamoff>(found->second.offset));
    // Fails when the file has been removed or shortened since `open` measured it.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    // The headers' checksums cover only the headers: a member damaged on disk shows in its digest alone.
    for (const auto& [path, entry] : _manifest.assets)
        if (path == member && !entry.md5.empty() && base::md5(bytes) != entry.md5) {
            base::logError("{}: the asset \"{}\" is damaged, its bytes differ from their digest", _path.string(),
                           member);
            return std::nullopt;
        }
    // A member without an entry, or with an empty digest, comes back unchecked.
    return bytes;
}

bool BundleWriter::add(std::string_view path, std::string content) {
    const std::string name = base::toLower(base::replaceAll(path, "\\", "/"));
    // Everything is checked before anything is stored, so a refused asset leaves the writer as it
    // was. The manifest's own name is reserved because `archive` writes that member itself.
    if (name.size() > maxNameLength || !isSafeMemberName(name) || !splitName(name) ||
        name == BundleManifest::memberName)
        return false;
    // The digest must be taken before the content is moved away below.
    _manifest.assets.emplace_back(name, BundleManifest::Entry{kindOfPath(name), base::md5(content)});
    _contents.emplace_back(name, std::move(content));
    return true;
}

std::string BundleWriter::archive() const {
    std::string out;
    const auto append = [&out](const std::string& name, const std::string& content) {
        out += headerOf(name, content.size());
        out += content;
        // Fills the last block: 700 bytes leave 188 in it and need 324 more. The outer remainder
        // turns 512 into 0 when the content already ends on a block.
        out.append((block - content.size() % block) % block, '\0');
    };
    // The manifest goes first, as `open` insists.
    append(BundleManifest::memberName, _manifest.toJson());
    for (const auto& [name, content] : _contents)
        append(name, content);
    // Two blocks of zeros close a tar archive; `open` stops at the first.
    out.append(2 * block, '\0');
    return out;
}

base::Saved BundleWriter::write(const base::Path& file) const {
    return base::writeFile(file, archive());
}

} // namespace engine
