// The lesson engine: turns one score into an ordered list of lesson frames and runs them, step after step, on the
// screen that `TrainerView` describes.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/native/score/ChordUtils.h"
#include "app/records/OrvescoScoreData.h"
#include "app/trainer/engine/AITrainerFrame.h"
#include "app/trainer/engine/LessonSteps.h"
#include "app/trainer/engine/RhythmChordChanges.h"
#include "app/trainer/engine/TrainerView.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>

namespace app {

class AITrainerFrameController;
class LessonFlows;

/// One per visit of the trainer scene (or of the knowledge page). Set up by `Init`, run by `startEngine` and the
/// frame dispatch, torn down by `Dispose`. UI thread only.
class AITrainerEngine : public engine::Object {
public:
    static constexpr float RHYTHM_WIDTH = 600;
    static constexpr float RHYTHM_HEIGHT = 130;
    static constexpr float RHYTHM_PADDING = 40;
    static constexpr int RHYTHM_MIN_LENGTH = 3;
    static constexpr int RHYTHM_MIN_BEAT_LENGTH = 3;

    AITrainerEngine();
    ~AITrainerEngine() override;

    // Set-up.

    void Init(const std::string& scoreId, const std::string& scoreVersion, const std::string& bgtPath, int trackIndex,
              int isTieLyrics, bool isKnowledgeMode, std::shared_ptr<OrvescoScoreData> orvescoScoreData = {},
              const std::string& bgtMapGrammar = {});
    /// Hands the visit's study time to the frame controller, which saves the study log.
    void setStudyTime(float studyTime);

    bool IsPlaying() const { return _isPlaying; }
    const std::shared_ptr<app::OrvescoScoreData>& OrvescoScoreData() const { return _orvescoScoreData; }
    const List<int>& StrokeTypeIndexList() const { return strokeTypeIndexList; }
    const List<int>& ResolveTypeIndexList() const { return resolveTypeIndexList; }
    /// Null until `Init` has run.
    AITrainerFrameController* FrameController() const { return _aiTrainerFrameController; }
    const List<ChordNodeInfor>& ChordInfoArr() const { return _chordInfoArr; }
    const List<HandModel>& HandModelArr() const { return _handModelArr; }
    /// The chord grade applied by the re-map; 0 when none was. Known once `Init` has run.
    int CurrentScoreLevel() const { return currentScoreLevel; }

    /// The screen and the step chains. Both must outlive the engine's use of them, or be cleared first.
    void setView(TrainerView* view) { aiTrainerScene = view; }
    /// Replaces the lesson's own step chains, for tests.
    void setSteps(LessonSteps* steps) { _steps = steps; }

    // Chord changes.

    /// The m-th change in teaching order.
    ChordPair getChordChangeArr(int m) const;
    /// The changes between chord i and the chords taught before it, chord i first, in teaching order.
    List<ChordPair> getChordChangeListWithChordIndex(int chordIndex) const;
    int _calChordChangeWithChordIndex(int chordIndex);
    void showChordChangeListPanel();
    const List<ChordPair>& LearnChordChangeArrList() const { return _learnChordChangeArrList; }

    // Run control.

    void startEngine();
    void startStaveExplainSpeek();
    /// The dispatch: starts the step of the frame that has just been made current.
    void onFrameChanged(int frameIndex, AITrainerFrame frame);
    void Play();
    void Pause();
    void setTitle(const std::string& title);
    void hiddenPanelList();
    void showChordListPanel();
    void setPanelListIndex(int index);
    void learnOneChordDone();
    void rhythmPracticeDone();
    void skipChord();
    void skipRhythm();
    void allTrainerDone();
    /// The whole score in the score view, which the lesson itself never shows.
    void startScoreAll();
    void Dispose();

    /// The patterns of the current rhythm type, as they were taught.
    List<int> patternsOfType(int rhythmType) const;
    /// The score sections of a rhythm type, from the filtered pattern list the frames were made from.
    List<List<int>> sectionsOfType(int rhythmType) const;

    /// Called by the frame dispatch once a frame has run, for the scene's slider.
    engine::Callback<void(int frameIndex, AITrainerFrame frame)> onAITrainerFrameChanged;

    // The fields that the steps share. The names are the lesson's own.
    bool _isKnowledgeMode = false;
    bool _isPlaying = false;
    int curTrackIndex = 0;
    int curStringNum = 0;
    int curCapo = 0;
    int curTempo = 0;
    List<int> curTuneArr;
    List<uint8_t> tuneArr;
    /// The open strings as they sound with the song's capo on: what the chord games listen for, as the chord's sound
    /// and the graded passes play it. The tuner takes `tuneArr`, the strings without the capo.
    List<uint8_t> soundingTuneArr() const;
    TrackRender excavateTrackRender;
    std::shared_ptr<app::OrvescoScoreData> _orvescoScoreData;
    List<int> strokeTypeIndexList;
    List<int> resolveTypeIndexList;
    List<List<int>> fretArrArr1, fingerArrArr1;
    List<std::string> nameArr1;
    List<int> countArr1;
    int length1 = 0;
    List<List<int>> fretArrArr2, fingerArrArr2;
    List<std::string> nameArr2;
    List<int> countArr2;
    int length2 = 0;
    std::string _scoreId;
    std::string _scoreVersion;
    RenderInfor renderInfor;
    BgtInfor bgtInfor;
    MusicScoreRender msRender;
    MSRenderPtr msPtr = nullptr;
    List<ChordNodeInfor> _chordInfoArr;
    List<HandModel> _handModelArr;
    List<int> _sortedChordChangeIndexArr;
    int _preseeStringTimes = 0;
    int _pressChordTimes = 0; ///< No step sets or reads it.
    int _curLearnChordIndex = 0;
    int _curChordChangIndex = 0;
    int _curChordGameMode = 0; ///< No step sets or reads it.
    int _curRhythmType = 0;
    int _curRhythmIndex = 0;
    List<ChordPair> _learnChordChangeArrList = List<ChordPair>::ofSize(0);
    List<List<int>> _curRSChangeArrList;
    int _curRSChangeIndex = 0;
    List<List<int>> _curSectionArrList;
    int _curSectionIndex = 0;
    int scoreSectionPlayTimes = 0;
    AITrainerFrameController* _aiTrainerFrameController = nullptr;
    TrainerView* aiTrainerScene = nullptr;
    base::Color chordLightColor;
    int lastRenderIndex = 0;
    int currentScoreLevel = 0;
    std::vector<std::string> chordNameChangeList;
    int chordMoveMode = 0;
    /// Emptied at every start of the chord play game; nothing else fills or reads it.
    std::map<int, int> chordMoveWrongTimes;

    // Set-up steps.
    void _parseBgt(const std::string& bgtPath, int trackIndex, int isTieLyrics, const std::string& bgtMapGrammar);
    void _parseStr(const std::string& grammar);
    void _excavateChord(int trackIndex);
    void _mapRSChord(const std::string& score_id, int trackIndex, const std::string& scoreVersion);
    void _renderBgt();
    void _filterExcavateData(int trackIndex);
    void _dealOrvescoScoreData(const app::OrvescoScoreData& scoreData);
    void initAudioProcess();
    void freeAudioProcess();

private:
    void takeTrackFacts(int trackIndex);
    void orderChords(const List<int>& sortedIndex);
    void makeHandModels(bool takeHandType);
    /// The step chains, or null with a log line when none are set.
    LessonSteps* steps() const;
    void dispatchChordFrame(const AITrainerFrame& frame);
    void dispatchRhythmFrame(const AITrainerFrame& frame);

    std::unique_ptr<LessonFlows> _flows;
    LessonSteps* _steps = nullptr;
    bool _disposed = false;
};

} // namespace app
