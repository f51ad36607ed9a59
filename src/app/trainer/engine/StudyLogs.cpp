/*
 * Turns a study log into JSON text and back, and builds the settings key it is kept under. Both
 * directions spell out the same key names by hand, so a field added or renamed in toJsonText needs
 * the same change in fromJsonText, or its value is lost on reading. Chords and frames go through
 * their own converters.
 */
#include "app/trainer/engine/StudyLogs.h"

#include "base/Log.h"

#include <fmt/format.h>

namespace app {

using base::Json;

std::string StudyLogs::toJsonText() const {
    Json chords = Json::array();
    for (const ChordNodeInfor& chord : chordInforArr)
        chords.add(chordToJson(chord));
    Json rhythms = Json::array();
    for (const RhythmInfor& rhythm : *rhythmInforArr)
        rhythms.add(
            Json::object({{"rsType", rhythm.rsType}, {"rsIndex", rhythm.rsIndex}, {"rsModel", rhythm.rsModel}}));
    Json frames = Json::array();
    for (const AITrainerFrame& frame : studyedFrames)
        frames.add(frame.toJson());
    return Json::object({
                            {"scoreId", scoreId},
                            {"currentFrameIndex", currentFrameIndex},
                            {"duration", duration},
                            {"chordInforArr", chords},
                            {"rhythmInforArr", rhythms},
                            {"studyedFrames", frames},
                        })
        .dump();
}

// The new log starts with a rhythm list of its own, so what is read here goes into no other log's
// shared list.
StudyLogs StudyLogs::fromJsonText(std::string_view text) {
    StudyLogs logs;
    const Json json = Json::parse(text);
    if (!json.isObject()) {
        // Only the first 80 characters are logged, however long the text is.
        base::logWarning("study log is not a JSON object: {}", text.substr(0, 80));
        return logs;
    }
    logs.scoreId = json["scoreId"].asText();
    logs.currentFrameIndex = json["currentFrameIndex"].asInt();
    logs.duration = json["duration"].asInt();
    std::vector<ChordNodeInfor> chords;
    for (const Json& chord : json["chordInforArr"])
        chords.push_back(chordFromJson(chord));
    logs.chordInforArr = chords;
    for (const Json& rhythm : json["rhythmInforArr"])
        logs.rhythmInforArr->push_back(
            {rhythm["rsType"].asInt(), rhythm["rsIndex"].asInt(), rhythm["rsModel"].asText()});
    for (const Json& frame : json["studyedFrames"])
        logs.studyedFrames.push_back(AITrainerFrame::fromJson(frame));
    return logs;
}

// A level of 0 or less adds no suffix: score "12" and user 7 give FrameStudy_LOG_12_7, and level 3
// gives FrameStudy_LOG_12_7_3.
std::string StudyLogs::settingsKey(std::string_view scoreId, int userId, int scoreLevel) {
    std::string key = fmt::format("FrameStudy_LOG_{0}_{1}", scoreId, userId);
    if (scoreLevel > 0)
        key += fmt::format("_{}", scoreLevel);
    return key;
}

} // namespace app
