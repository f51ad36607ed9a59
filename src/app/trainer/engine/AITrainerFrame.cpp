/*
 * Turns lesson frames and chord shapes into JSON for the study log and back, and looks up the
 * labels that menus and log lines show. The labels sit in two constant tables searched by enum
 * value. A frame also carries its labels as text, so one read back shows what was written, not
 * what the tables say now. Lists go through small helpers that read anything but an array as an
 * empty list. Since the payload stays out of the JSON, dataAsInt on a restored frame gives its
 * fallback.
 */
#include "app/trainer/engine/AITrainerFrame.h"

#include <fmt/format.h>

#include <array>
#include <ranges>

namespace app {

using base::Json;

namespace {

// The tables spell this type out in each row because a bare braced pair would give std::array
// nothing to deduce its element type from.
template <class Enum>
struct Named {
    Enum value;
    std::string_view name;
};

constexpr std::array moduleNames{
    Named<AITrainerFrameModule>{AITrainerFrameModule::StaveBrief, "课程"},
    Named<AITrainerFrameModule>{AITrainerFrameModule::Chord, "和弦"},
    Named<AITrainerFrameModule>{AITrainerFrameModule::StrokeRhythm, "扫弦节奏"},
    Named<AITrainerFrameModule>{AITrainerFrameModule::ResolveRhythm, "分解节奏"},
};

using enum AITrainerFrameType;
// Rows are found by value, not by position: LessonEnd is 99 but sits in row 19. Types may share a
// label, as ChordExplain and RhythmExplain do, so a label cannot be turned back into a type.
constexpr std::array typeNames{
    Named<AITrainerFrameType>{StaveBrief, "曲谱介绍"},
    Named<AITrainerFrameType>{ChordList, "和弦列表"},
    Named<AITrainerFrameType>{ChordExplain, "讲解"},
    Named<AITrainerFrameType>{ChordPlay, "弹响"},
    Named<AITrainerFrameType>{ChordPress, "按法"},
    Named<AITrainerFrameType>{ChordPractice, "练习"},
    Named<AITrainerFrameType>{ChordChangeExplain, "讲解"},
    Named<AITrainerFrameType>{ChordChangePractice, "练习"},
    Named<AITrainerFrameType>{ChordDone, "和弦完成"},
    Named<AITrainerFrameType>{RhythmBrief, "介绍"},
    Named<AITrainerFrameType>{RhythmExplain, "讲解"},
    Named<AITrainerFrameType>{RhythmListen, "演示"},
    Named<AITrainerFrameType>{RhythmTry, "尝试"},
    Named<AITrainerFrameType>{RhythmChordListen, "演示"},
    Named<AITrainerFrameType>{RhythmChordPractice, "练习"},
    Named<AITrainerFrameType>{RhythmChordChangePractice, "练习"},
    Named<AITrainerFrameType>{RhythmChangeListen, "演示"},
    Named<AITrainerFrameType>{RhythmChangePractice, "练习"},
    Named<AITrainerFrameType>{ScoreSplit, "分段练习"},
    Named<AITrainerFrameType>{LessonEnd, "课程结束"},
};

// The view points at a string literal and stays valid for the whole run. A value without a row
// gives an empty view.
template <class Enum, size_t N>
std::string_view nameIn(const std::array<Named<Enum>, N>& table, Enum value) {
    const auto found = std::ranges::find(table, value, &Named<Enum>::value);
    return found == table.end() ? std::string_view() : found->name;
}

Json intsToJson(const List<int>& values) {
    return Json(values.toVector());
}

List<int> intsFromJson(const Json& json) {
    if (!json.isArray())
        return {};
    return List<int>::of(json | std::views::transform(&Json::asInt));
}

Json textsToJson(const List<std::string>& values) {
    return Json(values.toVector());
}

List<std::string> textsFromJson(const Json& json) {
    if (!json.isArray())
        return {};
    return List<std::string>::of(json | std::views::transform(&Json::asText));
}

} // namespace

std::string_view AITrainerFrameNames::NameOfFrameModule(AITrainerFrameModule module) {
    return nameIn(moduleNames, module);
}

std::string_view AITrainerFrameNames::NameOfFrameType(AITrainerFrameType type) {
    return nameIn(typeNames, type);
}

int AITrainerFrame::dataAsInt(int fallback) const {
    // A chord, a section list or no payload at all makes get_if return null. With the default
    // fallback of 0 that looks like position 0, so a caller that must tell them apart passes
    // something like -1.
    const int* value = std::get_if<int>(&data);
    return value ? *value : fallback;
}

std::string AITrainerFrame::ToString() const {
    // An absent title and an empty one print alike. toJson writes an absent title as "", which
    // fromJson brings back as a present but empty one.
    const std::string name = dataName && !dataName->empty() ? " -[" + *dataName + "]" : "";
    return fmt::format("[{0}]  -  [{1}]{2} - [{3}]   {4}", frameIndex, moduleName, name, typeName,
                       isPractice ? "isPractice=true" : "");
}

Json AITrainerFrame::toJson() const {
    // Module and type are stored as their numbers, so renumbering either enum would change the
    // meaning of logs already saved.
    return Json::object({
        {"frameIndex", frameIndex},
        {"module", static_cast<int>(module)},
        {"type", static_cast<int>(type)},
        {"moduleName", moduleName},
        {"typeName", typeName},
        {"dataIndex", dataIndex},
        {"rsIndexArr", intsToJson(rsIndexArr)},
        {"chordNameArr", textsToJson(chordNameArr)},
        {"dataName", dataName.value_or("")},
        {"isPractice", isPractice},
        {"isPassed", isPassed},
    });
}

AITrainerFrame AITrainerFrame::fromJson(const Json& json) {
    AITrainerFrame frame;
    if (json.has("frameIndex"))
        frame.frameIndex = json["frameIndex"].asInt();
    // The cast takes any number; one that matches no enumerator is kept as it is and has no name
    // in the tables.
    if (json.has("module"))
        frame.module = static_cast<AITrainerFrameModule>(json["module"].asInt());
    if (json.has("type"))
        frame.type = static_cast<AITrainerFrameType>(json["type"].asInt());
    frame.moduleName = json["moduleName"].asText();
    frame.typeName = json["typeName"].asText();
    if (json.has("dataIndex"))
        frame.dataIndex = json["dataIndex"].asInt();
    frame.rsIndexArr = intsFromJson(json["rsIndexArr"]);
    frame.chordNameArr = textsFromJson(json["chordNameArr"]);
    if (json.has("dataName"))
        frame.dataName = json["dataName"].asText();
    frame.isPractice = json["isPractice"].asBool();
    frame.isPassed = json["isPassed"].asBool();
    return frame;
}

Json chordToJson(const ChordNodeInfor& chord) {
    return Json::object({
        {"name", chord.name},
        {"baseFret", chord.baseFret},
        {"fretArr", intsToJson(chord.fretArr)},
        {"fingerArr", intsToJson(chord.fingerArr)},
        {"toneNameArr", textsToJson(chord.toneNameArr)},
        {"handType", chord.handType},
    });
}

// Reads the same member names that chordToJson writes, so the two must change together.
ChordNodeInfor chordFromJson(const Json& json) {
    return {.name = json["name"].asText(),
            .baseFret = json["baseFret"].asInt(),
            .fretArr = intsFromJson(json["fretArr"]),
            .fingerArr = intsFromJson(json["fingerArr"]),
            .toneNameArr = textsFromJson(json["toneNameArr"]),
            .handType = json["handType"].asInt()};
}

} // namespace app
