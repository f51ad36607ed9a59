// The lesson's step chains: what each kind of frame does, from its first prompt to the completion of its frame. The
// chord learning chain is here; the practices, the chord changes and the rhythm chains join it behind the same face.
#pragma once

#include "app/native/score/ChordUtils.h"
#include "app/records/ChordNodeInfor.h"
#include "app/trainer/engine/LessonSteps.h"
#include "engine/core/Object.h"

#include <functional>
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

    // The chains that follow the chord explanation, which this lesson does not have yet: each says so in the log.
    void startChordRecognizePractice() override { missing("chord recognition practice"); }
    void startChordPressPractice() override { missing("press and lift practice"); }
    void startChordNullPractice() override { missing("chord play practice"); }

    // The changes between the chord being learnt and the chords before it: each pair on the switch panel, then
    // played in the chord play game.
    void startChordChangePractice(int changeIndex, bool goPractice) override;
    void onChordChangeGameDone();
    void startChordMoveGame(const List<ChordNodeInfor>&, int gameMode) {
        missing(gameMode == 1 ? "chord pair play practice" : "chord play practice");
    }
    void startRhythmSpeek(int, bool) override { missing("rhythm module"); }
    void startRhythmPractice(const List<int>&, int) override { missing("rhythm practice"); }
    void startRSTypeChange() override { missing("rhythm change"); }
    void startRSTypeChangeStep(bool) override { missing("rhythm change"); }
    void startScoreSection(int) override { missing("score sections"); }

private:
    struct Placement {
        int string; ///< Counted from 1.
        std::vector<std::string> keys;
    };

    static void missing(const char* step);
    std::vector<std::string> nameKeys(const ChordNodeInfor& chord) const;
    void sameShapeExplanation(HandCompare compare);
    void newShapeExplanation();
    void placeFingers();
    void nextPlacement();
    void endPlacement();
    void endChordModule(int chordIndex);

    AITrainerEngine& _engine;
    ChordNodeInfor _chord, _previous;
    HandModel _handModel{};
    std::vector<Placement> _placements;
    size_t _placement = 0;
};

} // namespace app
