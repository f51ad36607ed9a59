// The controller of the score screen: sets it up for a mode, and connects its bars and panels to the practice.
#pragma once

#include "app/records/LessonRecords.h"
#include "app/score/play/ScoreArrangement.h"
#include "app/score/play/ScoreTabs.h"
#include "app/score/practice/MultiScorePractice.h"

namespace app {

class AutoScrollPanel;
class MSResultPanel;
class MSTrackPanel;
class RecordedRun;
class ScoreControlBar;
class ScoreTitleBar;
class VideoTake;

/// The values are those of the scene parameter "score_mode"; any other behaves as `Score`.
enum class ScoreMode { Score = 1, Numbered = 3, ChordSheet = 4, ChordScore = 5, Game = 6, Course = 7 };

/// A score file, and how to open it.
struct ScoreOpening {
    std::string title, bgtPath, audioPath;
    int isTieLyrics = 0;
    int chordTrackIndex = ScoreTracks::none;
    int melodyTrackIndex = ScoreTracks::none;
    ScoreMode mode = ScoreMode::Score;
    int version = 0;
};

class MSPlayer : public engine::Component {
public:
    enum class PlayStatus { Playing, Pause, GameOver };

    static void describe(engine::Schema<MSPlayer> schema);
    /// "01:15"
    static std::string secondToTime(int seconds);

    MSPlayer();
    ~MSPlayer() override;

    // One of these three sets the screen up, once the controller has started.

    void Init(const ScoreOpening& opening);
    void InitWithOrvescoData(std::shared_ptr<OrvescoScoreData> record);
    void InitMSData(std::shared_ptr<NodeInfo> nodeInfo);

    void showStudyButton();
    /// Leaves only the score, for a preview of the course that could be made of it.
    void HiddenControlUI();
    void Hidden(bool isHidden);

    void Play();
    void Pause();
    void Reset();

    MultiScorePractice& practice() const { return *_practice; }

    engine::Callback<void(PlayStatus)> playStatusChangeCallback;
    engine::Callback<void(float share)> progressCallback;
    MultiScorePractice::PractiveGameOverDelegate onGameScoreUpdateDelegate;

    /// Before the scene's script, which calls a set-up.
    int startOrder() const override { return -1; }

protected:
    void onStart() override;
    void update() override;
    void onDestroy() override;
    /// Away from the app the player can neither play nor hear: a run or a count-in stops where it is, and so does
    /// auto-scroll.
    void onApplicationPause(bool paused) override;

private:
    using ScoreType = MultiScore::ScoreType;
    using ShowMode = MultiScore::ShowMode;

    MultiScore::MultiScoreLayer& view() const { return _practice->msLayer(); }
    bool isGraded() const { return _mode == ScoreMode::Game || _mode == ScoreMode::Course; }
    bool isScoring() const;
    /// A graded run's bar has room for the title only when the score runs across a landscape screen; a vertical score
    /// is headed by its title.
    bool titleInBar() const;

    // Setting up and laying out: MSPlayer.cpp.

    void setUpForReading();
    void setUpForRuns();
    void showLoadFailure();
    void fillTrackPanel();
    void initMidiPlayer(bool tracksOn);
    ShowMode scrollingLayout() const;
    void layOut(ShowMode showMode, ScoreType scoreType, int track);
    void OnTopTabbarButtonClick(int number);
    void showNotation(ScoreTab tab, int track);
    void markShownTrack();
    void showRunTab(ScoreTab tab);
    void btnPageModeClick();
    void btnClosePageClick();
    void showPageMode(bool isOn);
    void onLevelChangeClick();
    void onLevelChanged(int version);
    void btnStudyClick();
    void onStudyEvent();

    // Running: MSPlayerControls.cpp.

    void btnPlayClick();
    void countIn();
    void pauseIfPlaying();
    void setStatus(PlayStatus status);
    void showPlayState();
    void OnGamePausedCallback() { setStatus(PlayStatus::Pause); }
    void OnGameOverCallback(const GameScore& gameScore);
    void showLessonResult(const GameScore& gameScore);
    void onCourseReplayClick();

    /// Back closes what lies over the score, one thing a press, before it leaves the screen. Returns whether it did.
    bool closeOverlay();
    /// Whether a play button is there to tap, which Space then stands for.
    bool offersPlay() const;
    void btnBackClick();
    void btnTuneClick();
    void btnTrackClick();
    void btnMetronomeClick();
    void btnSpeedClick();
    void btnAutoScorllClick();
    void btnStopAutoScrollClick();
    void OnProgressSliderChanged(float value) { _practice->SetProgress(value); }
    void OnSpeedSliderChanged(float value) { _practice->SetSpeed(value); }

    void btnVideoClick();
    void btnReplayClick();
    void btnCycleClick();
    void btnTitleSpeedClick();
    void btnTitleMetronomeClick();
    void setMetronome(bool isOn);
    void OnCycleEnableValueChanged(bool enable);

    engine::Ref<MultiScorePractice> _practice;
    engine::Ref<ScoreTitleBar> _titleBar;
    engine::Ref<ScoreControlBar> _controlBar;
    engine::Ref<AutoScrollPanel> _autoScroll;
    engine::Ref<MSTrackPanel> _trackPanel;
    engine::Ref<MSResultPanel> _resultPanel;
    engine::Ref<VideoTake> _video;
    engine::Ref<engine::Node> _gamePlayButton, _closePageButton, _levelChangeButton;

    base::StringMap _sceneParams;
    ScoreMode _mode = ScoreMode::Score;
    std::string _title, _bgtPath;
    ScoreTracks _tracks;
    ScoreType _scoreType = ScoreType::GuitarTabs;
    ScoreArrangement _arrangement;
    std::shared_ptr<NodeInfo> _lesson;         ///< Only for a piece of a course.
    std::unique_ptr<RecordedRun> _recordedRun; ///< Only in the game mode.
    bool _isPlaying = false;
    bool _metronomeFlag = true;
};

} // namespace app
