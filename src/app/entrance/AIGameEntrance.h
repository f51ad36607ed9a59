// The way into every feature scene: runs what has to come first, then opens the scene with its parameters.
#pragma once

#include "app/core/scenes/AISceneManager.h"
#include "app/records/LessonRecords.h"
#include "base/List.h"

namespace engine {
class CanvasScaler;
}

namespace app {

struct OrvescoScoreData;

/// `node` is a score record of the server, and `instrument` an `InstrumentType` or -1 for the chosen one. The scenes
/// that listen to the player open only once the latency test has been passed.
struct AIGameEntrance {
    /// As `bgtPath` of the trainer: the score is the server's chord-score record.
    static constexpr const char* isOrvescoData = "isOrvescoData";

    /// The modes of the score screen.
    static constexpr int scoreMode = 1;
    static constexpr int chordTabsMode = 4;
    static constexpr int chordSheetMode = 5; ///< From the chord-score record; `bgtPath` is not used.
    static constexpr int recordingMode = 6;

    static void enterMusicNotation(const std::string& bgtPath, const base::Json& node, int mode, int instrument = -1);
    /// The score screen, for customising a course.
    static void enterCustom(const std::string& bgtPath, const base::Json& node, int mode, int instrument,
                            AISceneManager::CustomCallbackDelegete customCallback);
    /// Runs `next` once the device's latency is known, which may take the latency test. The next two need it first.
    static void afterLatencyTest(const engine::Action& next);
    /// One practice piece of a base course, and a whole lesson.
    static void enterMSPracticeScene(const std::shared_ptr<NodeInfo>& nodeInfo);
    static void enterMSScene(const std::shared_ptr<NodeItemInfo>& nodeItemInfo);
    /// The scaler and the flag are not read: the scene stack turns the screen.
    static void enterAITrainer(const std::string& bgtPath, const base::Json& node,
                               const engine::CanvasScaler* canvasScaler = nullptr, bool isSetLandscape = true,
                               int instrument = -1);
    static void enterGameScene(const std::string& bgtPath, const base::Json& node);
    static void enterARFace(const std::string& bgtPath, const base::Json& node);
    /// `tuneArr` holds the open strings' notes; absent, they are those of the chosen instrument.
    static void enterTuner(const base::List<uint8_t>& tuneArr, AISceneManager::TunerSceneCloseCallback callback,
                           bool isTool);
    static void enterMetronome();
    static void ExitGameScene();

    /// Fetches the chord-score record and opens the score screen (`enterScene` 1) or the trainer (2) with it, as a
    /// `std::shared_ptr<OrvescoScoreData>`.
    static void getOrvescoData(base::StringMap paramDict, engine::ScreenOrientation screenOrientation, int enterScene,
                               int instrumentType);
};

/// Asks the catalogue for the chord-score record of `scoreId`, with `query` besides the id. A refusal is logged, and
/// only a record reaches `onRecord`.
void fetchChordScore(const std::string& scoreId, const base::StringMap& query, bool forTrainer,
                     engine::Callback<void(std::shared_ptr<OrvescoScoreData>)> onRecord);

} // namespace app
