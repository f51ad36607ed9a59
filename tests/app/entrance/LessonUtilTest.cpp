#include "app/core/util/UtilTools.h"
#include "app/entrance/LessonUtil.h"
#include "app/entrance/LessonData.h"
#include "base/Paths.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(LessonUtil, KeepsEveryFileInsideItsLessonsFolder) {
    const base::TemporaryFolder folder;
    base::setDataFolder(folder.path());
    const std::string lessons = base::dataFolder().string() + "/lessons/";
    EXPECT_EQ(LessonUtil::URLtoLessonPath("http://h/v/intro?t=1", "7", true), lessons + "7/intro.mp4");
    EXPECT_EQ(LessonUtil::URLtoLessonPath("http://h/a.mp4", LessonData::Instance().getCurrentLessonId(), true),
              lessons + "/a.mp4");
    for (const char* id : {"..", "../..", "a/../../b"}) {
        const base::Path path = LessonUtil::URLGamePath("http://h/..", id, false);
        EXPECT_TRUE(path.lexically_normal().string().starts_with(lessons)) << path;
        // The folder itself is there, and would pass for a file already fetched.
        EXPECT_TRUE(path.has_filename()) << path;
    }
    // Whichever helper a screen asks, one address leads to one file.
    EXPECT_EQ(LessonUtil::lessonFilePath1("7", "http://h/a\\b.mp3", ""),
              UtilTools::lessonFilePath1("7", "http://h/a\\b.mp3", ""));
    base::setDataFolder({});
}

} // namespace
} // namespace app
