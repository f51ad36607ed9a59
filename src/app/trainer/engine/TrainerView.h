// What the lesson engine asks of the screen that shows a lesson. The trainer scene implements it; tests fake it.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/native/score/ChordUtils.h"
#include "app/records/ChordNodeInfor.h"
#include "app/trainer/engine/ChordGameOver.h"
#include "base/Math.h"
#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace app {

class TrainerView {
public:
    virtual ~TrainerView() = default;

    // The score brief, then `done`.
    virtual void showStaveBrief(const BgtInfor& bgtInfor, const MusicScoreRender& msRender, engine::Action done) = 0;

    // The banner across the middle, and the small title at the top, whose row hides with an empty text.
    virtual void showTitlePanel(const std::string& text) = 0;
    virtual void hiddenTitlePanel() = 0;
    virtual void setHeadTitle(const std::string& text) = 0;

    // The picker list at the side: chords, chord pairs or rhythm pairs.
    virtual void showPickerList(std::vector<std::string> items) = 0;
    virtual void hidePickerList() = 0;
    virtual void setPickerIndex(int index, base::Color color) = 0;

    // The grid of the song's chords; those before `index` are marked as learnt.
    virtual void showChordList(int index, const List<ChordNodeInfor>& chords, const List<HandModel>& handModels) = 0;
    virtual void hiddenChordList() = 0;

    // Chord diagrams and the hand.
    virtual void showChord(const ChordNodeInfor& chord, bool animate, int index) = 0;
    virtual void showChord2(const ChordNodeInfor& chord) = 0;
    virtual void hiddenChord() = 0;
    virtual void hiddenChord2() = 0;
    virtual void hiddenChordLearnPanel() = 0;
    /// Marks on the first diagram: its barre, and the finger points of strings counted from 0.
    virtual void highlightChordBarre(base::Color color, bool on) = 0;
    virtual void highlightChordFingers(const std::vector<int>& strings, base::Color color, bool on,
                                       bool clearOthers) = 0;
    virtual void show3dImage(const ChordNodeInfor& chord, float delay) = 0;
    virtual void hidden3dImage() = 0;
    virtual void showChords(const List<ChordNodeInfor>& chords, const List<HandModel>& handModels, engine::Action done,
                            bool speak) = 0;
    /// The hand's fingers pressed onto the chord it holds, or lifted off the strings.
    virtual void fingerPressDown() = 0;
    virtual void fingerLiftUp() = 0;

    /// The chord recognition game on one chord, which raises `gameOver` once it has heard the chord.
    virtual void startChordRecognize(const ChordNodeInfor& chord, const HandModel& handModel,
                                     const List<uint8_t>& tuneArr, engine::Action gameOver) = 0;
    /// The chord play game on one chord or a pair: shown ready, then started.
    virtual void showChordPlayGame(const List<ChordNodeInfor>& chords, const List<uint8_t>& tuneArr,
                                   ChordGameOverEvent gameOver) = 0;
    virtual void startChordPlayGame() = 0;

    // The games, which a skip closes.
    virtual void hiddenChordRecognize() = 0;
    virtual void hiddenChordMoveGame() = 0;
    virtual void hiddenChordPlayGame() = 0;
    virtual void hiddenChordSwitch() = 0;

    /// Runs the rhythm lesson of one pattern's measure from one of its entry points, then `done`.
    virtual void startRhythmStaveSpeek(int measureIndex, engine::Action done, const List<int>& patterns, int rhythmType,
                                       int playType, int playIndex) = 0;
};

} // namespace app
