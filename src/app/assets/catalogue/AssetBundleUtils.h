// The build side of the bundle catalogue: which asset files a project folder holds and which bundle each goes into.
#pragma once

#include "base/Files.h"
#include "base/OrderedMap.h"
#include "engine/bundles/BundleFile.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace app {

struct AssetBundleUtils {
    struct FileTool;

    /// The hidden component on which the catalogue's scene tasks run.
    class Host : public engine::Component {
    public:
        static Host& host();
        void Clear() {}
    };

    static constexpr const char* ab_fileListFileName = "/ab-fileList.txt";
    static constexpr const char* ab_relyFileName = "/ab-rely.txt";
    /// The marks of the lists' header lines: the file list puts `bundleMark` before a bundle's name and before its
    /// folder; the dependency list opens a bundle's line with `dependentMark`, or with `bundleMark`.
    static constexpr std::string_view bundleMark = "\u2588";
    static constexpr std::string_view dependentMark = "\u279c";
    /// The suffixes met without a kind, reported after a file list was read.
    static inline base::StringMap o_unknownTypeDic;

    static engine::AssetKind GetFileType_suffix(const std::string& suffix) { return engine::kindOfSuffix(suffix); }
};

/// Scans a project folder as its packing configuration files ("…AssetBundleCfg.txt") say.
struct AssetBundleUtils::FileTool {
    /// One bundle of a scan.
    struct FileDir {
        std::string assetsDir;
        std::string abPackageName;
        bool loadPathIsIgnore = false;
        /// Lower-cased paths with "/" separators, each once, in the order found.
        base::OrderedMap<std::string> assetsPath_nullDic;
    };
    /// Merge folder to bundle name, longest folder first once read.
    using MergeMap = std::vector<std::pair<std::string, std::string>>;

    static const std::vector<std::string> suffixArr;
    static const std::vector<std::string> filterArr;

    /// By bundle name, in the order the bundles were first met.
    static base::OrderedMap<FileDir> GetDirFileList(const std::string& rootDir, bool isTopDir);
    static void ReadAssetBundleCfg(const std::string& rootDir, MergeMap& mergeDic, std::vector<std::string>& ignoreArr,
                                   std::vector<std::string>& loadPathIgnoreArr);
    static std::string DirFix(std::string mergePath, const std::string& rootDir);
};

} // namespace app
