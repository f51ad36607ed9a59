// The commands that open a whole lesson of a base course, jump in it as the slider does, and lay out a course tree
// in two-up rows.
#include "app/courses/lessons/ScrollViewRightScript.h"
#include "app/courses/model/LessonModels.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/APIRequest.h"
#include "app/trainer/lesson/ScoreTrainerScene.h"
#include "devtools/drive/Driver.h"

namespace drive {

using namespace engine;

namespace {

using namespace app;

Json findLesson(const Json& sections, const std::string& name) {
    for (const Json& section : sections) {
        for (const Json& nodes : section) {
            if (nodes[0]["tmp_name"].asText() == name)
                return nodes;
        }
    }
    fail("the course has no lesson {}", name);
}

// whole-lesson "LESSON", of the first course. One run settles each practice.
void wholeLesson(Driver& driver, const Step& step) {
    driver.waitForHome();
    const Json courses = Json::object({{"data", driver.request(Get, "kp/lessons")}});
    const auto lesson = std::make_shared<NodeItemInfo>();
    lesson->lessonsInfo = LessonsModel::CreateFromJSONNode(courses).data.lessons.at(0);
    const Json sections = driver.request(Get, fmt::format("kp/ms_list?_id={}", lesson->lessonsInfo->_id));
    for (const Json& node : findLesson(sections, step.text(0))) {
        NodeInfoRule& rule = lesson->listNodeInfo.emplace_back(LessonNodeInfoModel::CreateNodeInfo(node))->rule;
        rule.completed_count = rule.degrade_count = 1;
    }
    AIGameEntrance::enterMSScene(lesson);
    constexpr double longestLoad = 30;
    if (!driver.waitUntil([] { return Scenes::active().name() == "ScoreTrainerScene"; }, longestLoad))
        fail("the lesson did not open");
    driver.frame();
}

// lesson-frame INDEX [alone]: the lesson scene jumps to that practice; with "alone", read from its own text.
void lessonFrame(Driver& driver, const Step& step) {
    const Ref<ScoreTrainerScene> scene = Scenes::active().holder().componentInChildren<ScoreTrainerScene>();
    if (!scene)
        fail("no lesson is open");
    if (step.size() > 1 && step.text(1) == "alone")
        scene->useSlice = false;
    scene->goToFrame(step.integer(0));
    driver.frame();
}

// pair-lessons: the open tree of the first course, a piece a row and paired into two-up rows, which no reply of the
// server gives, through the app's own parse and pairing.
void pairLessons(Driver& driver, const Step&) {
    const Ref<ScrollViewRightScript> list = Scenes::active().holder().componentInChildren<ScrollViewRightScript>();
    if (!list)
        fail("no course tree is open");
    const int course = LessonsModel::CreateFromJSONNode(Json::object({{"data", driver.request(Get, "kp/lessons")}}))
                           .data.lessons.at(0)
                           ->_id;
    Json sections = Json::array();
    for (const Json& section : driver.request(Get, fmt::format("kp/ms_list?_id={}", course))) {
        Json pieces = Json::array();
        for (const Json& lesson : section)
            for (const Json& piece : lesson)
                pieces.add(piece);
        sections.add(pieces);
    }
    LessonPieces tabs;
    LessonNodeInfoModel tree = LessonNodeInfoModel::CreateFromJSONNode(Json::object({{"data", sections}}), tabs);
    for (LessonRows& rows : tree.data)
        rows = LessonNodeInfoModel::mergeItemList(rows);
    list->SetData(tree.data);
    driver.frame();
}

const Commands commands{{"whole-lesson", wholeLesson}, {"lesson-frame", lessonFrame}, {"pair-lessons", pairLessons}};

} // namespace
} // namespace drive
