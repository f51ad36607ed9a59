// The trainer scene: reads which score to teach, sets up the lesson engine, shows the panels the engine asks for and
// owns the screen's controls: play and pause, back, tune, the frame slider with its tip and counter, and the menu.
#pragma once

#include "app/hands/HandCtr.h"
#include "app/net/APIReply.h"
#include "app/score/rhythm/RhythmLessonHost.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/games/AITChordMovePractice.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"

#include <memory>

namespace app {

class AIFrameMenuPanel;
class AITChordPlayPractice;
class AITChordRecognizePractice;
class ChordNodeItem;
class ChordSwitchPanel;
class MultiScorePractice;
class RhythmStaveManager;
class RhythmStavePlayer;

/// The parameters come from `AISceneManager`: "bgtPath", "title", "score_id", "score_version", "chordTrackIndex",
/// "isTieLyrics" and "grammar", or a chord-score record as the scene's data; with neither, the packaged demo score.
class AITrainerScene : public engine::Component, public TrainerView, public RhythmLessonHost {
public:
    static void describe(engine::Schema<AITrainerScene> schema);

    static constexpr const char* demoScorePath = "/bgt/mumachengshi.bgt";

    AITrainerEngine* engine() const { return _aiTrainerEngine.get(); }
    AITrainerFrameController* frameController() const;

    // The continue tip, the banner and the caption.
    void showLastTimeTips(int lastFrameIndex);
    void hiddenLastTimeTips();
    void showTitlePanel(const std::string& str) override;
    void hiddenTitlePanel() override;
    void onCaptionCallback(bool isActive, const std::string& caption);

    // Jumps and the running state.
    void goToFrame(int frameIndex);
    void Pause(bool doUIChange);
    void Play(bool resumeGame, bool doUIChange);
    void stopAllJobs();
    void onFrameChanged(int frameIndex, AITrainerFrame frame);
    void onFrameProgressChanged(int frameIndex, AITrainerFrame frame);

    // The score brief, the chord grid, the diagrams and the hand.
    void showStaveBrief(const BgtInfor& bgtInfor, const MusicScoreRender& msRender,
                        engine::Action completeAction) override;
    void showChords(const List<ChordNodeInfor>& chordNodeInfors, const List<HandModel>& handModelArr,
                    engine::Action done, bool goSpeek) override;
    void ShowChordAni(int index, const List<ChordNodeInfor>& chordNodeInfors, const List<HandModel>& handModelArr,
                      engine::Action done);
    void showChordList(int index, const List<ChordNodeInfor>& chordNodeInfors,
                       const List<HandModel>& handModelArr) override;
    void hiddenChordList() override;
    void showChord(const ChordNodeInfor& chordNodeInfor, bool showAnimation, int chordIndex) override;
    void showChord2(const ChordNodeInfor& chordNodeInfor) override;
    void hiddenChord() override;
    void hiddenChord2() override;
    void hiddenChordLearnPanel() override;
    void highlightChordBarre(base::Color color, bool on) override;
    void highlightChordFingers(const std::vector<int>& strings, base::Color color, bool on, bool clearOthers) override;
    void show3dImage(const ChordNodeInfor& chordNodeInfor, float time) override;
    void hidden3dImage() override;
    static ChordInfor convert2ChordInfor(const ChordNodeInfor& chord);
    void fingerPressDown() override;
    void fingerLiftUp() override;

    // What the engine asks of the head title and the picker list.
    void setHeadTitle(const std::string& text) override;
    void showPickerList(std::vector<std::string> items) override;
    void hidePickerList() override;
    void setPickerIndex(int index, base::Color color) override;

    // The chord games.
    void startChordRecognize(const ChordNodeInfor& chordNodeInfor, const HandModel& handModel,
                             const List<uint8_t>& tuneArr, engine::Action gameOver) override;
    void hiddenChordRecognize() override;
    void OnAITChordStringIndex(const std::vector<int>& indexArr);
    void showChordPlayGame(const List<ChordNodeInfor>& chords, const List<uint8_t>& tuneArr,
                           ChordGameOverEvent gameOver) override;
    void startChordPlayGame() override;
    void hiddenChordPlayGame() override;
    /// The developer row's skip of what is being played: the stave's pass, the score practice (ended with no grade),
    /// the recognition game (passed as though the chord had been heard) or the move game (ended with no counts).
    void skipPlaying();

    // The chord switch panel and the chord move game.
    void showChordSwitch(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                         const MusicScoreRender& msRender, float timePerSwitch,
                         engine::Callback<void(float persent)> callback) override;
    /// The same, with 8 changes listened for in place of the explanation.
    void startChordSwitchPractice(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                                  const MusicScoreRender& msRender, float timePerSwitch,
                                  engine::Callback<void(float persent)> callback);
    /// 8 changes listened for, on the pair that the panel has.
    void showChordSwitchPractice(float timePerSwitch);
    void hiddenChordSwitch() override;
    void showChordMoveGame(const List<ChordNodeInfor>& chords, const List<uint8_t>& tuneArr, int tempo,
                           AITChordMovePractice::ChordGameOverEvent gameOver);
    void startChordMoveGame(int tempo);
    void hiddenChordMoveGame() override;

    // The rhythm staves and the score view (SceneStaves.cpp).
    void startRhythmStaveSpeek(int rhythmIndex, engine::Action callback, const List<int>& rhythmIndexArr, int rsType,
                               int playType, int playIndex) override;
    void showRhythmStaves(int rhythmType, const List<int>& measureIndexArr) override;
    void showStudyedStaves(int index, const List<int>& rhythmIndexArr, int rsType) override;
    void cleanRhythmStaves() override;
    void SetRSTypeChangeData(int rsType, int typeIndex1, int typeIndex2, const List<int>& rhythmIndexArr,
                             int rhythmIndex) override;
    void startRSTypeChangePractice(engine::Action callback, bool isPractice) override;
    /// The last stave, in the order they were made, that is shown; null when none is.
    RhythmStavePlayer* getCurRhythmStavePlayer() const;
    void showScoreSplit(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr, BgtRenderHandle bgtRenderPtr,
                        bool isGrammerPtr) override;
    void showScore(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr) override;
    void playMusicScore(int tempo, TrainerView::GameOverDelegate gameOverDelegate) override;
    void hiddenMusicScore() override;
    void shoRhythmStaveManager() override;
    void completeCurrentFrame(bool isPass) override;
    void enterLessonFrame(RhythmLessonFrame frame, std::optional<int> item) override;
    void selectPickerItem(int index) override;

    /// The developer row's skip: ends the prompt of the brief or the chord list, else skips the chord being learnt.
    void developerNextChord();
    /// The developer row's skip of the pattern being taught: it stops playing, and the lesson goes on to the next.
    void developerNextRhythm();

    /// Seconds during which the lesson was playing.
    float studyTime() const { return _studyTime; }

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    void _initEngine(const std::string& bgtPath, int chordTrackIndex, int isTieLyrics,
                     std::shared_ptr<OrvescoScoreData> orvescoScoreData, const std::string& bgtMapGrammar);
    void _initUI(engine::Action modelLoadedCallback);
    void onHandsLoaded(HandCtr& hands);
    void requestSavedProgress();
    void onSavedProgress(const APIReply& reply);

    void placeDiagrams();
    /// The brief's 去调音: the tuner on the lesson's tuning, whose close goes on with the lesson.
    void tuneFromBrief();
    void onTuneClosed(bool isAllRight);
    void endBrief(const std::vector<std::string>& firstWords);
    int sliderIndex() const;
    void _updateSliderCount(int frameIndex);
    void _updateSliderTipText(int frameIndex, const AITrainerFrame& frame);
    void onFramesSliderValueChanged();
    void onFramesSliderTouchDown();
    void onFramesSliderTouchUp();
    void OnPlayButtonClick();
    void OnBackButtonClick();
    void OnTuneButtonClick();
    void onMenuButtonClick();
    void _initGames();
    /// Whether the recognition game or the chord play game is on screen.
    bool chordGameShown() const;
    void pauseChordGames();
    void resumeChordGames();
    /// Ends and hides the recognition game and the chord play game.
    void stopChordGames();
    void findChangeGames();
    bool changeGameShown() const;
    void pauseChangeGames();
    void resumeChangeGames();
    /// Stops and hides the switch panel and the move game.
    void stopChangeGames();
    void prepareChordSwitch(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                            const MusicScoreRender& msRender, float timePerSwitch,
                            engine::Callback<void(float persent)> callback);
    void _initStaves();
    /// Holds the playhead of the stave being taught and the score view's graded pass where they stand, and lets them
    /// go on from there.
    void pauseStaves();
    void resumeStaves();
    engine::Node& createRhythmLineObj(int lineIndex);
    RhythmStavePlayer& createRhythmStavePlayer(int rhythmType, int rsIndex, int measureIndex, float width);
    /// The stave of the pattern alone on its line, centred; the overview is built first when it lacks the pattern.
    RhythmStavePlayer* showStaveAlone(int rhythmIndex, const List<int>& rhythmIndexArr, int rsType);
    /// A line of the overview: scaled down, its staves from the left.
    void spreadLine(engine::Node& line);
    /// A line that fits the screen: full size, its staves centred.
    void centreLine(engine::Node& line);
    /// The stave taught alone and the right hand beside it, as wide as they now are.
    void layoutStaveAlone();
    void setHandCardShown(bool shown);

    // Found under the scene's node or set in the template.
    engine::Ref<engine::Node> staveBirefPanel, goTuneObj, cancelTuneObj, titlePanel, navigationBar, playButtonObj;
    engine::Ref<engine::Text> titleText, naviTitleText, headText, captionText;
    engine::Ref<engine::Image> playButtonImage;
    engine::Ref<engine::Slider> framesSlider;
    engine::Ref<engine::Node> framesSliderTipObj;
    engine::Ref<engine::Text> framesSliderTitleText, framesSliderText, framesCountText;
    engine::Ref<engine::Node> chordListPanel, chordLearnPanel, lastTimeTips;
    engine::Ref<ChordNodeItem> chordNodeItem, chordNodeItem2;
    engine::Ref<engine::RawImage> chord3dImage;
    engine::Ref<HandCtr> image3dHandCtrl;
    engine::Ref<AIFrameMenuPanel> aiFrameMenuPanel;
    engine::Ref<AITChordRecognizePractice> chordRecognizePractice;
    engine::Ref<AITChordPlayPractice> chordPlayPractice;
    engine::Ref<engine::Node> chordSwitchPanel;
    engine::Ref<ChordSwitchPanel> _chordSwitch;
    engine::Ref<AITChordMovePractice> chordMovePractice;

    // The rhythm staves: a line of staves a row, drawn by one stave manager, and the score view beside them.
    engine::Ref<engine::Node> _rhythmStavePanel, _rhythm3dImage;
    /// The stave's playhead was running when the lesson was paused.
    bool _stavePlayheadPaused = false;
    engine::Ref<RhythmStavePlayer> _staveAlone;
    engine::Ref<RhythmStaveManager> _rhythmStaveManager;
    engine::Ref<MultiScorePractice> _multiScorePractice;
    engine::Ref<engine::Node> staveUparrow, staveUpDown, staveStrings, simpleProgressNode;
    engine::Sprite completeIcon;
    std::vector<int> _rhythmIndexArr;
    std::vector<engine::Ref<RhythmStavePlayer>> _rhythmStavePlayerArr;
    /// By measure index, in the order the staves were made.
    std::vector<std::pair<int, engine::Ref<RhythmStavePlayer>>> _rhythmStavePlayerDict;
    std::vector<engine::Ref<engine::Node>> _lineObjArr;
    float _rhythmPreviewScale = 0.7f;

    std::string scoreTitle, scoreId, score_version = "0";
    int studyTrackIndex = 0;
    bool _sliderTouchDownPaused = false;
    bool _started = false;
    int chordsCurrentIndex = 0;
    float _studyTime = 0;
    List<ChordNodeInfor> _chordNodeInforArr;
    std::vector<engine::Ref<ChordNodeItem>> _chordNodeItemArr;
    engine::Action _briefDone;
    std::unique_ptr<AITrainerEngine> _aiTrainerEngine;
};

} // namespace app
