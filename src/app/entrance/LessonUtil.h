// Where the files of lessons, demos and games lie in the data folder.
#pragma once

#include <string>
#include <string_view>

/// Ids and addresses come from the server: each is made into one plain name, so no path leaves its folder. The empty
/// id stays empty.
namespace app::LessonUtil {

/// The file name that an address is kept under; "" when it has none.
std::string getLastPath(std::string_view url);

/// Both end in "/".
std::string lessonPath(std::string_view lessonId);
std::string demosPath(std::string_view lessonId);

/// Unlike the next two, it adds no second ".mp4".
std::string URLtoLessonPath(std::string_view url, std::string_view lessonId, bool isMp4);
/// Without a lesson there is no file: always "".
std::string URLtoLessonPath(std::string_view url, bool isMp4);
std::string URLtoDemoPath(std::string_view url, std::string_view demoId, bool isMp4);
std::string URLGamePath(std::string_view url, std::string_view id, bool isMp4);

std::string lessonFilePath1(std::string_view lessonId, std::string_view url, std::string_view extension);
/// The same from the data folder on; empty for an empty address.
std::string lessonLastFilePath(std::string_view lessonId, std::string_view url, std::string_view extension);

/// As `UtilTools::findBgtPath`.
std::string findBgtPath(std::string bgtName);

void CreateLessonPath(std::string_view lessonId);
void CreateGamePath(std::string_view id);

} // namespace app::LessonUtil
