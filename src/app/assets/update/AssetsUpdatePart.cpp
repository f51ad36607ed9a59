#include "app/assets/update/AssetsUpdatePart.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/text/CString_Extend.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

#include <filesystem>

namespace app::AssetsUplate {

namespace {

std::string megabytes(int64_t bytes) {
    return fmt::format("{:.1f}", static_cast<double>(bytes) / AssetsUpdatePart::mbSize);
}

std::optional<int64_t> readVersion(std::string_view text) {
    return base::parseInt64(base::trim(text));
}

/// The path with "/" throughout, as the lists write it.
std::string slashed(std::string path) {
    return base::replaceAll(path, "\\", "/");
}

/// A folder that a deletion left without files goes too, up to the local folder itself.
void removeEmptyParents(base::Path folder, const base::Path& root) {
    for (; folder != root && folder.native().starts_with(root.native()) && base::folderExists(folder) &&
           base::listFiles(folder, base::Depth::Recursive).empty();
         folder = folder.parent_path())
        base::removePath(folder);
}

/// Every folder below the root that holds no file at any depth goes, with the folders below it.
void removeEmptyFolders(const base::Path& root) {
    for (const base::Path& sub : base::listFolders(root, base::Depth::Recursive)) {
        if (base::folderExists(sub) && base::listFiles(sub, base::Depth::Recursive).empty()) {
            base::removePath(sub);
            CoreUtils::Log::iF(AssetsUpdatePart::tag, "删除空目录.................................{}", sub.string());
        }
    }
}

} // namespace

const std::vector<std::string> AssetsUpdatePart::E_StateNa{"未知", "下载成功", "网络错误，或资源不存在",
                                                           "版本相同不需要下载"};

void AssetsUpdatePart::IHttpGet(const std::string& url, int timeout,
                                std::function<void(std::optional<std::string>, int)> callback) {
    engine::HttpCall::send({.url = url, .timeout = static_cast<double>(timeout)},
                           [callback = std::move(callback)](const engine::HttpResponse& response) {
                               if (!callback)
                                   return;
                               if (response.state != engine::HttpState::Finished)
                                   callback(std::nullopt, 0);
                               else
                                   callback(response.body, response.status);
                           });
}

void AssetsUpdatePart::HttpLcadFileList(const std::string& url, std::function<void(std::optional<Md5List>)> endEvent) {
    IHttpGet(url, 2, [url, endEvent = std::move(endEvent)](std::optional<std::string> body, int status) {
        std::optional<Md5List> list;
        // An error page is no empty list: taken for one, it would delete every local file.
        if (body && status / 100 == 2)
            list = FileTool::FileMd5DicReadTxt(*body);
        else
            CoreUtils::Log::EF(tag, "列表获取失败_{}__{}", url, status);
        if (endEvent)
            endEvent(std::move(list));
    });
}

void AssetsUpdatePart::CheckVersion() {
    m_isDownloading = false;
    IHttpGet(parameter.m_networkPath + FileTool::c_assetsVersionName, 2,
             [self = shared_from_this()](std::optional<std::string> body, int) { self->onVersion(std::move(body)); });
}

void AssetsUpdatePart::onVersion(std::optional<std::string> body) {
    const std::string remote = parameter.m_networkPath + FileTool::c_assetsVersionName;
    if (!body) {
        CoreUtils::Log::EF(tag, "m_HttpGet失败_{}", remote);
        UpdateCompleteSaveVersion(false, E_State::e02_下载失败, "网络错误,远程版本获取失败。无法更新");
        return;
    }
    const std::optional<int64_t> network = readVersion(*body);
    if (!network) {
        CoreUtils::Log::EF(tag, "m_HttpGet失败_{}__{} is no version__", remote, base::trim(*body).substr(0, 40));
        UpdateCompleteSaveVersion(false, E_State::e02_下载失败, "远程版本解析失败。无法更新");
        return;
    }
    m_networkVersion = *network;
    // A local version that is missing or unreadable counts as this, and so the lists are compared.
    constexpr int64_t noVersion = -10;
    int64_t local = noVersion;
    if (const std::optional<std::string> text = base::readFile(versionPath()); !text) {
        CoreUtils::Log::iF(tag, "本地版本信息不存在___{}", versionPath());
    } else if (const std::optional<int64_t> parsed = readVersion(*text)) {
        local = *parsed;
    } else {
        CoreUtils::Log::EF(tag, "{}__本地版本..解析错误_{}{}__{} is no version__",
                           engine::Time::now(engine::Clock::Real), parameter.m_persistenceAssetPath,
                           FileTool::c_assetsVersionName, base::trim(*text));
    }
    if (local == m_networkVersion) {
        UpdateCompleteSaveVersion(true, E_State::e03_版本相同不需要下载, fmt::format("版本相同.不用更新....{}", local));
        return;
    }
    CoreUtils::Log::iF(tag, "版本不相同_______networkVersion=={}..........locadVersion=={}", m_networkVersion, local);
    HttpLcadFileList(parameter.m_networkPath + FileTool::c_assetsMd5ListName,
                     [self = shared_from_this()](std::optional<Md5List> list) { self->onList(std::move(list)); });
}

void AssetsUpdatePart::onList(std::optional<Md5List> list) {
    if (!list) {
        UpdateCompleteSaveVersion(false, E_State::e02_下载失败, "网络错误,远程列表获取失败。无法更新");
        return;
    }
    m_networkFileMd5Dic = std::move(*list);
    m_persistenceFileMd5Dic = FileTool::FileMd5DicReadBytes(parameter.m_persistenceAssetPath);
    DeleteUncontrolledFile(parameter.m_persistenceAssetPath, m_persistenceFileMd5Dic);
    HostTool::host().startTask(ICheckUpdate(shared_from_this()));
}

engine::Task AssetsUpdatePart::ICheckUpdate(std::shared_ptr<AssetsUpdatePart> self) {
    co_await engine::nextFrame();
    Md5List noChange;
    Md5List change = FileTool::CheckMd5Change(m_networkFileMd5Dic, m_persistenceFileMd5Dic, noChange);
    if (change.empty()) {
        UpdateCompleteSaveVersion(true, E_State::e01_DownLoadSuccess, "没有需要跑更新的资源");
        co_return;
    }
    CoreUtils::Log::iF(tag, "{}",
                       CoreUtils::CString_Extend::S_SetColor(
                           fmt::format("检测完成________本地与远程的文件___{}个不同", change.size()), "ff5500"));
    // The list on disk stops naming a file before the file goes, and names a download only once it is safely in
    // place: a power cut must never leave a list that takes a stale copy of the same size for the listed one.
    installed.clear();
    for (const auto& entry : noChange)
        installed.insert(entry->m_path);
    if (!saveInstalledList()) {
        UpdateCompleteSaveVersion(false, E_State::e02_下载失败, "本地列表保存失败。无法更新");
        co_return;
    }
    DeleteResources(change);
    downloadTotalSize = 0;
    waitDownLoadMd5Dic.clear();
    for (const auto& entry : change) {
        downloadTotalSize += entry->m_fileSize;
        waitDownLoadMd5Dic.push_back(entry);
    }
    downloadTotal = static_cast<int32_t>(waitDownLoadMd5Dic.size());
    if (parameter.onPromptIsDownLoadEvent) {
        parameter.onPromptIsDownLoadEvent(static_cast<float>(downloadTotalSize) / mbSize, [self](bool yes) {
            if (yes)
                self->StartDownLoadNewResources();
        });
    } else {
        StartDownLoadNewResources();
    }
    SetDownLoadProgress(0);
}

void AssetsUpdatePart::DeleteResources(Md5List& changeDic) {
    std::vector<Md5List::Entry> entries(changeDic.begin(), changeDic.end());
    for (const auto& entry : entries) {
        if (entry->e_fileType == E_FileType::e01_noChange)
            continue;
        const std::string full = parameter.m_persistenceAssetPath + "/" + entry->m_path;
        if (base::fileExists(full)) {
            base::removePath(full);
            CoreUtils::Log::iF(tag, "删除过时的文件...............{}", full);
            removeEmptyParents(base::Path(full).parent_path(), parameter.m_persistenceAssetPath);
        }
        if (entry->e_fileType == E_FileType::e03_delete)
            changeDic.erase(entry->m_path);
    }
}

void AssetsUpdatePart::StartDownLoadNewResources() {
    engine::Screen::setKeepsAwake(true);
    // A run broken off from here on leaves no local version, so that the next one compares the lists.
    base::removePath(versionPath());
    localBytesOpen = true;
    if (parameter.onDownLoadStartEvent)
        parameter.onDownLoadStartEvent();
    downloadCompleteNumber = 0;
    downloadFailNumber = 0;
    SetDownLoadProgress(0);
    if (waitDownLoadMd5Dic.empty()) {
        closeLocalBytes();
        UpdateCompleteSaveVersion(true, E_State::e01_DownLoadSuccess, "没有需要跑更新的资源..2");
        return;
    }
    m_isDownloading = true;
    HostTool::host().startTask(IUpdate(shared_from_this()));
}

engine::Task AssetsUpdatePart::IUpdate([[maybe_unused]] std::shared_ptr<AssetsUpdatePart> self) {
    for (int count = 0;;) {
        if (!m_isDownloading)
            co_return;
        if (waitDownLoadMd5Dic.empty()) {
            m_isDownloading = false;
            co_return;
        }
        if (currentDownLoadList.size() < allowloadMaxNumber) {
            const Md5List::Entry entry = waitDownLoadMd5Dic.front();
            waitDownLoadMd5Dic.pop_front();
            if (const std::shared_ptr<FileDownLoader> downloader = GetDowmFile(entry))
                downloader->StartLoad();
        }
        if (++count > 10) {
            count = 0;
            co_await engine::nextFrame();
        }
    }
}

std::shared_ptr<FileDownLoader> AssetsUpdatePart::GetDowmFile(const Md5List::Entry& nn) {
    if (nn->e_fileType != E_FileType::e02_New) {
        CoreUtils::Log::EF(tag, "错误.....这里不应该有别的类型了...........");
        return nullptr;
    }
    const std::string savePath = slashed(parameter.m_persistenceAssetPath + "/" + nn->m_path);
    auto downloader = std::make_shared<FileDownLoader>(parameter.m_networkPath + "/" + base::escapeUrlPath(nn->m_path),
                                                       savePath, 2000);
    downloader->onProgressEvent = [](const std::string&) {};
    downloader->expectedMd5 = nn->m_md5;
    downloader->expectedSize = nn->m_fileSize;
    downloader->onComplateEvent = [self = shared_from_this(), nn, savePath](bool isSuccess) {
        self->currentDownLoadList.erase(savePath);
        // The downloader has synced the file into place; now the list may name it.
        if (isSuccess && self->localBytesOpen) {
            self->installed.insert(nn->m_path);
            if (!self->saveInstalledList()) {
                self->installed.erase(nn->m_path);
                isSuccess = false;
            }
        }
        if (!isSuccess) {
            CoreUtils::Log::iF(tag, "下载失败了--------------{}", savePath);
            ++self->downloadFailNumber;
        }
        self->currentDownloadSize += nn->m_fileSize;
        self->SetDownLoadProgress(1);
    };
    currentDownLoadList[savePath] = downloader;
    return downloader;
}

void AssetsUpdatePart::SetDownLoadProgress(uint8_t downloadNumber) {
    downloadCompleteNumber += downloadNumber;
    if (parameter.onDownLoadProgressEvent)
        parameter.onDownLoadProgressEvent(downloadCompleteNumber, downloadTotal,
                                          megabytes(currentDownloadSize) + "MB/" + megabytes(downloadTotalSize) + "MB");
    if (downloadNumber != 0 && downloadCompleteNumber >= downloadTotal) {
        closeLocalBytes();
        UpdateCompleteSaveVersion(downloadFailNumber < 1, E_State::e01_DownLoadSuccess,
                                  fmt::format("全部列表.下载完成----失败数量=={}", downloadFailNumber));
    }
}

base::Saved AssetsUpdatePart::saveInstalledList() {
    Md5List listed;
    for (const auto& entry : m_networkFileMd5Dic)
        if (installed.contains(entry->m_path))
            listed.set(entry);
    return base::writeFile(parameter.m_persistenceAssetPath + FileTool::c_assetsMd5ListBytesName,
                           FileTool::bytesOf(listed));
}

void AssetsUpdatePart::closeLocalBytes() {
    localBytesOpen = false;
    installed.clear();
    engine::Screen::setKeepsAwake(false);
}

void AssetsUpdatePart::UpdateCompleteSaveVersion(bool isSuccess, E_State state, const std::string& log) {
    m_isDownloading = false;
    CoreUtils::Log::iF(tag, "{}", log);
    if (isSuccess)
        base::writeFile(versionPath(), std::to_string(m_networkVersion));
    else
        base::removePath(versionPath());
    if (parameter.onDownLoadEndEvent)
        parameter.onDownLoadEndEvent(state, isSuccess, log);
}

void AssetsUpdatePart::DeleteUncontrolledFile(const std::string& persistenceAssetPath, Md5List& persistenceFileMd5Dic) {
    const base::Path folder = persistenceAssetPath;
    if (!base::folderExists(folder))
        return;
    // The listed size of each path that should be there; a path once seen, or one not to check, holds `seen`.
    constexpr int64_t seen = -10;
    std::unordered_map<std::string, int64_t> expected;
    for (const auto& entry : persistenceFileMd5Dic)
        expected[entry->m_path] = entry->m_fileSize;
    for (const std::string_view listFile :
         {FileTool::c_assetsVersionName, FileTool::c_assetsMd5ListName, FileTool::c_assetsMd5ListBytesName})
        expected[std::string(listFile.substr(1))] = seen;
    for (const base::Path& file : base::listFiles(folder, base::Depth::Recursive)) {
        const std::string rel = file.lexically_relative(folder).generic_string();
        const auto found = expected.find(rel);
        if (found == expected.end()) {
            base::removePath(file);
            CoreUtils::Log::iF(tag, "删除.黑户文件.................{}", rel);
            continue;
        }
        found->second = seen;
        const Md5File* listed = persistenceFileMd5Dic.find(rel);
        if (listed && int64_t(base::fileSize(file)) != listed->m_fileSize) {
            persistenceFileMd5Dic.erase(rel);
            expected.erase(found);
            base::removePath(file);
            CoreUtils::Log::iF(tag, "删除.大小不同的文件.................{}", rel);
        }
    }
    for (const auto& [path, size] : expected) {
        if (size >= 1) {
            persistenceFileMd5Dic.erase(path);
            CoreUtils::Log::iF(tag, "删除.虚拟文件.................{}", path);
        }
    }
    removeEmptyFolders(folder);
}

StreamingABFileCopy::StreamingABFileCopy()
    : m_streamingAssetsPath(slashed(base::contentFolder().string()) + "/AssetBundles") {}

void StreamingABFileCopy::CopyAssetsCheck(const std::string& persistencePath, bool isUseNetworkUpdate,
                                          std::function<void(int32_t, int32_t)> onProgress,
                                          std::function<void(const std::string&)> onComplete) {
    const auto complete = [&onComplete](const std::string& text) {
        if (onComplete)
            onComplete(text);
    };
    if (base::folderExists(persistencePath) && isUseNetworkUpdate) {
        complete("目录存在.不需要拷贝");
        return;
    }
    const std::optional<Md5List> packaged = FileTool::FileMd5DicReadTxt_www(m_streamingAssetsPath);
    if (!packaged || packaged->empty()) {
        complete("加载配置表==null.不需要拷贝");
        return;
    }
    if (!isUseNetworkUpdate) {
        CoreUtils::Log::iF(tag, "不需要网络更新时..沙盒文件必须和StreamingAssetsAB文件完全相同");
        Md5List local = FileTool::FileMd5DicReadBytes(persistencePath);
        AssetsUpdatePart::DeleteUncontrolledFile(persistencePath, local);
        Md5List noChange;
        if (FileTool::CheckMd5Change(*packaged, local, noChange).empty()) {
            complete("StreamingAssets和沙盒完全相同.不需要拷贝");
            return;
        }
        base::removePath(persistencePath);
    }
    CoreUtils::Log::iF(tag, "新设备_开始拷贝___StreamingAssets数据_____");
    HostTool::host().startTask(
        IStartCopy(m_streamingAssetsPath, persistencePath, *packaged, std::move(onProgress), std::move(onComplete)));
}

engine::Task StreamingABFileCopy::IStartCopy(std::string sourcePath, std::string targetPath, Md5List streamingAssetDic,
                                             std::function<void(int32_t, int32_t)> onProgress,
                                             std::function<void(const std::string&)> onComplete) {
    const auto n = static_cast<int32_t>(streamingAssetDic.size());
    const int32_t w = n / 20 < 2 ? 1 : n / 20;
    bool allCopied = true;
    int32_t i = 0;
    for (const auto& entry : streamingAssetDic) {
        const std::string source = sourcePath + "/" + entry->m_path;
        CoreUtils::Log::iF(tag, "拷贝文件_______{}________{}", i, source);
        allCopied = FileTool::WWWCopyFile(targetPath + "/" + entry->m_path, source) && allCopied;
        if (onProgress)
            onProgress(i, n);
        if (i % w == 0)
            co_await engine::nextFrame();
        ++i;
    }
    const std::string versionSource = sourcePath + FileTool::c_assetsVersionName;
    const std::optional<std::string> version = FileTool::WWWGetText(versionSource);
    if (!version || version->empty()) {
        CoreUtils::Log::EF(tag, "拷贝.获取版本号.错误____{}", versionSource);
    } else if (!allCopied) {
        // Without a version file the next run compares the lists, and so fetches what is missing.
        CoreUtils::Log::EF(tag, "拷贝.有文件失败.不写版本号____{}", targetPath);
        FileTool::FileMd5DicSaveToBytes(streamingAssetDic, targetPath);
    } else {
        FileTool::FileMd5DicSaveToBytes(streamingAssetDic, targetPath);
        base::writeFile(targetPath + FileTool::c_assetsVersionName, *version);
    }
    CoreUtils::Log::iF(tag, "{}",
                       CoreUtils::CString_Extend::S_SetColor(
                           "第一次打开_默认数据拷贝完成________" + sourcePath + "____/ab-version.xen___", "00ff88"));
    if (onComplete)
        onComplete("拷贝完成");
}

std::string AssetsUpdateToolProxy::m_persistencePath() {
    return slashed(base::dataFolder().string()) + "/AssetBundles";
}

void AssetsUpdateToolProxy::Start(std::string url, bool isForceCheckMd5,
                                  std::function<void(float, const std::string&)> onProgress,
                                  std::function<void(bool, const std::string&)> onEnd) {
    onProgreEent = std::move(onProgress);
    onEndEent = std::move(onEnd);
    _streamingAbFileCopy = std::make_unique<StreamingABFileCopy>();
    const auto progress = guarded([this](int32_t index, int32_t total) { OnCopyProgreEvent(index, total); });
    if (url.empty()) {
        CoreUtils::Log::EF(tag, "更新资源.......//url==null..只拷贝,不网络更新");
        _streamingAbFileCopy->CopyAssetsCheck(m_persistencePath(), false, progress,
                                              guarded([this](const std::string& text) {
                                                  if (onEndEent)
                                                      onEndEent(true, text);
                                              }));
        return;
    }
    if (!url.starts_with("http"))
        url = std::filesystem::absolute(url).string();
    if (url.ends_with('/'))
        url.pop_back();
    this->url = url;
    CoreUtils::Log::EF(tag, "更新资源.......downloadUrl=={}", url);
    if (isForceCheckMd5)
        DelectVersion();
    _streamingAbFileCopy->CopyAssetsCheck(m_persistencePath(), true, progress,
                                          guarded([this](const std::string& text) { OnCopyCompleteEvent(text); }));
}

void AssetsUpdateToolProxy::DelectVersion() {
    base::removePath(m_persistencePath() + FileTool::c_assetsVersionName);
}

void AssetsUpdateToolProxy::OnCopyProgreEvent(int32_t index, int32_t total) {
    if (!onProgreEent)
        return;
    // An empty list reports done rather than a fraction of nothing.
    const float fraction = total == 0 ? 1.0f : static_cast<float>(index) / static_cast<float>(total);
    onProgreEent(fraction, fmt::format("拷贝资源  {:.1f} %", fraction * 100));
}

void AssetsUpdateToolProxy::OnCopyCompleteEvent(const std::string& msg0) {
    CoreUtils::Log::EF(tag, "拷贝回调..____{}________________________________________________", msg0);
    _assetsUpdatePart = AssetsUpdatePart::create();
    AssetsUpdatePart::Parameter& parameter = _assetsUpdatePart->parameter;
    parameter.m_networkPath = url;
    parameter.m_persistenceAssetPath = m_persistencePath();
    parameter.onDownLoadEndEvent =
        guarded([this](AssetsUpdatePart::E_State state, bool isSuccess, const std::string& message) {
            CoreUtils::Log::iF(tag, "{}_____更新完成", url);
            if (onEndEent)
                onEndEent(isSuccess, AssetsUpdatePart::E_StateNa.at(static_cast<size_t>(state)) + "......" + message);
        });
    parameter.onDownLoadProgressEvent = guarded([this](int32_t finished, int32_t total, const std::string& sizes) {
        if (onProgreEent)
            onProgreEent(total == 0 ? 1.0f : static_cast<float>(finished) / static_cast<float>(total),
                         "下载资源 " + sizes);
    });
    parameter.onPromptIsDownLoadEvent = [](float, std::function<void(bool)> answer) { answer(true); };
    _assetsUpdatePart->CheckVersion();
    m_systemPrompt.Init();
}

void AssetsUpdateToolProxy::PromptView::ShowMessage(const std::string&, const std::string&,
                                                    const std::function<void(bool)>& answer) {
    base::logError("用户点击了同意下载..............");
    if (answer)
        answer(true);
}

} // namespace app::AssetsUplate
