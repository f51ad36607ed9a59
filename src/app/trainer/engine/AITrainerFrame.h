// One step of a lesson (a frame), the lesson part it belongs to, and the names the menus show for both.
#pragma once

#include "app/records/ChordNodeInfor.h"
#include "base/Json.h"

#include <optional>
#include <string>
#include <variant>

namespace app {

enum class AITrainerFrameModule : int32_t { StaveBrief = 0, Chord = 1, StrokeRhythm = 2, ResolveRhythm = 3 };

/// The module that teaches a rhythm type (0 strummed, 1 broken chords), and the rhythm type of a rhythm module.
constexpr AITrainerFrameModule rhythmModuleOf(int rhythmType) {
    return rhythmType == 1 ? AITrainerFrameModule::ResolveRhythm : AITrainerFrameModule::StrokeRhythm;
}
constexpr int rhythmTypeOf(AITrainerFrameModule module) {
    return module == AITrainerFrameModule::ResolveRhythm ? 1 : 0;
}

enum class AITrainerFrameType : int32_t {
    StaveBrief = 0,
    ChordList = 1,
    ChordExplain = 2,
    ChordPlay = 3,
    ChordPress = 4,
    ChordPractice = 5,
    ChordChangeExplain = 6,
    ChordChangePractice = 7,
    ChordDone = 8,
    RhythmBrief = 9,
    RhythmExplain = 10,
    RhythmListen = 11,
    RhythmTry = 12,
    RhythmChordListen = 13,
    RhythmChordPractice = 14,
    RhythmChordChangePractice = 15,
    RhythmChangeListen = 16,
    RhythmChangePractice = 17,
    ScoreSplit = 18,
    LessonEnd = 99,
};

/// A frame's payload: a chord shape, a position in a list, or a score section. Which one the frame type tells.
using AITrainerFrameData = std::variant<std::monostate, ChordNodeInfor, int, List<int>>;

/// A plain value; copies share nothing that either can change.
struct AITrainerFrame {
    int frameIndex = 0;
    AITrainerFrameModule module = AITrainerFrameModule::StaveBrief;
    AITrainerFrameType type = AITrainerFrameType::StaveBrief;
    std::string moduleName;
    std::string typeName;
    int dataIndex = 0;
    List<int> rsIndexArr;                ///< Absent unless the frame is about rhythms.
    List<std::string> chordNameArr;      ///< Absent unless the frame names chords.
    std::optional<std::string> dataName; ///< The step's title in menus and tips.
    AITrainerFrameData data;
    bool isPractice = false;
    bool isPassed = false; ///< Set only on the copies the study log keeps.

    /// The payload as a position, or `fallback` when the frame holds none.
    int dataAsInt(int fallback = 0) const;
    const ChordNodeInfor* dataAsChord() const { return std::get_if<ChordNodeInfor>(&data); }

    /// "[3]  -  [和弦] -[C] - [弹响]   " for the log.
    std::string ToString() const;

    /// The study log's form; the payload is not written.
    base::Json toJson() const;
    /// Members that are missing keep their creation values.
    static AITrainerFrame fromJson(const base::Json& json);
};

struct AITrainerFrameNames {
    /// Empty for a value outside the enumeration.
    static std::string_view NameOfFrameModule(AITrainerFrameModule module);
    static std::string_view NameOfFrameType(AITrainerFrameType type);
};

/// A chord shape in the study log's form, and back.
base::Json chordToJson(const ChordNodeInfor& chord);
ChordNodeInfor chordFromJson(const base::Json& json);

} // namespace app
