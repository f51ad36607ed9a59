/*
 * Copies files in tasks that spread the work over frames. The voice clips and the listed files
 * both go through `copyMissing`, which filters the names, skips finished copies and writes the
 * rest; a filter pack first has its manifest copied by `copyFile`, and the names read from it then
 * go through `copyList`. Folder and name are simply joined as text, so the folders handed to
 * `copyMissing` must end in a slash.
 */
#include "app/core/resources/CopyFileUtil.h"

#include "app/core/util/UtilTools.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "base/Url.h"

using namespace engine;

namespace app::Utils {

namespace {

bool isCopiedKind(std::string_view name) {
    // Other kinds are passed over without a message, even when a list or manifest names them.
    return name.ends_with(".mp3") || name.ends_with(".bgt") || name.ends_with(".cs");
}

bool staysInFolder(const std::string& name) {
    // Subfolders are allowed: "a/b.mp3" is checked as "a" and "b.mp3", and each part must come
    // through `plainFileName` unchanged.
    return std::ranges::all_of(split(name, '/'), [](const std::string& part) { return part == plainFileName(part); });
}

std::string copyNow(const std::string& source, const std::string& target, Sync sync = Sync::Now) {
    const std::optional<std::string> content = readFile(pathOfFileUrl(source));
    if (!content)
        logInfo("www.error:cannot read {}", source);
    else if (writeFile(target, *content, FileAccess::Default, sync))
        logInfo("move bgt to {}", target);
    // The content is returned even if writing it failed. An unreadable source and an empty one
    // both give "".
    return content.value_or("");
}

} // namespace

// So the hundreds of copies need not wait for the disk.
bool CopyFileUtil::isCopied(const std::string& source, const std::string& target) {
    // Only the lengths are compared, so a source changed without changing its size is not copied
    // again.
    return fileExists(target) && fileSize(target) == fileSize(pathOfFileUrl(source));
}

void CopyFileUtil::copyMp3List(Action callback) {
    const std::string targetFolder = UtilTools::appDataPath("/mp3/");
    createFolder(targetFolder);
    std::vector<std::string> names = voiceClipKeys();
    for (std::string& name : names)
        name += ".mp3";
    const auto sourceOf = [](const std::string& name) { return packagedFile("/mp3/" + name).string(); };
    startTask(copyMissing(std::move(names), sourceOf, targetFolder, std::move(callback)));
}

void CopyFileUtil::copyList(std::vector<std::string> files, int index, std::string oldMp3BasePath,
                            std::string newMp3BasePath, Action callback) {
    // The clamp keeps the range valid: of 5 files, index 2 drops the first two, index 9 drops all
    // five and index -1 drops none.
    files.erase(files.begin(), files.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(files)));
    // Holds the folder by value, because the task goes on using it after this call has returned.
    const auto sourceOf = [oldMp3BasePath](const std::string& name) { return oldMp3BasePath + name; };
    startTask(copyMissing(std::move(files), sourceOf, std::move(newMp3BasePath), std::move(callback)));
}

Task CopyFileUtil::copyMissing(std::vector<std::string> names, SourceOf sourceOf, std::string targetFolder,
                               Action done) {
    // Small files, and hundreds of them: one a frame would keep a first lesson waiting for many seconds.
    constexpr int filesPerFrame = 8;
    int copied = 0;
    for (const std::string& name : names) {
        const std::string target = targetFolder + name;
        if (!isCopiedKind(name) || isCopied(sourceOf(name), target))
            continue;
        if (!staysInFolder(name)) {
            logError("\"{}\" is not a name inside its folder", name);
            continue;
        }
        // Waits before copies 1, 9, 17 and so on, so 20 copies take three waits. Skipped names do
        // not count, and a list with nothing to copy reaches `done` without waiting at all.
        if (copied++ % filesPerFrame == 0)
            co_await nextFrame();
        logInfo("copy: {}", target);
        // `Sync::Later` goes with the size check in `isCopied`: a copy cut short is found by its
        // length and made again in a later run.
        copyNow(sourceOf(name), target, Sync::Later);
    }
    done();
    logInfo("copyList Finish!");
}

Task CopyFileUtil::copyFile(std::string src, std::string des, Callback<void(const std::string&)> callback) {
    co_await nextFrame();
    callback(copyNow(src, des));
}

void CopyFileUtil::copyCameraFilterList(std::string oldFilterBasePath, std::string newFileterBasePath,
                                        Callback<void(const std::vector<std::string>&)> callback) {
    constexpr const char* pack = "/Scripts/CameraFilterPack";
    const std::string source = oldFilterBasePath.empty() ? packagedFile(pack).string() : oldFilterBasePath;
    const std::string target = newFileterBasePath.empty() ? UtilTools::appDataPath(pack) : newFileterBasePath;
    createFolder(target);

    // Runs once the manifest is copied, since the file names come out of its content. The caller
    // gets them after the last copy, including those that were skipped or failed.
    const auto copyPack = [this, source, target, callback](const std::string& manifest) {
        const auto names = UtilTools::jsonArrToStringArr(Json::parse(manifest)["files"]).toVector();
        copyList(names, 0, source + "/", target + "/", [callback, names] { callback(names); });
    };
    startTask(copyFile(source + "/ManiFest.json", target + "/Manifest.json", bind(copyPack)));
}

} // namespace app::Utils
