// The lesson's step chains: what each kind of frame does, from its first prompt to the completion of its frame. The
// chord learning chain is here; the practices, the chord changes and the rhythm chains join it behind the same face.
#pragma once

#include "app/native/score/ChordUtils.h"
#include "app/native/score/GameScoreClass.h"
#include "app/records/ChordNodeInfor.h"
#include "app/trainer/engine/AITrainerFrame.h"
#include "app/trainer/engine/LessonSteps.h"
#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

class AITrainerEngine;

class LessonFlows : public LessonSteps, public engine::Object {
public:
    explicit LessonFlows(AITrainerEngine& engine) : _engine(engine) {}

    // Learning the chords.
    void showChordList() override;
    void startLearnChord(int chordIndex, bool ignoreCount) override;
    void playOneChordSound(int chordIndex);
    void chordSoundPlayOver();
    void showChordMove(const ChordNodeInfor& chord1, const ChordNodeInfor& chord2);

    /// The prompts said between chords before chord `index` of `count`; none for most.
    static std::vector<std::string> encouragementOf(int index, int count);

    // Practising a chord: hearing it string by string and strummed, pressing and lifting it, playing it five times.
    void startChordRecognizePractice() override;
    void onChordPracticeGameOver();
    void startChordPressPractice() override;
    void releaseString();
    void pressString();
    void startChordNullPractice() override;
    /// The chord play game on one chord (mode 0) or a chord pair (mode 1).
    void startChordMoveGame(const List<ChordNodeInfor>& chords, int gameMode);
    void onChordMoveGameOver(engine::Component* practice, int tempo, int count, int perfect, int early, int later,
                             int error);
    void stopChordMoveGame(bool success);
    /// What follows the practice of one chord: its changes with the chords before it, or the next chord.
    void onChordNullPracticeDone(bool isSuccess);
    /// Reads a chord record's "name", "fretArr" and "fingerArr".
    static std::string dealChordString(const std::string& chordJson, List<int>& fretArr, List<int>& fingerArr);
    /// Keeps a pair of chord names once, in either order.
    void addMatchChord(const std::string& chordName1, const std::string& chordName2);

    // The changes between the chord being learnt and the chords before it: each pair on the switch panel, then
    // played in the chord play game.
    void startChordChangePractice(int changeIndex, bool goPractice) override;
    void onChordChangeGameDone();

    // The rhythm patterns, their changes and the score sections (RhythmFlow.cpp).
    void startRhythmSpeek(int rhythmType, bool goSpeek) override;
    void startRhythmPractice(const List<int>& patterns, int index) override;
    void startRSTypeChange() override;
    void startRSTypeChangeStep(bool isPractice) override;
    void startScoreSection(int sectionIndex) override;
    void startScoreSectionSpeek(int rhythmType);
    void onRSTypeChangePracticeDone();
    void showRSTypeChangeListPanel();
    void onScoreSectionGameOver(const GameScore& gameScore);
    /// A section is first played this much slower than the song, but no slower than 60.
    static int sectionFirstTempo(int scoreTempo);

private:
    struct Placement {
        int string; ///< Counted from 1.
        std::vector<std::string> keys;
    };

    std::vector<std::string> nameKeys(const ChordNodeInfor& chord) const;
    void sameShapeExplanation(HandCompare compare);
    void newShapeExplanation();
    void placeFingers();
    void nextPlacement();
    void endPlacement();
    void endChordModule(int chordIndex);
    /// Why the song needs this rhythm type and how many patterns it has; then its first pattern.
    void introduceRhythmType(int rhythmType, const List<int>& patterns);
    /// The chord being practised, or null with a log line when the lesson has none at that index.
    const ChordNodeInfor* practisedChord() const;
    /// A step that starts makes its own frame current without running it again, so that what completes next is the
    /// frame that ran. `item` tells apart the frames of one chord or pattern that hold a position.
    void enterFrame(AITrainerFrameType type, int dataIndex, std::optional<int> item = {});
    /// The same, in the module of the rhythm type being taught.
    void enterRhythmFrame(AITrainerFrameType type, int dataIndex, std::optional<int> item = {});
    /// Ends the current frame as passed.
    void completeFrame();

    AITrainerEngine& _engine;
    ChordNodeInfor _chord, _previous;
    HandModel _handModel{};
    std::vector<Placement> _placements;
    size_t _placement = 0;
    /// The library's result that holds the section now played; -1 with none.
    int _sectionRender = -1;
};

} // namespace app
