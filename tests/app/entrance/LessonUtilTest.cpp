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
    }
    base::setDataFolder({});
}

} // namespace
} // namespace app
