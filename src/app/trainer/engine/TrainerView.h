// What the lesson engine asks of the screen that shows a lesson. The trainer scene implements it; tests fake it.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/native/score/ChordUtils.h"
#include "app/native/score/GameScoreClass.h"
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

    /// The switch panel on a chord pair, which reports the share of changes heard.
    virtual void showChordSwitch(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                                 const MusicScoreRender& msRender, float timePerSwitch,
                                 engine::Callback<void(float persent)> callback) = 0;

    // The games, which a skip closes.
    virtual void hiddenChordRecognize() = 0;
    virtual void hiddenChordMoveGame() = 0;
    virtual void hiddenChordPlayGame() = 0;
    virtual void hiddenChordSwitch() = 0;

    // The rhythm staves: one small stave a pattern, in lines.
    /// Runs the rhythm lesson of one pattern's measure from one of its entry points, then `done`.
    virtual void startRhythmStaveSpeek(int measureIndex, engine::Action done, const List<int>& patterns, int rhythmType,
                                       int playType, int playIndex) = 0;
    virtual void showRhythmStaves(int rhythmType, const List<int>& measureIndexArr) = 0;
    /// The whole overview, the first `index` staves marked done.
    virtual void showStudyedStaves(int index, const List<int>& rhythmIndexArr, int rsType) = 0;
    virtual void cleanRhythmStaves() = 0;
    /// Shows the stave of `rhythmIndex` alone, set up for the change between the patterns of measures `typeIndex1`
    /// and `typeIndex2`.
    virtual void SetRSTypeChangeData(int rsType, int typeIndex1, int typeIndex2, const List<int>& rhythmIndexArr,
                                     int rhythmIndex) = 0;
    virtual void startRSTypeChangePractice(engine::Action done, bool isPractice) = 0;

    // The score view, for sections of the score and the rhythm lesson's graded passes.
    using GameOverDelegate = engine::Callback<void(const GameScore&)>;
    /// `bgtRenderPtr` is the native score of an app-written text (`isGrammerPtr`), else null for a slice of the
    /// lesson's score.
    virtual void showScoreSplit(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr, BgtRenderHandle bgtRenderPtr,
                                bool isGrammerPtr) = 0;
    /// The whole score, wrapped into lines.
    virtual void showScore(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr) = 0;
    virtual void playMusicScore(int tempo, GameOverDelegate gameOver) = 0;
    virtual void hiddenMusicScore() = 0;
};

} // namespace app
