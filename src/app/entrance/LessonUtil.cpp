#include "app/entrance/LessonUtil.h"

#include "app/net/FileUtil.h"
#include "base/Paths.h"
#include "base/Text.h"

#include <fmt/format.h>

namespace app::LessonUtil {
namespace {

std::string folderOf(std::string_view kind, std::string_view id) {
    return fmt::format("/{}/{}/", kind, id.empty() ? "" : base::plainFileName(id));
}

std::string inDataFolder(const std::string& path) {
    return base::dataFolder().string() + path;
}

std::string fileNameOf(std::string_view url, std::string_view extension) {
    return FileUtil::getLastPath(url).append(extension);
}

std::string_view extensionFor(bool isMp4) {
    return isMp4 ? ".mp4" : "";
}

} // namespace

std::string lessonPath(std::string_view lessonId) {
    return inDataFolder(folderOf("lessons", lessonId));
}

std::string demosPath(std::string_view lessonId) {
    return inDataFolder(folderOf("demos", lessonId));
}

std::string URLtoLessonPath(std::string_view url, std::string_view lessonId, bool isMp4) {
    return URLGamePath(url, lessonId, isMp4 && !base::trim(url).ends_with(".mp4"));
}

std::string URLtoDemoPath(std::string_view url, std::string_view demoId, bool isMp4) {
    return demosPath(demoId) + fileNameOf(url, extensionFor(isMp4));
}

std::string URLGamePath(std::string_view url, std::string_view id, bool isMp4) {
    return lessonFilePath1(id, url, extensionFor(isMp4));
}

std::string lessonFilePath1(std::string_view lessonId, std::string_view url, std::string_view extension) {
    return lessonPath(lessonId) + fileNameOf(url, extension);
}

std::string lessonLastFilePath(std::string_view lessonId, std::string_view url, std::string_view extension) {
    return url.empty() ? "" : folderOf("lessons", lessonId) + fileNameOf(url, extension);
}

void CreateLessonPath(std::string_view lessonId) {
    base::createFolder(lessonPath(lessonId));
}

void CreateGamePath(std::string_view id) {
    base::createFolder(inDataFolder(folderOf("games", id)));
}

} // namespace app::LessonUtil
