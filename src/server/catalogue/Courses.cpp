/*
 * Turns courses.json into courses, sections and lessons. A lesson holds either one video or a list
 * of short scores, and readLesson() signals a video that is not there by returning no pieces, upon
 * which readCourse() drops the lesson. A section stays even when it has lost all its lessons.
 */
#include "server/catalogue/Courses.h"

#include "server/catalogue/Content.h"

#include <fmt/format.h>

namespace server {

namespace {

Lesson readLesson(const Json& entry, const Json& course) {
    const std::string id = fmt::format("lesson-{}-{}", course["key"].asText(), entry["id"].asText());
    Lesson lesson{.id = id, .name = entry["name"].asText(), .artwork = readArtwork(entry, id)};
    lesson.artwork.title.clear();
    if (entry.has("video")) {
        // Returns below in either case, so "pieces" is not read for a lesson that names a video.
        if (hasMedia(entry["video"].asText()))
            lesson.pieces.push_back({.id = id, .name = lesson.name, .video = entry["video"].asText()});
        return lesson;
    }
    for (const auto& [name, bars] : entry["pieces"].members()) {
        // The size is taken before the piece is added, so numbering starts at 1: the first piece
        // of "lesson-a-b" is "lesson-a-b-1". Inserting a piece in the middle renumbers those after
        // it.
        lesson.pieces.push_back({.id = fmt::format("{}-{}", id, lesson.pieces.size() + 1),
                                 .name = name,
                                 .score = fmt::format("@Tab @M {}, {}", course["head"].asText(), bars.asText())});
    }
    return lesson;
}

Course readCourse(const Json& entry, const Json& passRule) {
    Course course{.id = entry["id"].asInt(),
                  .name = entry["name"].asText(),
                  .description = entry["description"].asText(),
                  .passRule = passRule};
    // Waits until the course exists, because artworkId() is asked of the course itself.
    course.artwork = readArtwork(entry, course.artworkId());
    // Only the keys count here: the file's name is made from the course's key and the occasion.
    for (const std::string& occasion : entry["voice"].keys())
        course.voiceClips.set(occasion, fmt::format("course-{}-{}.mp3", entry["key"].asText(), occasion));

    for (const Json& sectionEntry : entry["sections"]) {
        Course::Section& section = course.sections.emplace_back(sectionEntry["name"].asText());
        for (const Json& lessonEntry : sectionEntry["lessons"]) {
            if (Lesson lesson = readLesson(lessonEntry, entry); !lesson.pieces.empty())
                section.lessons.push_back(std::move(lesson));
        }
    }
    return course;
}

} // namespace

std::vector<Course> readCourses() {
    const Json file = readCatalogueFile("courses.json");
    std::vector<Course> courses;
    for (const Json& entry : file["courses"])
        courses.push_back(readCourse(entry, file["rule"]));
    return courses;
}

} // namespace server
