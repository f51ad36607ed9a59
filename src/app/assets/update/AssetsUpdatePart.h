// The hot update: brings the local folder of bundles up to a remote folder by their version files and MD5 lists, with
// at most 20 downloads at a time; the first-start copy from the packaged folder; and the entry that runs both.
#pragma once

#include "app/assets/update/FileDownLoader.h"
#include "app/assets/update/FileTool.h"
#include "engine/core/Task.h"

#include <deque>
#include <map>
#include <unordered_set>

namespace app::AssetsUplate {

class AssetsUpdatePart : public std::enable_shared_from_this<AssetsUpdatePart> {
public:
    enum class E_State : int32_t { e01_DownLoadSuccess = 1, e02_下载失败 = 2, e03_版本相同不需要下载 = 3 };

    static constexpr const char* tag = "AssetsUpdatePart";
    static constexpr uint8_t allowloadMaxNumber = 20;
    static constexpr float mbSize = 1048576.0f;
    /// The texts of the states, by value.
    static const std::vector<std::string> E_StateNa;

    struct Parameter {
        std::string m_persistenceAssetPath;
        std::string m_networkPath;
        std::function<void(int32_t finished, int32_t total, const std::string& sizes)> onDownLoadProgressEvent;
        std::function<void(float megabytes, std::function<void(bool)> answer)> onPromptIsDownLoadEvent;
        std::function<void()> onDownLoadStartEvent;
        std::function<void(E_State state, bool isSuccess, const std::string& message)> onDownLoadEndEvent;
    };

    static std::shared_ptr<AssetsUpdatePart> create() {
        return std::shared_ptr<AssetsUpdatePart>(new AssetsUpdatePart);
    }

    void CheckVersion();
    /// No data on a network error; otherwise the body, whatever the status, and the status.
    static void IHttpGet(const std::string& url, int timeout,
                         std::function<void(std::optional<std::string> body, int status)> callback);
    /// None when the fetch failed, the reply is an error page, or the list does not read.
    static void HttpLcadFileList(const std::string& url, std::function<void(std::optional<Md5List>)> endEvent);
    /// Deletes what the local list does not account for, and drops from it what the disk lacks.
    static void DeleteUncontrolledFile(const std::string& persistenceAssetPath, Md5List& persistenceFileMd5Dic);

    Parameter parameter;
    bool m_isDownloading = false;
    int64_t m_networkVersion = 0;
    Md5List m_persistenceFileMd5Dic;
    Md5List m_networkFileMd5Dic;
    int32_t downloadCompleteNumber = 0;
    int32_t downloadFailNumber = 0;
    int32_t downloadTotal = 0;
    int64_t currentDownloadSize = 0;
    int64_t downloadTotalSize = 0;
    std::deque<Md5List::Entry> waitDownLoadMd5Dic;
    std::map<std::string, std::shared_ptr<FileDownLoader>> currentDownLoadList;

private:
    AssetsUpdatePart() = default;

    void onVersion(std::optional<std::string> body);
    void onList(std::optional<Md5List> list);
    engine::Task ICheckUpdate(std::shared_ptr<AssetsUpdatePart> self);
    void DeleteResources(Md5List& changeDic);
    void StartDownLoadNewResources();
    engine::Task IUpdate(std::shared_ptr<AssetsUpdatePart> self);
    std::shared_ptr<FileDownLoader> GetDowmFile(const Md5List::Entry& nn);
    void SetDownLoadProgress(uint8_t downloadNumber);
    void closeLocalBytes();
    /// Writes the local binary list naming just the installed files, in the remote list's order, synced.
    base::Saved saveInstalledList();
    void UpdateCompleteSaveVersion(bool isSuccess, E_State state, const std::string& log);
    std::string versionPath() const { return parameter.m_persistenceAssetPath + FileTool::c_assetsVersionName; }

    /// The paths of the remote list whose files lie on disk as it lists them. The local binary list names these and no
    /// others, so that whenever the power goes, what it names is what the disk holds.
    std::unordered_set<std::string> installed;
    /// While downloads run, each one that ends well joins the list.
    bool localBytesOpen = false;
};

/// The first-start copy of the bundles that ship in the packaged data folder.
class StreamingABFileCopy {
public:
    static constexpr const char* tag = "AssetsUpdatePart.StreamingABFileCopy";

    StreamingABFileCopy();

    void CopyAssetsCheck(const std::string& persistencePath, bool isUseNetworkUpdate,
                         std::function<void(int32_t index, int32_t total)> onProgress,
                         std::function<void(const std::string&)> onComplete);

    const std::string m_streamingAssetsPath;

private:
    static engine::Task IStartCopy(std::string sourcePath, std::string targetPath, Md5List streamingAssetDic,
                                   std::function<void(int32_t, int32_t)> onProgress,
                                   std::function<void(const std::string&)> onComplete);
};

/// What callers start: the copy, then the update, reported as one progress and one end.
class AssetsUpdateToolProxy {
public:
    static constexpr const char* tag = "AssetsUpdatePart.AssetsUpdateToolProxy";

    /// Asks whether to download; this one always agrees.
    struct PromptView {
        void ShowMessage(const std::string& title, const std::string& content, const std::function<void(bool)>& answer);
    };
    struct SystemPrompt_TempTest {
        PromptView* promptView = nullptr;
        void Init() {}
    };

    /// The app data folder's "AssetBundles".
    static std::string m_persistencePath();

    void Start(std::string url, bool isForceCheckMd5, std::function<void(float, const std::string&)> onProgreEent,
               std::function<void(bool, const std::string&)> onEndEent);
    /// Does nothing.
    void Start(const std::string&, const std::string&, bool, const std::function<void(float, const std::string&)>&,
               const std::function<void(bool, const std::string&)>&) {}
    static void DelectVersion();
    void OnCopyProgreEvent(int32_t index, int32_t total);
    void OnCopyCompleteEvent(const std::string& msg0);

    SystemPrompt_TempTest m_systemPrompt;
    std::shared_ptr<AssetsUpdatePart> _assetsUpdatePart;
    std::unique_ptr<StreamingABFileCopy> _streamingAbFileCopy;
    std::string url;
    std::function<void(float, const std::string&)> onProgreEent;
    std::function<void(bool, const std::string&)> onEndEent;

private:
    /// The copy and the run outlive a proxy that is dropped early; what they report to it then lapses.
    template <class Function>
    auto guarded(Function function) {
        return [alive = std::weak_ptr<bool>(_alive), function = std::move(function)](auto&&... args) {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace app::AssetsUplate
