/*
 * Runs the score: playing, pausing, counting in, ending a run, and the buttons around it. Play
 * sets the playing status itself, while Pause leaves that to the practice, which reports back
 * through OnGamePausedCallback. _isPlaying stays false during a count-in, so code that must stop a
 * run asks the countdown as well. At the end a game run goes to the recorded run and a course run
 * to the result card, after which the score is rewound.
 */
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/results/LessonReport.h"
#include "app/score/play/AutoScrollPanel.h"
#include "app/score/play/MSPlayer.h"
#include "app/score/play/MSResultPanel.h"
#include "app/score/play/MSTrackPanel.h"
#include "app/score/play/RecordedRun.h"
#include "app/score/play/ScoreControlBar.h"
#include "app/score/play/ScoreTitleBar.h"
#include "app/voice/AICountDownUtil.h"
#include "base/Numbers.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

void MSPlayer::update() {
    const float total = view().TotalTime();
    // A total of 0 would divide by zero, so it counts as no progress; 45 of 180 gives 0.25.
    const float progress = total > 0 ? view().CurPlayTime() / total : 0;
    _controlBar->showProgress(progress);
    // The bar follows the position at all times, as when the player seeks, but the owner hears of
    // it only during a run.
    if (_isPlaying)
        progressCallback(progress);

    // While the recorded run shows its panel, Back and Space are not taken here.
    if (_recordedRun && _recordedRun->showsPanel())
        return;
    if (takeBackKey(*this) && !closeOverlay())
        btnBackClick();
    // As on the other screens, Space is used up only when it has something to play.
    if (offersPlay() && takeKey(*this, Key::Space))
        btnPlayClick();
}

bool MSPlayer::offersPlay() const {
    // The track sheet, the auto-scroll bar and the result card cover the play buttons.
    if (_trackPanel->isShown() || _autoScroll->isOpen() || _resultPanel->isShown())
        return false;
    // A button in a hidden bar can be active by itself, so the whole hierarchy is asked; a node
    // without a Button never counts.
    const auto canTap = [](const Node& button) {
        const auto* control = button.findComponent<Button>();
        return button.activeInHierarchy() && control && control->isInteractable();
    };
    return canTap(*_gamePlayButton) || canTap(_controlBar->playButton());
}

bool MSPlayer::closeOverlay() {
    // The result card is closed as its cross closes it, and the learner stays on the score.
    if (_resultPanel->isShown()) {
        _resultPanel->OnCloseButtonClick();
        return true;
    }
    if (_trackPanel->isShown()) {
        _trackPanel->OnCloseClick();
        return true;
    }
    // The first panel found closes and ends the test, so with both open a second press is needed
    // for the title bar's.
    if (_controlBar->hideSpeedPanel() || _titleBar->hidePanels())
        return true;
    if (_closePageButton->activeSelf()) {
        btnClosePageClick();
        return true;
    }
    if (_autoScroll->isOpen()) {
        btnStopAutoScrollClick();
        return true;
    }
    return false;
}

bool MSPlayer::isScoring() const {
    return _titleBar->selectedTab() == ScoreTab::Scoring;
}

void MSPlayer::btnPlayClick() {
    _controlBar->hideSpeedPanel();
    _titleBar->hidePanels();
    // A second tap during a count-in lands here too; otherwise it would begin another count.
    if (_isPlaying || AICountDownUtil::Instance().IsCounting())
        Pause();
    else if (_mode == ScoreMode::Course)
        countIn();
    else
        Play();
}

void MSPlayer::countIn() {
    // A track without a measure 0 has no metre to count in, so nothing starts.
    const MeasureRender* first = view().getTrackRender(view().CurMainTrackIndex()).measureRenderArr.find(0);
    if (!first)
        return;
    // Play runs only when the count is through; until then the screen still shows the piece as
    // stopped.
    AICountDownUtil::Instance().Begin(view().playedTempo(*first), first->numerator, first->denominator,
                                      bind(&MSPlayer::Play), {}, false);
}

void MSPlayer::Play() {
    _practice->Play();
    if (_recordedRun)
        _recordedRun->record();
    setStatus(PlayStatus::Playing);
}

// Also ends a count-in, so that Play is not called after the player has stopped. The status is not
// set here: it changes when the practice calls its pause delegate.
void MSPlayer::Pause() {
    AICountDownUtil::Instance().Cancel();
    _practice->Pause();
    if (_recordedRun)
        _recordedRun->pause();
}

void MSPlayer::pauseIfPlaying() {
    if (_isPlaying || AICountDownUtil::Instance().IsCounting())
        Pause();
}

void MSPlayer::onApplicationPause(bool paused) {
    if (!paused)
        return;
    // Auto-scroll does not set _isPlaying, so it is stopped separately.
    pauseIfPlaying();
    btnStopAutoScrollClick();
}

void MSPlayer::Reset() {
    _practice->Reset();
    if (_recordedRun)
        _recordedRun->restart();
}

void MSPlayer::setStatus(PlayStatus status) {
    // Set before showPlayState, which draws the buttons from it.
    _isPlaying = status == PlayStatus::Playing;
    showPlayState();
    playStatusChangeCallback(status);
}

void MSPlayer::showPlayState() {
    // A scored run is heard from its first beat to its last: one started near the end, or moved on past the beats
    // it missed, would earn the grade of the few it played.
    const bool canSeek = !(isGraded() && isScoring());
    _controlBar->showPlayState(_isPlaying, _mode == ScoreMode::Course ? "开始" : "播放", canSeek);
    _gamePlayButton->at<Image>("Image").setSprite(ScoreControlBar::playIcon(_isPlaying));
    // A game hides its title bar during play and brings it back on pause or at the end.
    if (_mode == ScoreMode::Game)
        _titleBar->node().setActive(!_isPlaying);
}

void MSPlayer::OnGameOverCallback(const GameScore& gameScore) {
    // Comes first, so that the screen is no longer playing when a result appears over it.
    setStatus(PlayStatus::GameOver);
    if (isScoring() && _recordedRun) {
        // The recorded run receives the scene's parameters, so the duration has to be in them
        // before finish is called.
        _sceneParams.set("duration", toText(view().TotalTime()));
        _recordedRun->finish(_sceneParams, gameScore, bind(&MSPlayer::Reset));
    } else if (isScoring()) {
        showLessonResult(gameScore);
    }
    // Rewinds after practice runs as well; the score has been handed on by then.
    Reset();
}

void MSPlayer::showLessonResult(const GameScore& gameScore) {
    logError("Game over !!");
    const RunSummary run = RunSummary::of(gameScore);
    // Only a piece of a course is reported, though the card is shown either way.
    if (_lesson)
        reportLessonRun(*_lesson, run, view().TotalTime(), RunKind::Homework);
    _resultPanel->ShowPanel(run.levelIndex, run.points, false, bind(&MSPlayer::btnBackClick),
                            bind(&MSPlayer::onCourseReplayClick));
}

void MSPlayer::onCourseReplayClick() {
    Reset();
    // Goes through the button's path and not straight to Play, so a course counts in again.
    btnPlayClick();
}

void MSPlayer::btnBackClick() {
    PanelManager::Instance().ClosePanel(UIName::CourseCustomLoadingPanel);
    // Cancels a count-in too, which could otherwise start playing after the screen has been left.
    Pause();
    if (_recordedRun)
        _recordedRun->setEnabled(false);
    AIGameEntrance::ExitGameScene();
}

void MSPlayer::btnTuneClick() {
    pauseIfPlaying();
    btnStopAutoScrollClick();
    AIGameEntrance::enterTuner({}, {}, false);
}

void MSPlayer::btnTrackClick() {
    _controlBar->hideSpeedPanel();
    // The run goes on behind the panel; it pauses only when a newly chosen track is laid out.
    _trackPanel->ShowPanel();
}

void MSPlayer::btnMetronomeClick() {
    _controlBar->hideSpeedPanel();
    setMetronome(!_metronomeFlag);
}

void MSPlayer::btnTitleMetronomeClick() {
    _titleBar->hidePanels();
    setMetronome(!_metronomeFlag);
    // The flag already holds the new state here.
    showToast(_metronomeFlag ? "节拍器 开" : "节拍器 关");
}

// The one place that changes the flag, which keeps the practice and the buttons of both bars in
// step.
void MSPlayer::setMetronome(bool isOn) {
    _metronomeFlag = isOn;
    _practice->_turnMetronomeOn(isOn);
    _controlBar->showMetronome(isOn);
    _titleBar->setButtonLit("metroButton", isOn);
}

void MSPlayer::btnSpeedClick() {
    pauseIfPlaying();
    _controlBar->toggleSpeedPanel();
}

void MSPlayer::btnAutoScorllClick() {
    // Auto-scroll takes over the MIDI player and the tracks, so a run has to stop before it opens.
    pauseIfPlaying();
    _controlBar->hideSpeedPanel();
    _autoScroll->open(*_practice);
}

void MSPlayer::btnStopAutoScrollClick() {
    // Callers need not know whether auto-scroll is open; when it is not, tracks and speed stay as
    // they are.
    if (!_autoScroll->isOpen())
        return;
    _autoScroll->close();
    // The panel left the tracks muted and its own tempo set, so both are restored from the
    // controls that hold the player's choice.
    _practice->playOnlyTracks(_trackPanel->getTurnOnTrackIndexArr());
    _practice->SetSpeed(_controlBar->speed());
}

void MSPlayer::btnVideoClick() {
    _titleBar->hidePanels();
    if (!isScoring())
        showToast("练习模式不可录像");
    else if (_recordedRun)
        _recordedRun->toggleCamera();
}

void MSPlayer::btnReplayClick() {
    _titleBar->hidePanels();
    pauseIfPlaying();
    Reset();
}

void MSPlayer::btnCycleClick() {
    // Repeating measures would spoil a grade meant for one full pass, so the panel does not open
    // while scoring.
    if (isScoring())
        return showToast("评分模式不可开启重复");
    pauseIfPlaying();
    _titleBar->toggleLoopPanel();
}

void MSPlayer::btnTitleSpeedClick() {
    if (isScoring())
        return showToast("评分模式不可调速");
    pauseIfPlaying();
    _titleBar->toggleSpeedPanel();
}

// Comes with true again when the measures of a running loop change, and the new range is then set
// over the old one.
void MSPlayer::OnCycleEnableValueChanged(bool enable) {
    const LoopPanel& loop = _titleBar->loopPanel();
    if (enable)
        view().setCycleSelectFromTo(loop.firstMeasure(), loop.lastMeasure());
    else
        view().clearCycleSelect();
    _titleBar->setButtonLit("cycleButton", enable);
}

} // namespace app
