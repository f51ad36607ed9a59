// The base courses of content/catalogue/courses.json, and each user's way through them.
#include "server/api/Feature.h"
#include "server/state/Practice.h"
#include "server/state/Records.h"

namespace server {

namespace {

// The values of a node's "type": a piece without a video is a pieceNode, one with a video a
// videoNode.
constexpr int pieceNode = 1;
constexpr int videoNode = 2;

// Every run adds a row and none is replaced, so passes and the number of learners are worked out
// by query. Courses and pieces live in the catalogue, so no foreign key can check them; noteRun
// does that before it inserts. The index serves lessonNodes, which asks once for each piece. A
// user's runs go with the user.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS lesson_runs (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        course INTEGER NOT NULL,
        piece TEXT NOT NULL,
        points INTEGER NOT NULL,
        level TEXT NOT NULL,
        is_passed INTEGER NOT NULL,
        is_homework INTEGER NOT NULL,
        time INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS lesson_runs_by_user ON lesson_runs (uid, piece);
)";

// "hot" counts people and not runs: a user with five runs in the course adds 1.
Json courseRecord(const Call& call, const Course& course, int order) {
    Json record = Json::object({
        {"name", course.name},
        {"hot", call.database().number("SELECT count(DISTINCT uid) FROM lesson_runs WHERE course = ?", course.id)},
        {"online", true},
        {"_id", course.id},
        {"order", order},
        {"desc", course.description},
        {"cover", call.url(coverPath(course.artworkId()))},
    });
    // Each occasion becomes a key of the record itself, beside the fixed ones above.
    for (const auto& [occasion, file] : course.voiceClips)
        record.set(occasion, call.url(mediaPath(file)));
    return record;
}

HttpReply courses(const Call& call) {
    Json records = Json::array();
    // The number of records so far is the course's place, so the first course has order 0.
    for (const Course& course : call.catalogue().courses())
        records.add(courseRecord(call, course, records.size()));
    return ok(Json::object({{"lessons", records}, {"banners", bannerRecords(call, "lessons")}}));
}

// Gives a reference into the catalogue's list and not a copy. An unknown id ends in a refusal, so
// callers need no test of their own.
const Course& courseNumbered(const Call& call, int64_t id) {
    const std::vector<Course>& courses = call.catalogue().courses();
    const auto course = std::ranges::find(courses, id, &Course::id);
    if (course == courses.end())
        throw Refusal("课程不存在");
    return *course;
}

/// One node for each piece; every node also tells of its lesson, though the app reads that from the first.
Json lessonNodes(const Call& call, const Course& course, const Course::Section& section, const Lesson& lesson) {
    Json nodes = Json::array();
    int passCount = 0;
    for (const Piece& piece : lesson.pieces) {
        // One passed run is enough, and a later failure does not undo it: runs of 0, 1 and 0 give
        // 1. The course is not part of the condition, only the user and the piece.
        const int64_t isPassed = call.database().number(
            "SELECT max(is_passed) FROM lesson_runs WHERE uid = ? AND piece = ?", call.user(), piece.id);
        passCount += static_cast<int>(isPassed);
        // The keys do not match the names used here: "lesson_id" is the course's id, "name" the
        // section's name and "tmp_name" the lesson's. noteRun accordingly reads "lesson_id" as a
        // course. "is_homework" is provisional, saying only that the piece has no video; the loop
        // below settles it once the passes of the whole lesson are known. With one video passed
        // and two other pieces open, "pass_count" is 1 and both other pieces offer homework.
        nodes.add(Json::object({
            {"index", nodes.size()},
            {"_id", piece.id},
            {"lesson_id", course.id},
            {"type", piece.video.empty() ? pieceNode : videoNode},
            {"name", section.name},
            {"tmp_name", lesson.name},
            {"sub_name", piece.name},
            {"cover", call.url(coverPath(lesson.id))},
            {"ms", piece.score},
            {"video", piece.video.empty() ? "" : call.url(mediaPath(piece.video))},
            {"is_passed", isPassed},
            {"is_homework", int{piece.video.empty()}},
            {"rule", course.passRule},
        }));
    }
    // After-class practice replays the pieces already passed, so a lesson offers it once it has one.
    for (Json node : nodes)
        node.set("pass_count", passCount).set("is_homework", int{node["is_homework"].asInt() == 1 && passCount > 0});
    return nodes;
}

// The answer is nested three deep without keys: sections, their lessons, and the nodes of each
// lesson. A section of two lessons with three pieces each is an array of two arrays of three
// nodes.
HttpReply lessonTree(const Call& call) {
    const Course& course = courseNumbered(call, call.number("_id"));
    Json sections = Json::array();
    for (const Course::Section& section : course.sections) {
        Json rows = Json::array();
        for (const Lesson& lesson : section.lessons)
            rows.add(lessonNodes(call, course, section, lesson));
        sections.add(rows);
    }
    return ok(sections);
}

HttpReply noteRun(const Call& call) {
    const Course& course = courseNumbered(call, call.number("lesson_id"));
    const std::string piece = call.text("score_id");
    // lessonNodes looks up passes by piece, so a piece that the course does not have must not get
    // into the table.
    if (!course.hasPiece(piece))
        throw Refusal("课程里没有这个练习");
    // The duration has no column in lesson_runs; it goes only to notePractice, as course practice.
    const int64_t seconds = call.number("duration");
    // The values follow the order of the columns in `tables`. Comparing with 1 stores the flags as
    // 0 or 1 whatever is sent, and lessonNodes relies on that when it adds up the passes.
    call.database().run("INSERT INTO lesson_runs VALUES (?, ?, ?, ?, ?, ?, ?, ?)", call.user(), course.id, piece,
                        call.number("score"), call.text("level", "等级", 4), call.number("is_passed") == 1,
                        call.number("is_homework") == 1, call.now());
    notePractice(call.database(), call.user(), call.now(), {.seconds = seconds, .isCourse = true});
    return ok();
}

// Hands over `tables` along with the routes; its IF NOT EXISTS lets it run again on a database
// that already has them.
const Feature feature(tables, {
                                  {"GET", "/v1/kp/lessons", Access::Anyone, courses},
                                  {"GET", "/v1/kp/ms_list", Access::Anyone, lessonTree},
                                  {"POST", "/v1/kp/ms_play", Access::User, noteRun},
                              });

} // namespace

} // namespace server
