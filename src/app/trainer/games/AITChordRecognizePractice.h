// Checks through the microphone that the learner holds one chord shape: first each string that matters plucked alone
// (the tuner's pitch), then the whole chord strummed (the chord recognition), with spoken prompts for every step and
// the chord diagram on the same node showing the string asked for and the strings heard.
#pragma once

#include "app/native/score/ChordUtils.h"
#include "app/records/ChordNodeInfor.h"
#include "engine/scene/Component.h"

#include <vector>

namespace app {

class ChordNodeItem;

class AITChordRecognizePractice : public engine::Component {
    using Self = AITChordRecognizePractice;

public:
    using AITRecognizePracticeEvent = engine::Callback<void()>;
    using AITRecognizePracticeIndexEvent = engine::Callback<void(const std::vector<int>& indexArr)>;

    /// The phases: the strings one by one, then the chord.
    static constexpr int StringMode = 1, ChordMode = 2;
    static constexpr int STRING_NEED_TIMES = 1;

    static void describe(engine::Schema<AITChordRecognizePractice> schema);

    /// `tuneArr` holds the open strings' MIDI pitches, string 1 (the thinnest) first.
    void setData(const ChordNodeInfor& chordInfor, const HandModel& handModel, const List<uint8_t>& tuneArr);
    void startGame();
    void endGame();
    void PauseGame();
    void ResumeGame();
    int PlayMode() const { return _curPlayMode; }

    /// What the tuner heard; `amp` is not used.
    void dealTuneData(float fre, float amp);
    /// What the chord recognition heard.
    void dealChordToneData(const List<int>& statusArr, const List<float>& freArr, int status, int length,
                           int validStatus);

    /// How far a plucked string may be from `target` Hz and still count.
    static float toleranceOf(float target);

    int currentString() const { return currentStringIndex; }
    float targetFrequency() const { return _curStringFre; }
    int failedChordRounds() const { return chordWrongTimes; }

    /// Raised once the chord has passed; set before each `startGame`.
    AITRecognizePracticeEvent onAITRecognizePracticeGameOver;
    /// The strings asked for: one in the string phase, every played string in the chord phase.
    AITRecognizePracticeIndexEvent onAITChordStringIndex;

protected:
    void onCreate() override;
    void update() override;

private:
    void startStringPractice(int stringIndex);
    void showAndRecognizeStringIndex(int stringIndex);
    bool qualifies(int stringIndex) const;
    void onStringRight();
    void startChordStrokePractice();
    void onChordWrongRound();

    void tunerOn();
    void chordOn();
    void tunerOff();
    void chordOff();
    void installTuner();
    void installChord();
    void showStringBlink();
    void hiddenStringBlink();
    void stopBlink();
    void raiseStrings(const std::vector<int>& strings);

    engine::Ref<ChordNodeItem> _chordNodeItem;
    ChordNodeInfor _chordInfor;
    HandModel _handModel{};
    List<float> _curChordFreArr;
    float _curStringFre = 0;
    int stringNum = 0;
    List<uint8_t> tuneArr;
    int currentStringIndex = 0;
    int stringRightTimes = 0;
    int _curPlayMode = StringMode;
    int tuneErrorTimes = 0;
    int rightTimes = 0;
    int needRightTimes = 1;
    int wrongTimes = 0;
    int chordWrongTimes = 0;
    /// Results still on their way when a recognition was turned off are not the learner's answer.
    bool _hearing = false;
    /// Paused while listening. Paused during a prompt, or after an answer was taken, the game listens again only when
    /// the prompt or the answer's step turns it on.
    bool _pausedHearing = false;
};

} // namespace app
