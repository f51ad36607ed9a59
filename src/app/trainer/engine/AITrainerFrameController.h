// The frame list of a lesson: builds it from what the engine chose to teach, keeps the current frame, moves between
// frames, tells the engine and the scene when the frame changes, and keeps the study log.
#pragma once

#include "app/core/Singleton.h"
#include "app/trainer/engine/StudyLogs.h"

#include <optional>

namespace app {

class AITrainerEngine;

using AITrainerFrameChanged = engine::Callback<void(int frameIndex, AITrainerFrame frame)>;

/// Released by the trainer scene when it closes. A bad index is logged and gives an empty frame.
class AITrainerFrameController : public Singleton<AITrainerFrameController> {
public:
    void initFrames(AITrainerEngine& engine, const std::string& scoreId, int scoreLevel, std::string_view scoreTitle,
                    const List<ChordNodeInfor>& chordNodeInforArr, AITrainerFrameChanged changedCallback);

    AITrainerFrame getFrame(int index) const;
    int getFrameCount() const { return static_cast<int>(_aiTrainerFrames.size()); }
    const std::vector<AITrainerFrame>& AiTrainerFrames() const { return _aiTrainerFrames; }
    int CurrentFrameIndex() const { return _currentFrameIndex; }

    /// Jumps: makes the frame current and has the engine run it from its beginning.
    AITrainerFrame setCurrentFrame(int frameIndex);
    int goNextFrame() { return setCurrentFrame(_currentFrameIndex + 1).frameIndex; }
    int goPrevFrame() { return setCurrentFrame(_currentFrameIndex - 1).frameIndex; }
    /// A step that starts makes its own frame current, without running it again, so that what completes next is the
    /// frame that ran. `item` tells apart frames of one chord or rhythm that hold a position (pairs, chords); the
    /// first match at or after the current frame wins. False, with a log line, when the list has no such frame.
    bool enterFrame(AITrainerFrameType type, int dataIndex, std::optional<int> item = {},
                    std::optional<AITrainerFrameModule> module = {});
    /// Ends the current frame: a practice goes into the study log, and the index moves on by one.
    void completeCurrentFrame(bool isPass);
    void registerProgressChangedCallback(AITrainerFrameChanged callback) { _onProgressChanged = std::move(callback); }

    static std::string_view NameOfFrameModule(AITrainerFrameModule module) {
        return AITrainerFrameNames::NameOfFrameModule(module);
    }
    static std::string_view NameOfFrameType(AITrainerFrameType type) {
        return AITrainerFrameNames::NameOfFrameType(type);
    }

    // The study log.

    /// Stores the log once the learner got past the first frame, and posts it when there is something to post; a visit
    /// that stayed on the first frame keeps the place of the log it was offered.
    void saveLogs(float studyTime);
    /// The frame the log in the settings store stopped at; 0 with none.
    int checkLocalData();
    /// The frame a log given as text stopped at.
    int recoverSavedData(std::string_view data);
    const StudyLogs& studyLogs() const { return _studyLogs; }
    const StudyLogs& lastStudyLogs() const { return _lastStudylogs; }
    std::string settingsKey() const;

private:
    AITrainerFrame& append(AITrainerFrameModule module, AITrainerFrameType type);
    void addChordFrames(AITrainerEngine& engine, const ChordNodeInfor& chord, int chordIndex);
    /// A rhythm type's brief, the frames of each of its patterns, then its score sections.
    void _addRhythmFrames(AITrainerEngine& engine, AITrainerFrameModule module);
    /// The pattern at `index`: explained, listened to and tried; practised with its chords and their changes; joined
    /// to the patterns before it.
    void addPatternFrames(AITrainerFrameModule module, const List<int>& patterns, int index);
    /// A frame of the pattern at `index`, which starts at `measure`.
    AITrainerFrame& appendPatternFrame(AITrainerFrameModule module, AITrainerFrameType type, int index, int measure);
    void reportProgress() const;
    /// The log follows the current frame, and the settings store keeps it from the second frame on, so that a lesson
    /// that the app never closed, as when the system killed it, is still offered where it stopped. The server hears of
    /// a visit once, when it closes.
    void keepPlace();

    AITrainerFrameChanged _onFrameChanged;
    AITrainerFrameChanged _onProgressChanged;
    List<ChordNodeInfor> _chordInfoArr;
    std::shared_ptr<std::vector<RhythmInfor>> _rhythmInforArr = std::make_shared<std::vector<RhythmInfor>>();
    std::vector<AITrainerFrame> _aiTrainerFrames;
    int _currentFrameIndex = 0;
    std::string _scoreId;
    StudyLogs _studyLogs;
    StudyLogs _lastStudylogs;
    int _scoreLevel = 0;
};

} // namespace app
