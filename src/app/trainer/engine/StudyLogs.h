// The study log of one lesson visit: what it taught, where it stopped and which practices it completed.
#pragma once

#include "app/trainer/engine/AITrainerFrame.h"

namespace app {

/// A taught rhythm: its lesson part (the module number, 2 strum or 3 broken chord) and the measure standing for it.
struct RhythmInfor {
    int rsType = 0;
    int rsIndex = 0;
    std::string rsModel;

    bool operator==(const RhythmInfor&) const = default;
};

struct StudyLogs {
    std::string scoreId;
    int currentFrameIndex = 0;
    int duration = 0; ///< Whole seconds.
    List<ChordNodeInfor> chordInforArr;
    /// Shared with the frame controller, which fills it while it builds the rhythm frames.
    std::shared_ptr<std::vector<RhythmInfor>> rhythmInforArr = std::make_shared<std::vector<RhythmInfor>>();
    std::vector<AITrainerFrame> studyedFrames;

    /// The same text in the settings store, on the wire and when read back: compact, keys in field order.
    std::string toJsonText() const;
    /// Fills what the text has; a text that is no JSON object gives an empty log, and says so.
    static StudyLogs fromJsonText(std::string_view text);

    /// "FrameStudy_LOG_<score>_<user>", with "_<grade>" when a chord grade was applied.
    static std::string settingsKey(std::string_view scoreId, int userId, int scoreLevel);
};

} // namespace app
