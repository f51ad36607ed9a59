// One rhythm pattern of the open score, shown as a stave of one measure, and the lesson that teaches it: measure data
// and analysis, playback with ball and right hand, and graded passes. The chord sheet, the trainer and the knowledge
// page all use it; only the trainer gives it a lesson host.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/records/RSTypeChords.h"
#include "app/score/rhythm/ChangeExercises.h"
#include "app/score/rhythm/LessonSteps.h"
#include "app/score/rhythm/MeasureAnalysis.h"
#include "app/score/rhythm/PatternChords.h"
#include "app/score/rhythm/RhythmLessonHost.h"
#include "app/score/rhythm/RhythmStaveManager.h"
#include "app/score/rhythm/StavePlayback.h"
#include "app/score/rhythm/explain/GroupExplanation.h"
#include "app/score/rhythm/explain/Highlights.h"
#include "app/score/rhythm/explain/ResolveExplanation.h"
#include "app/score/rhythm/explain/StrumExplanation.h"

#include "engine/render/Sprite.h"
#include <memory>

namespace app {

class HandCtr;
class TrainerSimpleProgress;

/// Its node's rectangle is the stave.
class RhythmStavePlayer : public engine::Component {
public:
    enum class RSType { Stroke, Resolve };
    enum class RSStep { Rhythm, Type };
    using BeatClass = rhythm::BeatClass;

    /// The trainer scene's parts that a lesson draws with.
    struct LessonParts {
        engine::Ref<engine::Node> image3dObj;
        engine::Ref<HandCtr> image3dHandCtrl;
        engine::Ref<engine::Node> staveUparrow, staveUpDown, staveStrings;
        engine::Sprite completeIconSprite;
        engine::Ref<engine::Node> simpleProgressNode;
    };

    /// The current player, which audio results reach; it lapses with its player.
    static engine::Ref<RhythmStavePlayer> staticInstance;

    /// Draws a measure that `RhythmUtil` has cut, without its chords. `rsIndex` is the pattern's place among those of
    /// its type.
    void SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, int measureIndex, int trackIndex);
    /// The same, for a lesson.
    void SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, const LessonParts& parts, int measureIndex,
                 int trackIndex);
    /// The screen that hosts the lesson's graded passes and frames; none for a stave that only plays.
    void setLessonHost(RhythmLessonHost* host) { _aiTrainerScene = host; }
    /// Draws another measure in its place; the pattern stays this one.
    void ResetRhythmData(int measureIndex, int trackIndex);
    void showCompleteIcon();

    /// Starts the lesson at the frame that `playType` names as a `RhythmLessonFrame`: 0 the explanation, 1 the
    /// demonstrations, 2 hand by hand, 3 the demonstrations on the pattern's chords, 4 the practice of chord
    /// `playIndex`, 5 chord-change exercise `playIndex`. Any other only prepares the pattern.
    void Play(int rhythmIndex, engine::Action callback, int playType, int playIndex);
    /// Draws the two pattern measures together, for the change between them.
    void SetRSTypeChangeData(RhythmStaveManager& manager, int rhythmType, int index1, int index2, int trackIndex);
    /// Demonstrates the change, then practises it graded; or practises it at once.
    void PlayRSTypeChange(engine::Action callback, bool isPractice);
    /// Chord-change exercise `changeIndex`; past the last one, the end of the chord changes.
    void startChordChangePractice(int changeIndex, bool skipSpeak);
    /// Builds the exercises; their number.
    int _dealChordChangeData();
    const std::vector<ChordChangeExercise>& chordChangeExercises() const { return _rsTypeChordChangeList; }
    void onChordChangePracticeDone(bool isPass);
    void onRSTypeChangePracticeDone();
    void initAudioCallback();
    void stopMusicScore();
    /// The skips, for controls and the developer overlay: past the explanation, past the strum or broken-chord words,
    /// and to the end of the passes now playing.
    void skipRhythmSpeek();
    void skipStrokeType();
    void skipResolveType();
    void skipRhythmPlay();

    // For the developer tools: what no lesson step says.
    /// The strum areas group by group, or of the groups apart that strike the same strings; then the chords, or the
    /// demonstrations.
    void speakStrokeAreas(bool attention);
    /// The strum words of the beats as keys, each beat's as text, and their strum areas as text.
    std::vector<std::string> strokeWords(int start, int end) const;

    RSType rsType() const { return _rsType; }
    RSStep rsStep() const { return _rsStep; }
    int rsIndex() const { return _rsIndex; }
    int measureIndex() const { return _measureIndex; }
    int trackIndex() const { return _trackIndex; }
    const std::string& rsTypeString() const { return _rsTypeString; }
    const RSTypeChords& rsTypeChords() const { return _rsTypeChords; }
    const MusicScoreRender& msRender() const { return _msRender; }
    const rhythm::MeasureAnalysis& analysis() const { return _analysis; }
    const rhythm::Measure& measure() const { return _measure; }
    const std::vector<ChordNodeInfor>& rsTypeChordList() const { return _chords._rsTypeChordList; }
    MSPlayMode getPlayMode() const { return playMode; }
    int getCurPlayTempo() const { return curPlayTempo; }
    int staveTempo() const { return _staveTempo; }
    int playMaxTime() const { return PLAY_MAX_TIME; }
    int getPlayedTimes() const { return playedTimes; }
    bool chordRoaming() const { return isChordRoaming; }
    engine::Ref<engine::Node> ball() const { return ballObj; }

    /// The measure's data for the lesson step, drawn; the spoken name of the chord now taught, or empty.
    std::string _dealData(int measureIndex);
    void initMusicScorePlayerData();

    // The shared playhead's handlers.
    void _update_moveBall(float x, int curBeatIndex, float beatSpeed);
    void OnBeatCollisionCallback(int beatIndex);
    void OnTempoCallback(int tempoIndex);
    void OnPlayOverCallback();

    static void audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int packageLength,
                              int collisionIndex);
    void dealAudioCallback(int beatIndex, int status);
    void onScorePractiveGameOver(const GameScore& gameScore);
    void onPracticeModeOver(int levelIndex);
    void onPracticeDone(bool playNice);

    /// A play step: `playAgain` for the later passes of a tempo or of a graded step.
    void playMusicScore(MSPlayMode mode, int tempo, bool playAgain);

    // The explanation.
    /// The time signature, then how the beats are grouped.
    void speekRhythmGroup();
    void speekRhythmGroupDone();
    /// The strums of a strummed pattern, the beats of a broken chord.
    void speakStrokeOrAnalyzeWords();
    void showBeatHighlight(int beatIndex, int Length, int type);
    void showTab(int beatIndex, int Length, int rhyType, int tabType);
    void clearTag(bool onlyArrow) { _highlights.clearTag(onlyArrow); }
    void clearAllBeatHighlight() { _highlights.clearAllBeatHighlight(); }
    engine::Ref<engine::Node> highlightLayer() const { return _highlights.layer(); }
    /// Plays the beats once at tempo 60, each spoken.
    void playBeatRange(int beatIndex, int beatLength, engine::Action callback);
    void onMusicScorePracticeDone(int chordIndex);

private:
    void onCreate() override;
    void onDestroy() override;

    /// Draws `_msRender`, of the pattern's track unless told another.
    void draw(bool hideChord);
    void draw(bool hideChord, int trackIndex);
    void _setBallActive(bool active);
    void _doBallEffect(int status);
    void _do3dAction(const BeatRender& beat);
    void _dispatchAudioEvent(const BeatRender& beat);
    void onStavePassesDone();
    /// Tells the lesson host which of its frames a play step runs in.
    void enterStepFrame(MSPlayMode mode, bool playAgain);
    /// The score of a graded step, shown by the lesson host.
    void showRSTypeScore(MSPlayMode mode);
    /// The two patterns in turn, sliced from the score.
    void showTypeChangeScore();
    /// The text of a chord's practice or of a chord change; none, logged, for another step or a missing item.
    std::optional<std::string> practiceScoreText(MSPlayMode mode) const;
    /// The pattern's chords in the picker list.
    void showRSChordList();
    void showRSChordChangeListPanel();
    void setPanelListIndex(int index);
    void _playChordChange(const ChordNodeInfor& chord1, const ChordNodeInfor& chord2, int chordBeatIndex1,
                          int chordBeatIndex2, bool skipSpeak);
    /// The track, beats and measure of the stave now drawn, and the playhead bound to it.
    void takeStaveRender();
    void enterFrame(RhythmLessonFrame frame, std::optional<int> item = {});
    /// Shows the image of the right hand, or hides it; shown, it is started again.
    void setHandImage(bool shown);
    void _showSimpleProgress(bool show, int count);
    void setMusicScoreProgress(int progress);
    /// Writes, parses and shows the score of a graded pass.
    void showPracticeScore(const std::string& text);
    /// Speaks one prompt alone or several as a group, then calls `then` unless the player has gone.
    void speakThen(const std::vector<std::string>& keys, engine::Action then);
    void completeFrame(bool isPass);
    void speekStrokeTypeDone(bool waitEmpty);
    void speekRhythmStepDone(bool waitEmpty);
    /// The end of a broken chord's explanation.
    void speekResolveTypeDone();
    void speekStrokeAreaDone();
    explain::ExplainContext explainContext(void (RhythmStavePlayer::*done)());

    engine::Ref<RhythmStaveManager> _staveManager;
    RhythmLessonHost* _aiTrainerScene = nullptr;
    RSType _rsType = RSType::Stroke;
    RSStep _rsStep = RSStep::Rhythm;
    std::string _rsTypeString;
    int _rsIndex = 0, _measureIndex = 0, _trackIndex = 0;
    MusicScoreRender _msRender;
    TrackRender curTrackRender;
    MeasureRender _measureRender;
    int _staveTempo = 0;
    com::brisolt::Audio::AudioEvent audioEvent;
    RSTypeChords _rsTypeChords;
    PatternChords _chords;
    int _curChordIndex = 0;
    rhythm::Measure _measure;
    rhythm::MeasureAnalysis _analysis;
    int prefectMeasureIndex = -1;
    std::vector<ChordChangeExercise> _rsTypeChordChangeList;
    bool _chordChangesBuilt = false;
    bool _lastChangePassed = true; ///< The grade of the last chord-change exercise played.
    int _curChordChangeIndex = 0;
    std::array<int, 2> _curRSTppeChangeArr{-1, -1};
    int prefectChordChangedMeasureIndex1 = -1, prefectChordChangedMeasureIndex2 = -1;
    engine::Ref<engine::Node> _simpleProgressObj;
    engine::Ref<TrainerSimpleProgress> _trainerSimpleProgress;

    engine::Ref<engine::Node> _contentObj;
    LessonParts _parts;
    engine::Ref<engine::Node> ballObj, gameBallCloned, completeIconImage;
    explain::Highlights _highlights;
    std::unique_ptr<explain::GroupExplanation> _groupExplanation;
    std::unique_ptr<explain::ResolveExplanation> _resolveExplanation;
    std::unique_ptr<explain::GroupExplanation> _strumGroups;
    std::unique_ptr<explain::StrumExplanation> _strumExplanation;
    std::unique_ptr<explain::GroupExplanation> _areaGroups;
    std::unique_ptr<explain::AreaExplanation> _areaExplanation;
    base::Color progressColorsArr[2] = {base::Color::rgb(0xFF0000), base::Color::rgb(0x00FF00)};
    engine::Action doneCallback;

    // The play step.
    int PLAY_MAX_TIME = 3, PLAY_MIN_TEMPO = 50;
    int playedTimes = 0;
    bool isChordRoaming = false;
    MSPlayMode playMode = MSPlayMode::Demo;
    int readMode = TTS;
    int curPlayTempo = 60;
    int result_right_count = 0, result_wrong_count = 0;
    PassCounters _passes;
    bool _isFirst = true;
    /// The practice score now shown; freed when another replaces it and when the stave goes.
    BgtRenderHandle _practiceScore;
    /// The library's result that holds the rhythm-type change now practised; -1 with none.
    int _typeChangeRender = -1;
};

} // namespace app
