/*
 * Turns a project folder into bundles, each with the lower-cased paths of the asset files that go
 * into it. The scan first gathers merge folders, ignored parts and load path marks from the
 * configuration files below the root, then walks the folders and puts their assets under the
 * bundle that the rules name. Matching is plain text comparison, so both sides are lower-cased and
 * use "/" before they meet. The scan keeps nothing between calls and reads the disk anew each
 * time.
 */
#include "app/assets/catalogue/AssetBundleUtils.h"

#include "app/toolkit/tasks/HiddenHost.h"
#include "base/Text.h"

#include <algorithm>

namespace app {

namespace {

using FileTool = AssetBundleUtils::FileTool;

std::string slashed(const base::Path& path) {
    return base::replaceAll(path.generic_string(), "\\", "/");
}

// Looks for the parts anywhere in the path, not just at its start or at folder borders; an empty
// list matches nothing.
bool containsAny(const std::string& path, const std::vector<std::string>& parts) {
    return std::ranges::any_of(parts, [&](const std::string& part) { return path.find(part) != std::string::npos; });
}

// Expects a path already in lower case. The suffixes are lowered here because the list holds mixed
// case: ".renderTexture" would otherwise match no lowered path.
bool isAsset(const std::string& lowerPath) {
    return std::ranges::any_of(FileTool::suffixArr,
                               [&](const std::string& suffix) { return lowerPath.ends_with(base::toLower(suffix)); });
}

} // namespace

AssetBundleUtils::Host& AssetBundleUtils::Host::host() {
    return ToolkitUtils::hiddenHost<Host>("AssetsCore.Host");
}

// Our templates are ".xml" files. "psd" has no dot, so that any name ending in those letters counts.
const std::vector<std::string> FileTool::suffixArr{
    ".png", ".jpeg", ".jpg",           ".tif",  ".tga",  "psd",         ".xml",         ".mat",  ".shader", ".cginc",
    ".wav", ".mp3",  ".ogg",           ".mp4",  ".anim", ".controller", ".fbx",         ".maya", ".obj",    ".max",
    ".ttf", ".otf",  ".renderTexture", ".json", ".txt",  ".asset",      ".spriteatlas", ".lua",  ".bytes",  ".svg"};

// Tested against folder paths, not file names, and must stay in lower case as those paths are
// lowered first. "/." and "/_" match at any depth, so a folder below "/_old" is left out as well.
const std::vector<std::string> FileTool::filterArr{"/plugins/", "/editor/", "/.", "/_", "/streamingassets/"};

// Joins a configured folder to the root with exactly one "/" between them and drops one trailing
// "/": "icons/" under "/proj/art" gives "/proj/art/icons". An empty path gives the root followed
// by "/".
std::string FileTool::DirFix(std::string mergePath, const std::string& rootDir) {
    if (mergePath.ends_with('/'))
        mergePath.pop_back();
    if (!mergePath.starts_with('/'))
        mergePath.insert(0, "/");
    return rootDir + mergePath;
}

void FileTool::ReadAssetBundleCfg(const std::string& rootDir, MergeMap& mergeDic, std::vector<std::string>& ignoreArr,
                                  std::vector<std::string>& loadPathIgnoreArr) {
    for (const base::Path& file : base::listFiles(rootDir, base::Depth::Recursive)) {
        if (!file.filename().string().ends_with("AssetBundleCfg.txt"))
            continue;
        // The entries of a configuration file are relative to the folder it lies in, so one file
        // can only name places below itself.
        const std::string folder = base::toLower(slashed(file.parent_path()));
        for (const std::string& raw : base::splitLines(base::readTextFile(file).value_or(""))) {
            const std::string line = base::toLower(base::replaceAll(base::trim(raw), "\\", "/"));
            if (line.empty())
                continue;
            if (line.starts_with('#')) {
                ignoreArr.push_back(base::trim(line.substr(1)));
            } else if (line.starts_with("//") || line.starts_with('!')) {
                // Both markers drop two characters, so "!" takes the path's first one with it.
                loadPathIgnoreArr.push_back(base::trim(line.substr(std::min<size_t>(2, line.size()))));
            } else {
                // "icons=shared" in "/proj/art" sends "/proj/art/icons" to the bundle
                // "/proj/art/shared". Without "=" the whole line is the folder, and the bundle
                // takes the folder's own name.
                const size_t equals = line.find('=');
                const std::string merged = DirFix(base::trim(line.substr(0, equals)), folder);
                const std::string bundle =
                    equals == std::string::npos ? merged : DirFix(base::trim(line.substr(equals + 1)), folder);
                // A folder named again keeps its entry and takes the later bundle, so the last
                // file read wins.
                const auto known = std::ranges::find(mergeDic, merged, &MergeMap::value_type::first);
                if (known != mergeDic.end())
                    known->second = bundle;
                else
                    mergeDic.emplace_back(merged, bundle);
            }
        }
    }
    // GetDirFileList stops at the first merge folder that fits, so the longest must come first:
    // "/proj/art/icons" has to be tried before "/proj/art".
    std::ranges::stable_sort(mergeDic, std::greater<>(), [](const auto& entry) { return entry.first.size(); });
}

base::OrderedMap<FileTool::FileDir> FileTool::GetDirFileList(const std::string& rootDir, bool isTopDir) {
    MergeMap mergeDic;
    std::vector<std::string> ignoreArr, loadPathIgnoreArr;
    ReadAssetBundleCfg(rootDir, mergeDic, ignoreArr, loadPathIgnoreArr);

    // With isTopDir every listed folder is looked at by itself and only its direct files are
    // taken, as its subfolders have their own turn. Otherwise the root is one bundle candidate
    // with all files below it.
    const std::vector<base::Path> folders =
        isTopDir ? base::listFolders(rootDir, base::Depth::Recursive) : std::vector<base::Path>{rootDir};
    base::OrderedMap<FileDir> result;
    for (const base::Path& folder : folders) {
        // The file system sees the real path; only matching and the results are in lower case.
        const std::string path = base::toLower(slashed(folder));
        if (containsAny(path, filterArr) || containsAny(path, ignoreArr) || !base::folderExists(folder))
            continue;
        FileDir found{
            .assetsDir = path, .abPackageName = path, .loadPathIsIgnore = containsAny(path, loadPathIgnoreArr)};
        for (const auto& [merged, bundle] : mergeDic) {
            if (path.starts_with(merged)) {
                found.assetsDir = merged;
                found.abPackageName = bundle;
                break;
            }
        }
        std::vector<std::string> taken;
        for (const base::Path& file : base::listFiles(folder, isTopDir ? base::Depth::Top : base::Depth::Recursive))
            if (const std::string lower = base::toLower(slashed(file)); isAsset(lower))
                taken.push_back(lower);
        if (taken.empty())
            continue;
        // Several folders can merge into one bundle. The first one met sets its assetsDir and
        // loadPathIsIgnore; later ones only add their files.
        if (!result.contains(found.abPackageName))
            result.set(found.abPackageName, found);
        FileDir& bundle = result[found.abPackageName];
        for (const std::string& file : taken)
            bundle.assetsPath_nullDic.set(file, "");
    }
    return result;
}

} // namespace app
