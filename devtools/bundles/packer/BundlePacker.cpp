/*
 * Turns a project folder into bundle files and the lists that describe them, in four steps that
 * stop at the first error. The scan is first made into a plan of bundles and their assets; then
 * every asset is read into memory and searched for the names of others, which gives the
 * dependencies. Only after that are bundles written, each adding its rows to the shared lists, and
 * the lists themselves come last because they hold the digests and sizes of what was written.
 * Assets are known throughout by lower-cased paths relative to the project.
 */
#include "devtools/bundles/packer/BundlePacker.h"

#include "app/assets/catalogue/AssetBundleUtils.h"
#include "app/assets/update/FileTool.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "engine/bundles/AssetBundle.h"

#include <filesystem>
#include <set>

namespace devtools {

namespace {

using app::AssetBundleUtils;
using engine::AssetKind;

struct Planned {
    std::string fileName;
    std::string prefix;              ///< The folder of its entries, relative to the project, with a closing "/".
    std::vector<std::string> assets; ///< Relative, lower-cased.
    // File names of other bundles; the set drops repeats and keeps the written order stable.
    std::set<std::string> dependencies;
};

// Strips the root as plain text, so both must agree in case and separators. With root "/p/game",
// "/p/game/ui/a.png" gives "ui/a.png" and the root itself gives an empty text. A path outside the
// root only loses its leading slashes.
std::string relativeTo(const std::string& root, const std::string& path) {
    std::string rest = path.starts_with(root) ? path.substr(root.size()) : path;
    while (rest.starts_with('/'))
        rest.erase(0, 1);
    return rest;
}

// Only these kinds have their bytes searched for asset names; assets of other kinds can be
// depended on but add no dependencies.
bool namesOthers(AssetKind kind) {
    return kind == AssetKind::Template || kind == AssetKind::Scene || kind == AssetKind::Text;
}

// A dot in a folder name is no suffix: "a.b/c" stays whole, since its dot comes before the last
// slash. Without a slash, npos + 1 wraps to 0, so "c.txt" still becomes "c".
std::string withoutSuffix(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < path.rfind('/') + 1 ? path : path.substr(0, dot);
}

/// The bundles that the scan gives, and which bundle each asset goes into; assets are relative and lower-cased.
struct Plan {
    std::vector<Planned> bundles;
    // Holds positions in `bundles` rather than pointers, which would dangle as the vector grows.
    std::map<std::string, size_t> bundleOfAsset;
};

/// The lists written beside the bundles, as the bundles are written.
struct Lists {
    std::string fileList, relyList, index, map;
    engine::AssetBundleManifest manifest;
};

/// Each step gives an error, or nothing when it went through.
using Error = std::string;

Error planBundles(const std::string& source, const std::string& root, Plan& plan) {
    for (const auto& [name, dir] : AssetBundleUtils::FileTool::GetDirFileList(source, true)) {
        // Bundles lie flat in the output folder, so "ui/main" becomes "ui_main".
        Planned bundle{.fileName = base::replaceAll(relativeTo(root, name), "/", "_"),
                       .prefix = relativeTo(root, dir.assetsDir) + "/"};
        // The project folder itself has an empty relative name, which could not name a file.
        if (bundle.fileName.empty())
            bundle.fileName = "root";
        // Entries directly under the project need no prefix, and a lone "/" would match none of
        // their relative paths.
        if (bundle.prefix == "/")
            bundle.prefix.clear();
        for (const auto& [path, unused] : dir.assetsPath_nullDic) {
            const std::string relative = relativeTo(root, path);
            if (relative.size() > engine::BundleWriter::maxNameLength)
                return fmt::format("the path \"{}\" is longer than {} bytes", relative,
                                   engine::BundleWriter::maxNameLength);
            // The bundle is appended after this loop, so the current size is the position it will
            // take. An asset met in two bundles stays in both, but the later one is recorded here.
            plan.bundleOfAsset[relative] = plan.bundles.size();
            bundle.assets.push_back(relative);
        }
        plan.bundles.push_back(std::move(bundle));
    }
    return {};
}

/// Reads every asset, and makes a bundle depend on each other one whose assets its templates or texts name.
Error readAssets(const base::Path& sourceFolder, const std::string& root, Plan& plan,
                 std::map<std::string, std::string>& contents) {
    // The file system keeps the case that the scan gives up, so assets are found again by their lower-cased paths.
    std::map<std::string, base::Path> realPaths;
    for (const base::Path& file : base::listFiles(sourceFolder, base::Depth::Recursive))
        realPaths[base::toLower(file.generic_string())] = file;

    for (Planned& bundle : plan.bundles) {
        for (const std::string& asset : bundle.assets) {
            std::optional<std::string> bytes = base::readFile(realPaths[root + "/" + asset]);
            if (!bytes)
                return "cannot read " + asset;
            if (namesOthers(engine::kindOfPath(asset))) {
                // Only the searched copy is lower-cased, to match the asset keys; the packed bytes
                // stay as they were read.
                const std::string text = base::toLower(*bytes);
                // A text may name an asset with or without its suffix, so "ui/icon" is enough for
                // "ui/icon.png". The match is a plain substring, so "ui/icon2" also counts as
                // naming it. Each text is searched for every asset, so the time grows with the
                // product of both.
                for (const auto& [other, at] : plan.bundleOfAsset)
                    if (&plan.bundles[at] != &bundle &&
                        (text.find(other) != std::string::npos || text.find(withoutSuffix(other)) != std::string::npos))
                        bundle.dependencies.insert(plan.bundles[at].fileName);
            }
            contents[asset] = std::move(*bytes);
        }
    }
    return {};
}

// Needs the dependencies of every bundle to be complete. An error leaves the bundles written
// before it in the folder.
Error writeBundles(const Plan& plan, std::map<std::string, std::string>& contents, const base::Path& out, Lists& lists,
                   PackResult& result) {
    for (const Planned& bundle : plan.bundles) {
        engine::BundleWriter writer(bundle.fileName);
        for (const std::string& dependency : bundle.dependencies)
            writer.addDependency(dependency);
        lists.fileList += fmt::format("{0}{1}{0}{2}\n", AssetBundleUtils::bundleMark, bundle.fileName, bundle.prefix);
        lists.relyList += fmt::format("{}{}\n", AssetBundleUtils::dependentMark, bundle.fileName);
        for (const std::string& asset : bundle.assets) {
            if (!writer.add(asset, contents[asset]))
                return "cannot pack " + asset;
            // The file list gives names below the bundle's prefix, "a.png" for "ui/a.png" under
            // "ui/", while the map keeps the whole relative path.
            lists.fileList += fmt::format("\t{}\n", relativeTo(bundle.prefix, asset));
            lists.map += fmt::format("{}|{}\n", asset, bundle.fileName);
        }
        for (const std::string& dependency : bundle.dependencies)
            lists.relyList += fmt::format("\t{}\n", dependency);
        lists.manifest.add(bundle.fileName, {bundle.dependencies.begin(), bundle.dependencies.end()});
        // Taken once, so that the digest and size in the index describe exactly the bytes written.
        const std::string archive = writer.archive();
        if (!base::writeFile(out / bundle.fileName, archive))
            return "cannot write " + bundle.fileName;
        lists.index += fmt::format("{}|{}|{}\n", bundle.fileName, base::md5(archive), archive.size());
        result.bundles.push_back(bundle.fileName);
    }
    return {};
}

/// The manifest bundle, named after the folder, the catalogue lists, the index with its map, and the hot update's
/// lists over all of it.
Error writeLists(const base::Path& out, const std::string& version, Lists& lists) {
    engine::BundleWriter manifestBundle(out.filename().string());
    manifestBundle.add("assetbundlemanifest.json", lists.manifest.toJson());
    const std::string mapName = "files" + version + ".map";
    // The map is complete by now, and its row has to join the index before the index is written
    // below.
    lists.index += fmt::format("{}|{}|{}\n", mapName, base::md5(lists.map), lists.map.size());
    const std::string folder = out.string();
    // The chain stops at the first failed write. Appending to `folder` adds no separator, unlike
    // the "/" operator used for the other names.
    const bool written = manifestBundle.write(out / out.filename()) &&
                         base::writeFile(folder + AssetBundleUtils::ab_fileListFileName, lists.fileList) &&
                         base::writeFile(folder + AssetBundleUtils::ab_relyFileName, lists.relyList) &&
                         base::writeFile(out / mapName, lists.map) &&
                         base::writeFile(out / ("files" + version + ".md5"), lists.index);
    if (!written)
        return "cannot write the lists in " + folder;
    // Runs last because it lists the folder's files, including those just written.
    if (!app::AssetsUplate::FileTool::CreatAssetsConfigExe(folder, false))
        return "cannot list " + folder;
    return {};
}

} // namespace

PackResult packBundles(const PackOptions& options) {
    const base::Path sourceFolder = std::filesystem::absolute(options.source).lexically_normal();
    const std::string source = sourceFolder.generic_string();
    // The scan gives lower-cased paths, so they are compared with a lower-cased root.
    const std::string root = base::toLower(source);
    if (!base::folderExists(sourceFolder))
        return {.error = "there is no project folder " + source};
    base::Path out = std::filesystem::absolute(options.output).lexically_normal();
    // "/out/bundles/" has an empty last part; its parent path "/out/bundles" restores the name
    // that the manifest bundle takes.
    if (out.filename().empty()) // a closing separator
        out = out.parent_path();

    Plan plan;
    if (Error error = planBundles(source, root, plan); !error.empty())
        return {.error = std::move(error)};
    std::map<std::string, std::string> contents;
    // Needs the whole plan, since an asset may name one in any bundle, even a later one.
    if (Error error = readAssets(sourceFolder, root, plan, contents); !error.empty())
        return {.error = std::move(error)};
    PackResult result;
    Lists lists;
    if (Error error = writeBundles(plan, contents, out, lists, result); !error.empty())
        return {.error = std::move(error)};
    if (Error error = writeLists(out, options.version, lists); !error.empty())
        return {.error = std::move(error)};
    return result;
}

} // namespace devtools
