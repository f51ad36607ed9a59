// Brings the app's bundles into the data folder and keeps them current: unpacks the packaged ones, asks the backend
// for a newer set, downloads the changed bundles of its index with MD5 checks and retries, records the installed
// version in a flag file, and hands the resource bundles to the resource manager.
#pragma once

#include "app/core/Singleton.h"
#include "app/net/APIRequest.h"

#include <map>

namespace app {

enum class AssetInitMode : int32_t { UpdateAsset = 0, OnlyLocalAsset = 1, RepairAsset = 2 };

struct DownloadFileInfo {
    int64_t size = 0;
    std::string url;
    std::string hash;
    std::string savePath;
};

class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
public:
    using DoCompleteCallback = std::function<void(bool isSuccess)>;
    using DoProgressCallback = std::function<void(float progress, const std::string& desc)>;
    using ErrCallback = std::function<void(int err, const std::string& desc)>;

    static constexpr const char* luaPathprefix = "lua/";
    static constexpr const char* AssetBundleDirName = "AssetBundles";
    /// The local test server's address; a setting.
    static inline std::string localAbsUrlPrefix = "http://127.0.0.1:8080/abs/";

    void Init(DoCompleteCallback completeCbk, DoProgressCallback progressCbk, ErrCallback errCbk,
              std::function<void()> upCbk, AssetInitMode initMode);
    void extractResource(AssetInitMode mode);
    void clearAssetBundle();
    void Cancel();
    std::optional<std::string> getAssetbundleName(const std::string& resName) const;
    bool checkAllFilesExists(const std::string& md5FilePath) const;

    DoCompleteCallback completeCallback;
    DoProgressCallback progressCallback;
    ErrCallback errCallback;
    std::function<void()> updateCallback;
    std::vector<std::string> luaBundleNameList;
    std::vector<std::string> resBundleNameList;
    std::vector<DownloadFileInfo> allNeedDownLoadList;
    std::map<std::string, std::string> bundleResMap;
    std::string packageVersion, localVersion, serverVersion;
    std::string localFlagPath;
    std::string indexFileUrl, mapFileUrl, assetBundlePrefix = localAbsUrlPrefix;
    std::string localIndexFilePath, localMapFilePath;
    int retryTime = 0;
    int curDownloadIndex = 0;
    float progress = 0;
    float allNeedDownloadFileSize = 0;
    float alreadyDownlodedFileSize = 1;
    bool isLocalTest = false;
    bool extractFinished = false;
    bool is_open_update_ab = true;
    bool extractErr = false;
    bool serverErr = false;
    AssetInitMode assetInitMode = AssetInitMode::UpdateAsset;
    APIRequest::Pointer curAPIRequest;

    AssetBundleManager();

private:
    void getAssetBundleInfo(AssetInitMode initMode);
    void onAssetBundleInfo(AssetInitMode initMode, const APIReply& reply);
    void infoFailed(AssetInitMode initMode, const std::string& why);
    void initServerAssetBundle();
    void initLocalAssetBundle();
    bool checkExtractResource();
    void checkUpdate();
    void updateAssetBundle();
    void downloadIndexFile(const std::string& url, const std::string& ver);
    engine::Task IEInitDownloadResourceList(std::string indexFilePath);
    void downloadAssetBundle();
    const DownloadFileInfo& currentDownload() const { return allNeedDownLoadList.at(size_t(curDownloadIndex)); }
    void onDownloadProgressCallback(float p);
    void onDownloadCompleteCallback(const DownloadResult& result);
    void retryDownload(const std::string& finalText);
    void allDownloaded();
    engine::Task IEExtractResource(AssetInitMode initMode);
    /// On Android through the engine's loader, as the packaged folder is no folder there; elsewhere a file copy.
    engine::Task copyPackaged(std::string from, std::string to, bool& copied);
    void loadAssetBundle();
    void InitBundlePath(const std::string& filePath);
    void InitBundleMap(const std::string& mapFilepath);
    void initFinish();

    void report(float value, const std::string& text) const;
    void fail(int err, const std::string& text) const;
    std::string extractionFolder() const;
    std::string packagedFolder() const;
    bool writeFlag(const std::string& version) const;
    bool cancelled = false;
};

} // namespace app
