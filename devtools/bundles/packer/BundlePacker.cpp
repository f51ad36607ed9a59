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
    std::set<std::string> dependencies;
};

std::string relativeTo(const std::string& root, const std::string& path) {
    std::string rest = path.starts_with(root) ? path.substr(root.size()) : path;
    while (rest.starts_with('/'))
        rest.erase(0, 1);
    return rest;
}

bool namesOthers(AssetKind kind) {
    return kind == AssetKind::Template || kind == AssetKind::Scene || kind == AssetKind::Text;
}

std::string withoutSuffix(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < path.rfind('/') + 1 ? path : path.substr(0, dot);
}

} // namespace

PackResult packBundles(const PackOptions& options) {
    PackResult result;
    const base::Path sourceFolder = std::filesystem::absolute(options.source).lexically_normal();
    const std::string source = sourceFolder.generic_string();
    const std::string root = base::toLower(source);
    if (!base::folderExists(sourceFolder))
        return {.error = "there is no project folder " + source};

    // The file system keeps the case that the scan gives up, so assets are found again by their lower-cased paths.
    std::map<std::string, base::Path> realPaths;
    for (const base::Path& file : base::listFiles(sourceFolder, base::Depth::Recursive))
        realPaths[base::toLower(file.generic_string())] = file;

    std::vector<Planned> planned;
    std::map<std::string, size_t> bundleOfAsset;
    for (const auto& [name, dir] : AssetBundleUtils::FileTool::GetDirFileList(source, true)) {
        Planned bundle{.fileName = base::replaceAll(relativeTo(root, name), "/", "_"),
                       .prefix = relativeTo(root, dir.assetsDir) + "/"};
        if (bundle.fileName.empty())
            bundle.fileName = "root";
        if (bundle.prefix == "/")
            bundle.prefix.clear();
        for (const auto& [path, unused] : dir.assetsPath_nullDic) {
            const std::string relative = relativeTo(root, path);
            if (relative.size() > engine::BundleWriter::maxNameLength)
                return {.error = fmt::format("the path \"{}\" is longer than {} bytes", relative,
                                             engine::BundleWriter::maxNameLength)};
            bundleOfAsset[relative] = planned.size();
            bundle.assets.push_back(relative);
        }
        planned.push_back(std::move(bundle));
    }

    std::map<std::string, std::string> contents;
    for (Planned& bundle : planned) {
        for (const std::string& asset : bundle.assets) {
            std::optional<std::string> bytes = base::readFile(realPaths[root + "/" + asset]);
            if (!bytes)
                return {.error = "cannot read " + asset};
            if (namesOthers(engine::kindOfPath(asset))) {
                const std::string text = base::toLower(*bytes);
                for (const auto& [other, at] : bundleOfAsset)
                    if (&planned[at] != &bundle &&
                        (text.find(other) != std::string::npos || text.find(withoutSuffix(other)) != std::string::npos))
                        bundle.dependencies.insert(planned[at].fileName);
            }
            contents[asset] = std::move(*bytes);
        }
    }

    base::Path out = std::filesystem::absolute(options.output).lexically_normal();
    if (out.filename().empty()) // a closing separator
        out = out.parent_path();
    std::string fileList, relyList, index, map;
    engine::AssetBundleManifest manifest;
    for (const Planned& bundle : planned) {
        engine::BundleWriter writer(bundle.fileName);
        for (const std::string& dependency : bundle.dependencies)
            writer.addDependency(dependency);
        fileList += fmt::format("\u2588{}\u2588{}\n", bundle.fileName, bundle.prefix);
        relyList += fmt::format("\u279c{}\n", bundle.fileName);
        for (const std::string& asset : bundle.assets) {
            if (!writer.add(asset, contents[asset]))
                return {.error = "cannot pack " + asset};
            fileList += fmt::format("\t{}\n", relativeTo(bundle.prefix, asset));
            map += fmt::format("{}|{}\n", asset, bundle.fileName);
        }
        for (const std::string& dependency : bundle.dependencies)
            relyList += fmt::format("\t{}\n", dependency);
        manifest.add(bundle.fileName, {bundle.dependencies.begin(), bundle.dependencies.end()});
        const std::string archive = writer.archive();
        if (!base::writeFile(out / bundle.fileName, archive))
            return {.error = "cannot write " + bundle.fileName};
        index += fmt::format("{}|{}|{}\n", bundle.fileName, base::md5(archive), archive.size());
        result.bundles.push_back(bundle.fileName);
    }

    engine::BundleWriter manifestBundle(out.filename().string());
    manifestBundle.add("assetbundlemanifest.json", manifest.toJson());
    const std::string mapName = "files" + options.version + ".map";
    index += fmt::format("{}|{}|{}\n", mapName, base::md5(map), map.size());
    const bool written = manifestBundle.write(out / out.filename()) &&
                         base::writeFile(out / "ab-fileList.txt", fileList) &&
                         base::writeFile(out / "ab-rely.txt", relyList) && base::writeFile(out / mapName, map) &&
                         base::writeFile(out / ("files" + options.version + ".md5"), index);
    if (!written)
        return {.error = "cannot write the lists in " + out.string()};
    if (!app::AssetsUplate::FileTool::CreatAssetsConfigExe(out.string(), false))
        return {.error = "cannot list " + out.string()};
    return result;
}

} // namespace devtools
