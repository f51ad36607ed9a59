/*
 * Control runs on two tracks that meet. Init asks the backend for the current set and, without
 * waiting, checks or unpacks the local files; extractFinished and the values stored in
 * ApplicationData let whichever track ends last carry on. From there the path goes through the
 * version comparison, the index, one download after another and finally loadAssetBundle, which
 * fills the name lists and starts the resource manager. Long work runs as coroutines spread over
 * frames. The flag file is written after the files of a set are in place, so its version names a
 * finished set. Failures end at the error callback, and completion is reported as true.
 */
#include "app/assets/manager/AssetBundleManager.h"

#include "app/assets/update/FileTool.h"
#include "app/core/AppConfig.h"
#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/core/resources/ResourceManager.h"
#include "app/core/util/UtilTools.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/http/HttpCall.h"

#include <cmath>

namespace app {

namespace {

using AssetsUplate::FileTool;

// Indexed by the numeric value of AssetInitMode, so the order here must match that enum.
constexpr std::string_view modeNames[] = {"UpdateAsset", "OnlyLocalAsset", "RepairAsset"};
/// A download lands under its name with this suffix, and takes its own name once its MD5 checks.
constexpr std::string_view partSuffix = ".tmp";

/// The name of a version's index ("files1.2.0.md5") or, with ".map", of its resource map.
std::string listName(const std::string& version, std::string_view suffix = ".md5") {
    return fmt::format("files{}{}", version, suffix);
}

// A missing or unreadable file gives an empty list just like an empty one. Callers rely on this
// and treat "no lines" as the failure case.
std::vector<std::string> nonEmptyLines(const std::string& file) {
    std::vector<std::string> lines;
    for (std::string& line : base::splitLines(base::readTextFile(file).value_or("")))
        if (!base::trim(line).empty())
            lines.push_back(base::trim(line));
    return lines;
}

} // namespace

// All three versions start equal, so until a flag file or a backend reply changes one of them no
// update looks due.
AssetBundleManager::AssetBundleManager()
    : packageVersion(AppConfig::AppVersion), localVersion(AppConfig::AppVersion), serverVersion(AppConfig::AppVersion) {
}

std::string AssetBundleManager::extractionFolder() const {
    return UtilTools::AssetBundleLocalExtractPath();
}

std::string AssetBundleManager::packagedFolder() const {
    return UtilTools::AssetBundlePackagePath();
}

// A value that is not finite, such as a division by zero gives, is shown as 1 rather than passed
// to the progress display.
void AssetBundleManager::report(float value, const std::string& text) const {
    if (progressCallback)
        progressCallback(std::isfinite(value) ? value : 1.0f, text);
}

// Reports the error but stops nothing by itself; the caller has to return afterwards, and the
// complete callback is not called from here.
void AssetBundleManager::fail(int err, const std::string& text) const {
    base::logError("AssetBundleManager: {} {}", err, text);
    if (errCallback)
        errCallback(err, text);
}

// The old flag goes first. If the write then fails or is cut short, the next start finds no valid
// version and unpacks the packaged set instead of believing an outdated one.
bool AssetBundleManager::writeFlag(const std::string& version) const {
    base::removePath(localFlagPath);
    return static_cast<bool>(base::writeFile(localFlagPath, version));
}

// The callbacks and the flag path have to be stored before the first request, because replies and
// coroutines use them later.
void AssetBundleManager::Init(DoCompleteCallback completeCbk, DoProgressCallback progressCbk, ErrCallback errCbk,
                              std::function<void()> upCbk, AssetInitMode initMode) {
    completeCallback = std::move(completeCbk);
    progressCallback = std::move(progressCbk);
    errCallback = std::move(errCbk);
    updateCallback = std::move(upCbk);
    localFlagPath = UtilTools::assetBundleFlagFilePath();
    assetInitMode = initMode;
    serverErr = false;
    // Sent before the local check so that the network wait and the unpacking overlap. The reply
    // may arrive before or after the files are ready, and both orders are handled.
    getAssetBundleInfo(initMode);
    // Without bundle mode nothing is checked or unpacked. extractFinished is then not set by this
    // run, so a reply that comes later stores its values and goes no further.
    if (!AppConfig::BundleMode) {
        initFinish();
        return;
    }
    if (initMode == AssetInitMode::UpdateAsset)
        initServerAssetBundle();
    else
        initLocalAssetBundle();
}

void AssetBundleManager::getAssetBundleInfo(AssetInitMode initMode) {
    // An editor counts as "1" even when it targets iOS; "0" is sent just for iOS outside the
    // editor.
    const std::string platform = PlatformUtil::isIOS() && !PlatformUtil::isEditor() ? "0" : "1";
    APIRequest::Create()->SetTimeOut(5)->Send(
        engine::HttpMethod::Get, "asset_boudle_info", {{"platform", platform}},
        bind([this, initMode](const APIReply& reply) { onAssetBundleInfo(initMode, reply); }));
}

// Local mode needs nothing from the backend, so its failures pass silently. Otherwise, with
// retryTime starting at 0, the first and second failures send the request again and the third
// brings it to 3 and reports the error, which makes three attempts in all.
void AssetBundleManager::infoFailed(AssetInitMode initMode, const std::string& why) {
    if (initMode == AssetInitMode::OnlyLocalAsset)
        return;
    if (++retryTime < 3) {
        getAssetBundleInfo(initMode);
        return;
    }
    // checkUpdate reads this flag to tell a reply that failed for good from one that is still on
    // its way.
    serverErr = true;
    fail(0, "获取更新信息失败" + why);
}

void AssetBundleManager::onAssetBundleInfo(AssetInitMode initMode, const APIReply& reply) {
    if (!reply.isSuccess) {
        infoFailed(initMode, reply.problem());
        return;
    }
    const base::Json data = reply.data();
    // An empty or unreadable reply counts as a failed attempt, or an update waiting for it would never end.
    if (reply.responseText.empty() || reply.isGarbled || data.isNull() ||
        !UtilTools::isVersion(data["assetbundle_version"].asText())) {
        base::logError("ERROR：数据异常！");
        infoFailed(initMode, "ERROR：数据异常！");
        return;
    }
    // The counter is shared by the info request, the index and the bundle downloads, so a success
    // has to clear it or the next stage would start with fewer attempts.
    retryTime = 0;
    ApplicationData& app = ApplicationData::Instance();
    app.index_file_url = data["index_file_url"].asText();
    app.new_asset_bundle_ver = data["assetbundle_version"].asText();
    app.assetbundle_url_prefix = data["assetbundle_url_prefix"].asText();
    app.advertising_video_url = data["advertising_video_url"].asText();
    // The list is appended to below, so a second reply would otherwise double its entries.
    app.instrumentsShowList.clear();
    for (const base::Json& instrument : data["musical_instruments"])
        app.instrumentsShowList.push_back(instrument.asInt());
    app.is_open_update = data["is_open_update"].asBool();
    app.in_review = data["in_review"].asBool();
    app.has_new_version = data["has_new_version"].asBool();
    app.force_update = data["force_update"].asBool();
    app.new_version_code = data["new_version_code"].asText();
    app.ios_download_url = data["ios_download_url"].asText();
    app.android_download_url = data["android_download_url"].asText();
    app.update_description = data["update_description"].asText();
    // updateAssetBundle and the download steps work from these members, not from ApplicationData,
    // so they have to be set before the jump at the end.
    serverVersion = app.new_asset_bundle_ver;
    indexFileUrl = app.index_file_url;
    assetBundlePrefix = app.assetbundle_url_prefix;
    // A forced app version is just logged here; the bundle update below goes on regardless.
    if (app.has_new_version && app.force_update)
        base::logWarning("force_update_____________________");
    is_open_update_ab = app.is_open_update;
    if (initMode != AssetInitMode::UpdateAsset) {
        base::logInfo("————————————————————————————————————0");
        return;
    }
    // The files are still being unpacked. The values stored above are enough: checkUpdate picks
    // them up once the unpacking ends, and starting here would download into a folder that is
    // being filled.
    if (!extractFinished)
        return;
    is_open_update_ab ? updateAssetBundle() : loadAssetBundle();
}

void AssetBundleManager::initServerAssetBundle() {
    if (checkExtractResource())
        checkUpdate();
    else
        extractResource(AssetInitMode::UpdateAsset);
}

// Repair unpacks without looking at what is there, so a newer downloaded set is replaced by the
// packaged one. The plain local mode unpacks only when the check fails.
void AssetBundleManager::initLocalAssetBundle() {
    if (assetInitMode == AssetInitMode::RepairAsset)
        extractResource(AssetInitMode::RepairAsset);
    else if (checkExtractResource())
        loadAssetBundle();
    else
        extractResource(assetInitMode);
}

void AssetBundleManager::extractResource(AssetInitMode mode) {
    startTask(IEExtractResource(mode));
}

// Tells whether the unpacked set can be used as it is. It also sets localVersion and, on success,
// extractFinished, so it is more than a query.
bool AssetBundleManager::checkExtractResource() {
    if (!base::fileExists(localFlagPath))
        return false;
    const std::vector<std::string> lines = nonEmptyLines(localFlagPath);
    // A damaged flag file means the bundles were not unpacked.
    if (lines.empty() || !UtilTools::isVersion(lines.front()))
        return false;
    // Stays changed even if the checks below fail; the unpacking that follows sets it to
    // packageVersion when it is done.
    localVersion = lines.front();
    // A set older than the packaged one is refused, as after an app update: installed 1.2.0 with
    // packaged 1.3.0 unpacks again, while a downloaded 1.4.0 is kept.
    if (UtilTools::compareVersion(localVersion, packageVersion) < 0 ||
        !checkAllFilesExists(extractionFolder() + listName(localVersion)))
        return false;
    extractFinished = true;
    return true;
}

// Looks for presence, not content: a file with a wrong digest passes here and is found when an
// update compares MD5 values. Lines with fewer than two fields are skipped, and an unsafe path
// counts as a missing file.
bool AssetBundleManager::checkAllFilesExists(const std::string& md5FilePath) const {
    if (!base::fileExists(md5FilePath))
        return false;
    for (const std::string& line : nonEmptyLines(md5FilePath)) {
        const std::vector<std::string> fields = base::split(line, '|');
        if (fields.size() < 2)
            continue;
        if (!FileTool::isSafeRelativePath(fields[0]) || !base::fileExists(extractionFolder() + "/" + fields[0]))
            return false;
    }
    return true;
}

void AssetBundleManager::checkUpdate() {
    // The local test comes before everything the backend said and replaces the version and both
    // addresses.
    if (isLocalTest) {
        serverVersion = "2.0.0.2";
        assetBundlePrefix = localAbsUrlPrefix;
        indexFileUrl = localAbsUrlPrefix + listName(serverVersion);
        updateAssetBundle();
        return;
    }
    const ApplicationData& app = ApplicationData::Instance();
    // No version yet means no usable reply. If the request has failed for good the error is
    // reported; otherwise this simply returns, and onAssetBundleInfo continues the update because
    // extractFinished is already set.
    if (app.new_asset_bundle_ver.empty()) {
        if (serverErr)
            fail(1, "获取更新失败...");
        base::logInfo("have not get asset info________________");
        return;
    }
    serverVersion = app.new_asset_bundle_ver;
    indexFileUrl = app.index_file_url;
    assetBundlePrefix = app.assetbundle_url_prefix;
    if (!app.is_open_update)
        loadAssetBundle();
    else
        updateAssetBundle();
}

void AssetBundleManager::updateAssetBundle() {
    // Strictly greater: an equal or older server version loads the installed set, so the backend
    // cannot take a device back to an earlier one.
    if (UtilTools::compareVersion(serverVersion, localVersion) > 0) {
        downloadIndexFile(indexFileUrl, serverVersion);
    } else {
        base::logInfo("没有需要下载的AssetBundle文件...");
        loadAssetBundle();
    }
}

// The new index is saved beside the installed one under its own version. The flag file still names
// the old version, so a start after an interrupted update goes on reading the old index.
void AssetBundleManager::downloadIndexFile(const std::string& url, const std::string& ver) {
    const std::string path = extractionFolder() + listName(ver);
    APIRequest::Create()->DownloadFile(url, path, {}, bind([this, path](const DownloadResult& result) {
                                           base::logInfo("onDownloadIndexFile {}", result.isSuccess ? "True" : "False");
                                           if (result.isSuccess) {
                                               retryTime = 0;
                                               startTask(IEInitDownloadResourceList(path));
                                               return;
                                           }
                                           base::logInfo("下载IndexFile失败-{}-{}", result.code, indexFileUrl);
                                           // Three attempts in all. The retry takes address and
                                           // version from the members, which hold the same values
                                           // that updateAssetBundle passed in.
                                           if (++retryTime < 3) {
                                               downloadIndexFile(indexFileUrl, serverVersion);
                                               return;
                                           }
                                           serverErr = true;
                                           fail(0, "下载IndexFile失败: " + std::to_string(result.code));
                                       }),
                                       true);
}

// Compares the index with the files on disk and queues those that are missing or differ. With
// sizes 100, 200 and 300 and the second file already matching, two entries are queued and the
// total is 400. The path is taken by value because the coroutine outlives the call that started
// it.
engine::Task AssetBundleManager::IEInitDownloadResourceList(std::string indexFilePath) {
    const std::vector<std::string> lines = nonEmptyLines(indexFilePath);
    allNeedDownloadFileSize = 0;
    // The member starts at 1 in the class, so it must be cleared here for the progress fraction to
    // begin at zero.
    alreadyDownlodedFileSize = 0;
    allNeedDownLoadList.clear();
    base::logInfo("UpdateResource______________________{}", indexFilePath);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = base::split(line, '|');
        // An index line needs path, digest and size, and a path that stays in the folder.
        if (fields.size() < 3 || !FileTool::isSafeRelativePath(fields[0])) {
            serverErr = true;
            fail(0, "下载列表出错: " + line);
            co_return;
        }
        const std::string local = extractionFolder() + "/" + fields[0];
        // An unreadable size counts as 0. That affects the progress shown, not whether the file is
        // fetched.
        const int64_t size = base::parseInt64(fields[2]).value_or(0);
        // Digests are compared as text, so the index must write them in the same letter case as
        // md5OfFile. Files finished by an earlier, interrupted update already match and are left
        // out, which lets that update resume.
        bool listed = true;
        if (!base::fileExists(local))
            base::createFolder(base::Path(local).parent_path());
        else if (base::md5OfFile(local) == fields[1])
            listed = false;
        if (listed) {
            allNeedDownloadFileSize += static_cast<float>(size);
            allNeedDownLoadList.push_back(
                {size, assetBundlePrefix + "/" + base::escapeUrlPath(fields[0]), fields[1], local});
        }
        // One line per frame, so that hashing many files does not freeze the screen.
        co_await engine::endOfFrame();
    }
    co_await engine::seconds(0.1f);
    curDownloadIndex = 0;
    if (lines.empty()) {
        // A set always lists its resource map. An index that lists nothing, as an upload broken off leaves it, is no
        // set to install: the one installed stays, to be updated once the index is whole.
        base::logError("AssetBundleManager: the index {} lists nothing", indexFilePath);
        report(1, "下载完成");
        loadAssetBundle();
        co_return;
    }
    downloadAssetBundle();
}

// Starts the download of the entry at curDownloadIndex. Retries and the step to the next file both
// come back here, so one bundle is fetched at a time.
void AssetBundleManager::downloadAssetBundle() {
    if (curDownloadIndex >= static_cast<int>(allNeedDownLoadList.size())) {
        // Nothing to download still makes the new version the installed one, or its index would never be read.
        if (localVersion != serverVersion && UtilTools::isVersion(serverVersion)) {
            localVersion = serverVersion;
            writeFlag(localVersion);
        }
        report(1, "下载完成");
        loadAssetBundle();
        return;
    }
    const DownloadFileInfo& entry = currentDownload();
    const std::string part = entry.savePath + std::string(partSuffix);
    // A partial file left by an earlier attempt must not be mistaken for this one's result.
    base::removePath(part);
    // Cleared for each attempt, or an earlier cancel would turn an ordinary network failure into
    // the end of the update.
    cancelled = false;
    curAPIRequest = APIRequest::Create();
    curAPIRequest->DownloadFile(entry.url, part, bind(&AssetBundleManager::onDownloadProgressCallback),
                                bind(&AssetBundleManager::onDownloadCompleteCallback), true);
}

// Weighted by size: with a total of 400, 100 already done and a file of 300 at one half, it
// reports (100 + 150) / 400 = 0.625. If the index gave no sizes the total is 0 and 1 is reported.
void AssetBundleManager::onDownloadProgressCallback(float p) {
    const DownloadFileInfo& entry = currentDownload();
    const float total = allNeedDownloadFileSize;
    report(total <= 0 ? 1.0f : (alreadyDownlodedFileSize + static_cast<float>(entry.size) * p) / total, "正在下载...");
}

// curDownloadIndex is unchanged, so the same file is fetched again. Starting from 0, three
// failures are retried and the fourth gives up with the caller's text.
void AssetBundleManager::retryDownload(const std::string& finalText) {
    if (++retryTime < 4) {
        downloadAssetBundle();
        return;
    }
    serverErr = true;
    fail(0, finalText);
}

// Moves the queue on: a finished file is checked, renamed and counted before the next begins, and
// a failure at any of these steps goes through retryDownload with the same entry.
void AssetBundleManager::onDownloadCompleteCallback(const DownloadResult& result) {
    base::logInfo("onDownloadCompleteCallback {}", result.isSuccess ? "True" : "False");
    const DownloadFileInfo& entry = currentDownload();
    const std::string failed = "下载失败-" + std::to_string(result.code) + entry.url;
    if (!result.isSuccess) {
        base::logInfo("下载失败-{}-{}", result.code, entry.url);
        if (cancelled) {
            // A cancel ends the update; it is no failed attempt to be made again.
            serverErr = true;
            fail(0, failed);
            return;
        }
        retryDownload(failed);
        return;
    }
    // The request may report no path; the one it was given is then used.
    const std::string reported = result.savePath.empty() ? entry.savePath + std::string(partSuffix) : result.savePath;
    if (reported.ends_with(partSuffix)) {
        if (!base::fileExists(reported)) {
            retryDownload(failed);
            return;
        }
        // A file that cannot be read gives an empty digest, which does not match a real one and so
        // counts as a failed check.
        const std::string computed = base::md5OfFile(reported).value_or("");
        if (computed != entry.hash) {
            base::logInfo("{} {}  RealHash: {}", reported, computed, entry.hash);
            base::removePath(reported);
            retryDownload("文件校验失败");
            return;
        }
        // The checked file is renamed over the old one, so that a bad download never leaves neither.
        if (!base::moveFile(reported, reported.substr(0, reported.size() - partSuffix.size()))) {
            retryDownload(failed);
            return;
        }
        // Added after the rename, so a file that is fetched again is not counted twice.
        alreadyDownlodedFileSize += static_cast<float>(entry.size);
    }
    retryTime = 0;
    if (++curDownloadIndex < static_cast<int>(allNeedDownLoadList.size())) {
        downloadAssetBundle();
        return;
    }
    allDownloaded();
}

// localVersion has to change before loadAssetBundle, which builds the index and map paths from it.
// The flag is written now that the last file is in place.
void AssetBundleManager::allDownloaded() {
    base::logInfo("已下载所有需要的AssetBundle");
    localVersion = serverVersion;
    writeFlag(localVersion);
    if (progressCallback)
        base::logInfo("DownLoad_______________________Done_________{}", serverVersion);
    report(1, "下载完成");
    loadAssetBundle();
}

// The mark is set before the request is cancelled, so that the completion callback sees it even if
// it runs inside Cancel. curAPIRequest holds bundle downloads; the info request and the index are
// not kept there.
void AssetBundleManager::Cancel() {
    if (curAPIRequest) {
        cancelled = true;
        curAPIRequest->Cancel();
    }
}

// Replaces the whole extraction folder with the packaged set: index first, then each file it
// lists. An update continues with checkUpdate afterwards, the other modes load at once.
engine::Task AssetBundleManager::IEExtractResource(AssetInitMode initMode) {
    base::logInfo("ExtractResource_______Start__________Mode_________{}", modeNames[static_cast<int>(initMode)]);
    const std::string indexName = listName(packageVersion);
    const std::string source = packagedFolder() + indexName, target = extractionFolder() + indexName;
    report(progress, "开始读取资源....");
    clearAssetBundle();
    base::removePath(target);
    base::removePath(extractionFolder() + listName(packageVersion, ".map"));
    // Removed before the first copy, so an app closed halfway leaves no flag that vouches for an
    // incomplete folder.
    base::removePath(localFlagPath);
    bool copied = false;
    co_await copyPackaged(source, target, copied);

    report(progress, "读取文件列表....");
    const std::vector<std::string> lines = nonEmptyLines(target);
    // The result of the index copy is not looked at separately: the folder was just emptied, so a
    // failed copy shows up here as no lines.
    if (lines.empty()) {
        extractErr = true;
        fail(-1, "读取文件列表出错");
        co_return;
    }
    // The index counts as one step. With 9 lines the count is 10: progress is 0.1 after the index,
    // 0.2 after the first file and 1 after the last.
    const float count = static_cast<float>(lines.size() + 1);
    float position = 1;
    progress = 1 / count;
    const std::string text =
        PlatformUtil::isIOS() || ApplicationData::Instance().appType == ApplicationData::Appersion::SchoolEdition
            ? "正在加载...."
            : "正在解压....";
    report(progress, text);
    for (const std::string& line : lines) {
        const std::string path = base::split(line, '|').front();
        const std::string from = packagedFolder() + path, to = extractionFolder() + path;
        // A copy that fails ends the unpacking, with no flag file, so that the next start unpacks again.
        const bool safe = FileTool::isSafeRelativePath(path);
        if (safe)
            co_await copyPackaged(from, to, copied);
        if (!safe || !copied) {
            extractErr = true;
            fail(-1, "读取文件列表出错");
            co_return;
        }
        progress = ++position / count;
        if (progressCallback) {
            base::logInfo("{}  |   {}", from, to);
            report(progress, text);
        }
    }
    localVersion = packageVersion;
    writeFlag(localVersion);
    co_await engine::seconds(0.1f);
    if (progressCallback) {
        base::logInfo("Extract_______________________Done_________{}", packageVersion);
        report(1, "解压完成");
    }
    // Set before checkUpdate, so that a backend reply arriving later is allowed to carry the
    // update on.
    extractFinished = true;
    if (initMode == AssetInitMode::UpdateAsset)
        checkUpdate();
    else
        loadAssetBundle();
}

// The paths are taken by value because they must survive the suspensions. The result goes out
// through a reference, so the caller has to await this and keep the variable alive, as
// IEExtractResource does with a local in its own frame.
engine::Task AssetBundleManager::copyPackaged(std::string from, std::string to, bool& copied) {
    if (PlatformUtil::isAndroid()) {
        const std::shared_ptr<engine::HttpCall> call = engine::HttpCall::read(from);
        co_await engine::endOf(call);
        copied = call->response().isSuccess() && base::writeFile(to, call->response().body);
        co_await engine::nextFrame();
    } else {
        copied = static_cast<bool>(base::copyFile(from, to));
    }
    // Gives the frame back after each file on every platform, so the progress can be drawn between
    // copies.
    co_await engine::endOfFrame();
}

// Takes downloaded bundles, indexes and maps with it, not just the packaged files. The folder is
// made again at once because the copies need it.
void AssetBundleManager::clearAssetBundle() {
    base::removePath(extractionFolder());
    base::createFolder(extractionFolder());
}

// The common end of the update, local and repair paths. Everything it reads depends on
// localVersion, which must be settled before the call.
void AssetBundleManager::loadAssetBundle() {
    localIndexFilePath = extractionFolder() + listName(localVersion);
    localMapFilePath = extractionFolder() + listName(localVersion, ".map");
    InitBundlePath(localIndexFilePath);
    InitBundleMap(localMapFilePath);
    report(1, "初始化....");
    // Without resource bundles there is nothing to wait for; otherwise completion is reported from
    // the resource manager's callback.
    if (resBundleNameList.empty()) {
        initFinish();
        return;
    }
    ResourceManager::Instance().Init(resBundleNameList, bind([this] {
                                         report(1, "加载资源....");
                                         initFinish();
                                     }));
}

// Sorts the names of the index into two lists: "lua/main|..." goes to the Lua list, "ui/home|..."
// to the resource list. Without an index file both lists keep their earlier content.
void AssetBundleManager::InitBundlePath(const std::string& filePath) {
    if (!base::fileExists(filePath))
        return;
    luaBundleNameList.clear();
    resBundleNameList.clear();
    for (const std::string& line : nonEmptyLines(filePath)) {
        const std::string name = base::split(line, '|').front();
        // The resource map is listed in the index to be downloaded, but it is no bundle and must
        // not reach the resource manager.
        if (!FileTool::isSafeRelativePath(name) || name.ends_with(".map"))
            continue;
        (name.starts_with(luaPathprefix) ? luaBundleNameList : resBundleNameList).push_back(name);
    }
}

// Takes lines of exactly two fields, resource name and bundle name, and skips others. If a
// resource is listed twice the later line wins. Without a map file the earlier entries stay.
void AssetBundleManager::InitBundleMap(const std::string& mapFilepath) {
    if (!base::fileExists(mapFilepath))
        return;
    bundleResMap.clear();
    for (const std::string& line : nonEmptyLines(mapFilepath))
        if (const std::vector<std::string> fields = base::split(line, '|'); fields.size() == 2)
            bundleResMap[fields[0]] = fields[1];
}

// A resource that the map does not list gives nullopt, so the caller can tell it from one with a
// bundle.
std::optional<std::string> AssetBundleManager::getAssetbundleName(const std::string& resName) const {
    const auto found = bundleResMap.find(resName);
    return found == bundleResMap.end() ? std::nullopt : std::optional(found->second);
}

void AssetBundleManager::initFinish() {
    base::logInfo("AssetBundleManager_____________________初始化完毕");
    if (completeCallback)
        completeCallback(true);
}

} // namespace app
