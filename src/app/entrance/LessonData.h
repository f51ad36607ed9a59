// The lesson that is being taken, for screens that show its teacher or keep files for it.
#pragma once

#include "app/core/Singleton.h"
#include "app/net/UserData.h"

namespace app {

struct CourseData {
    UserData teacherUserData;
    std::string courseId;
};

class LessonData : public Singleton<LessonData> {
public:
    const std::string& getCurrentLessonId() const { return type != 0 ? currentLessonId : lessonId; }
    const std::string& getCourserId() const { return courseData.courseId; }

    std::string lessonId;
    std::string currentLessonId;
    int type = 0;
    std::string teacher_avatar;
    CourseData courseData;
};

} // namespace app
