// The operations of `UtilTools` on paths and files.
#include "app/core/util/UtilTools.h"

#include "app/core/PlatformUtil.h"
#include "base/Config.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "base/Url.h"

using namespace base;

namespace app {

namespace {

// Builds the paths of the app's files and reads, writes, measures and deletes them. Lesson ids and
// url parts go through `segment`, which reduces them to a plain file name before they are joined
// to a folder and leaves empty text empty. `lessonPath` gives a full path, while
// `lessonLastFilePath` gives one relative to the data folder. Lookups with a fallback, such as
// `findBgtPath` and `GetTextFromResources`, take the first candidate that works.
std::string segment(std::string_view outsideText) {
    return outsideText.empty() ? "" : plainFileName(outsideText);
}

std::string lessonFolder(std::string_view lessonId) {
    return "/lessons/" + segment(lessonId) + "/";
}

} // namespace

std::string UtilTools::appDataPath(std::string_view relativePath) {
    // This appends text and adds no separator, so `relativePath` must bring its own leading slash.
    return dataFolder().string().append(relativePath);
}

std::string UtilTools::getLastPath(std::string_view url) {
    return segment(lastUrlSegment(url));
}

std::string UtilTools::getMp3Path(std::string_view url) {
    return appDataPath("/mp3/") + getLastPath(url);
}

std::string UtilTools::lessonPath(std::string_view lessonId) {
    return appDataPath(lessonFolder(lessonId));
}

std::string UtilTools::demosPath(std::string_view lessonId) {
    return appDataPath("/demos/") + segment(lessonId) + "/";
}

std::string UtilTools::URLtoDemoPath(std::string_view url, std::string_view demoId, bool isMp4) {
    // The ending is added whatever the name already ends in, so `isMp4` suits urls whose last
    // segment lacks it.
    return demosPath(demoId) + getLastPath(url) + (isMp4 ? ".mp4" : "");
}

std::string UtilTools::lessonFilePath1(std::string_view lessonId, std::string_view url, std::string_view extension) {
    return lessonPath(lessonId) + getLastPath(url).append(extension);
}

std::string UtilTools::lessonLastFilePath(std::string_view lessonId, std::string_view url, std::string_view extension) {
    // An empty url gives empty text, not the bare lesson folder. Other results need `appDataPath`
    // in front before they can be opened.
    return url.empty() ? "" : lessonFolder(lessonId) + getLastPath(url).append(extension);
}

std::string UtilTools::findBgtPath(std::string bgtName) {
    // The slash makes the name a segment of its own when it is appended below: "a.bgt" becomes
    // "/a.bgt", and then "/bgt/a.bgt".
    if (!PlatformUtil::isWin() && !bgtName.starts_with('/'))
        bgtName.insert(0, "/");
    // The order decides which file wins: the path as given, then the data folder, then the
    // package, then its bgt folder. A file in the data folder therefore hides a packaged one of
    // the same name.
    for (const Path& path :
         {Path(bgtName), Path(appDataPath(bgtName)), packagedFile(bgtName), packagedFile("/bgt" + bgtName)}) {
        if (fileExists(path))
            return path;
    }
    constexpr const char* demoScore = "/bgt/demo.bgt";
    // The fallback is returned without a check that it exists. On Android it is looked for in the
    // data folder, not in the package.
    return PlatformUtil::isAndroid() ? appDataPath(demoScore) : packagedFile(demoScore).string();
}

std::string UtilTools::AssetBundleLocalExtractPath() {
    return appDataPath("/") + AssetDir + "/";
}

std::string UtilTools::AssetBundlePackagePath() {
    return packagedFile(AssetDir).string() + "/";
}

std::string UtilTools::localVersion() {
    // The version is the first line of the flag file. A missing file reads as empty text, and when
    // that yields no lines the configured version is used.
    const std::vector<std::string> lines = splitLines(readTextFile(assetBundleFlagFilePath()).value_or(""));
    return lines.empty() ? config().version : lines.front();
}

void UtilTools::CreateDirIfNotExists(const std::string& dirFullPath) {
    createFolder(dirFullPath);
}

void UtilTools::deleteFile(const std::string& filePath) {
    if (fileExists(filePath))
        removePath(filePath);
    // Logged whether or not there was a file to delete.
    logInfo("deleteFile {}", filePath);
}

void UtilTools::saveStringFile(std::string_view strContent, const std::string& fileName) {
    writeFile(appDataPath("/") + fileName, strContent);
}

std::string UtilTools::getSavedString(const std::string& fileName) {
    // A file that cannot be read gives the same empty text as one saved empty, so callers cannot
    // tell the two apart.
    return readTextFile(appDataPath("/") + fileName).value_or("");
}

int64_t UtilTools::getFileSize(const std::string& filePath) {
    // A missing file gives -1, which keeps it distinct from an empty one with size 0.
    return fileExists(filePath) ? static_cast<int64_t>(fileSize(filePath)) : -1;
}

int64_t UtilTools::getDirectorySize(const std::string& path) {
    uint64_t total = 0;
    for (const Path& file : listFiles(path))
        total += fileSize(file);
    return static_cast<int64_t>(total);
}

std::string UtilTools::GetTextFromResources(const std::string& path) {
    // The exact path is tried first, so "a" looks for "a", then "a.json", then "a.txt".
    for (const char* extension : {"", ".json", ".txt"}) {
        if (std::optional<std::string> text = readTextFile(packagedFile(path + extension)))
            return std::move(*text);
    }
    logError("There is no packaged text \"{}\"", path);
    return {};
}

std::string UtilTools::md5file(const std::string& file) {
    // An unreadable file throws, so a caller never gets an empty digest to compare by mistake.
    if (std::optional<std::string> digest = md5OfFile(file))
        return std::move(*digest);
    throw std::runtime_error("md5file() fail, error:cannot read " + file);
}

} // namespace app
