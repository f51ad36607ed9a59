/*
 * Maps addresses to files in the data folder and downloads them there. Scores go to "bgt" under
 * the last part of their address and are fetched only when absent; search texts go to "searchDB"
 * and are fetched each time.
 */
#include "app/net/FileUtil.h"

#include "app/core/pages/Alerts.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Url.h"

using namespace engine;

namespace app::FileUtil {

std::string getLastPath(std::string_view url) {
    const std::string segment = lastUrlSegment(url);
    return isPlainFileName(segment) ? segment : "";
}

Path getBgtSavePath(std::string_view bgt_url) {
    CreateDirIfNotExists(dataFolder() / "bgt");
    return dataFolder() / "bgt" / getLastPath(bgt_url);
}

void CreateDirIfNotExists(const Path& dirFullPath) {
    createFolder(dirFullPath);
}

void downloadBgt(const std::string& bgt_url, APIRequest::APIDownloadCompleteCallback completeCallback) {
    // An empty name would make the save path the "bgt" folder itself.
    if (getLastPath(bgt_url).empty()) {
        logInfo("曲谱数据错误, bgt_url为空");
        showToast("曲谱数据错误!");
        return;
    }
    APIRequest::Create()->DownloadFile(bgt_url, getBgtSavePath(bgt_url), {}, std::move(completeCallback));
}

void downloadSearchKeyTxt(const std::string& url, std::string_view fileName,
                          APIRequest::APIDownloadCompleteCallback completeCallback) {
    const std::string name = plainFileName(fileName);
    // A name that would need changing is refused, since nobody would look for the text under
    // another one.
    if (name != fileName)
        return logWarning("\"{}\" is no name for a search text", fileName);
    // Forced, because a new text has the same name as the old one, which would otherwise pass for
    // it.
    APIRequest::Create()->DownloadFile(url, dataFolder() / "searchDB" / name, {}, std::move(completeCallback), true);
}

void forgetUnreadableScore(const Path& path) {
    // Only a file directly in "bgt" is one that `downloadBgt` put there and can fetch again.
    if (path.parent_path() != dataFolder() / "bgt" || !fileExists(path))
        return;
    logWarning("The kept score {} cannot be read; it is fetched again when next opened", path.string());
    removePath(path);
}

} // namespace app::FileUtil
