/*
 * Names the files and folders of lessons, demos and games by handing the work to UtilTools.
 * URLtoLessonPath goes through URLGamePath to lessonFilePath1, so lesson and game files get their
 * paths by one rule. The two Create functions make folders on disk through base::createFolder.
 */
#include "app/entrance/LessonUtil.h"

#include "app/core/util/UtilTools.h"
#include "base/Files.h"
#include "base/Text.h"

namespace app::LessonUtil {

// The folders and names are those of `UtilTools`, so that a file that one side keeps the other finds.

std::string getLastPath(std::string_view url) {
    return UtilTools::getLastPath(url);
}

std::string lessonPath(std::string_view lessonId) {
    return UtilTools::lessonPath(lessonId);
}

std::string demosPath(std::string_view lessonId) {
    return UtilTools::demosPath(lessonId);
}

std::string URLtoLessonPath(std::string_view url, std::string_view lessonId, bool isMp4) {
    // With isMp4 set, "a.mp4" gets no extension added and "a" gets ".mp4". The trim lets an
    // address with trailing spaces count as already ending in it.
    return URLGamePath(url, lessonId, isMp4 && !base::trim(url).ends_with(".mp4"));
}

std::string URLtoLessonPath(std::string_view, bool) {
    return {};
}

std::string URLtoDemoPath(std::string_view url, std::string_view demoId, bool isMp4) {
    return UtilTools::URLtoDemoPath(url, demoId, isMp4);
}

std::string URLGamePath(std::string_view url, std::string_view id, bool isMp4) {
    return lessonFilePath1(id, url, isMp4 ? ".mp4" : "");
}

std::string lessonFilePath1(std::string_view lessonId, std::string_view url, std::string_view extension) {
    return UtilTools::lessonFilePath1(lessonId, url, extension);
}

std::string lessonLastFilePath(std::string_view lessonId, std::string_view url, std::string_view extension) {
    return UtilTools::lessonLastFilePath(lessonId, url, extension);
}

std::string findBgtPath(std::string bgtName) {
    return UtilTools::findBgtPath(std::move(bgtName));
}

void CreateLessonPath(std::string_view lessonId) {
    base::createFolder(lessonPath(lessonId));
}

void CreateGamePath(std::string_view id) {
    // An empty id skips plainFileName and adds no name, so the folder made is the games folder
    // itself.
    base::createFolder(UtilTools::appDataPath("/games/") + (id.empty() ? "" : base::plainFileName(id)) + "/");
}

} // namespace app::LessonUtil
