/*
 * Sets the score screen up for its mode and lays the score out again whenever the tab, track, page
 * mode or arrangement changes. The modes fall into two groups: graded ones, with a scoring and a
 * practice tab, and reading ones, whose tabs are notations of the score's tracks. The set-ups load
 * the score first, then lay it out. Except for a chord record, they then build the MIDI player,
 * which needs the loaded score. Layouts go through layOut, save the first one of a lesson.
 */
#include "app/score/play/MSPlayer.h"

#include "app/core/EventManager.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/Alerts.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/core/util/TimeUtil.h"
#include "app/net/FileUtil.h"
#include "app/records/OrvescoScoreData.h"
#include "app/score/play/AutoScrollPanel.h"
#include "app/score/play/MSResultPanel.h"
#include "app/score/play/MSTrackPanel.h"
#include "app/score/play/RecordedRun.h"
#include "app/score/play/ScoreControlBar.h"
#include "app/score/play/ScoreTitleBar.h"
#include "app/sounds/MidiUtil.h"
#include "app/voice/AICountDownUtil.h"
#include "base/Text.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

namespace {

// Handed to initData with each score file.
constexpr int leadInMeasures = 1;
constexpr float notchedBarHeight = 140;

} // namespace

REGISTER_COMPONENT(MSPlayer);

void MSPlayer::describe(Schema<MSPlayer> schema) {
    schema.field("msPractice", &MSPlayer::_practice)
        .field("titleBar", &MSPlayer::_titleBar)
        .field("controllerNode", &MSPlayer::_controlBar)
        .field("scrollSettingPanel", &MSPlayer::_autoScroll)
        .field("msTrackPanel", &MSPlayer::_trackPanel)
        .field("msResultPanel", &MSPlayer::_resultPanel)
        .field("videoRecordDispalyNode", &MSPlayer::_video)
        .field("gamePlayButton", &MSPlayer::_gamePlayButton)
        .field("btnClosePage", &MSPlayer::_closePageButton)
        .field("levelChangeButton", &MSPlayer::_levelChangeButton)
        .handler("OnTopTabbarButtonClick", &MSPlayer::OnTopTabbarButtonClick)
        .handler("btnPageModeClick", &MSPlayer::btnPageModeClick)
        .handler("btnClosePageClick", &MSPlayer::btnClosePageClick)
        .handler("onLevelChangeClick", &MSPlayer::onLevelChangeClick)
        .handler("btnStudyClick", &MSPlayer::btnStudyClick)
        .handler("btnPlayClick", &MSPlayer::btnPlayClick)
        .handler("btnBackClick", &MSPlayer::btnBackClick)
        .handler("btnTuneClick", &MSPlayer::btnTuneClick)
        .handler("btnTrackClick", &MSPlayer::btnTrackClick)
        .handler("btnMetronomeClick", &MSPlayer::btnMetronomeClick)
        .handler("btnSpeedClick", &MSPlayer::btnSpeedClick)
        .handler("btnAutoScorllClick", &MSPlayer::btnAutoScorllClick)
        .handler("btnStopAutoScrollClick", &MSPlayer::btnStopAutoScrollClick)
        .handler("OnProgressSliderChanged", &MSPlayer::OnProgressSliderChanged)
        .handler("OnSpeedSliderChanged", &MSPlayer::OnSpeedSliderChanged)
        .handler("btnVideoClick", &MSPlayer::btnVideoClick)
        .handler("btnReplayClick", &MSPlayer::btnReplayClick)
        .handler("btnCycleClick", &MSPlayer::btnCycleClick)
        .handler("btnTitleSpeedClick", &MSPlayer::btnTitleSpeedClick)
        .handler("btnTitleMetronomeClick", &MSPlayer::btnTitleMetronomeClick)
        .handler("OnCycleEnableValueChanged", &MSPlayer::OnCycleEnableValueChanged);
}

std::string MSPlayer::secondToTime(int seconds) {
    return UtilX::TimeUtil::secToMmSs(seconds);
}

MSPlayer::MSPlayer() = default;
MSPlayer::~MSPlayer() = default;

void MSPlayer::onStart() {
    // The countdown is shared by the whole app, so one begun elsewhere could still be running and
    // would call back into a screen that is gone.
    AICountDownUtil::Instance().Cancel();
    if (PlatformUtil::isiPhoneX())
        _controlBar->node().setHeight(notchedBarHeight);
    // Stays off for reading; the graded set-ups turn it on.
    _practice->EnableAudioProcess = false;
    _practice->onGamePausedDelegate = bind(&MSPlayer::OnGamePausedCallback);
    _practice->onGameOverDelegate = bind(&MSPlayer::OnGameOverCallback);
    // The lambda looks the delegate up at each call, so an owner may assign it after this point.
    _practice->onGameScoreUpdateDelegate = bind([this](const GameScore& score) { onGameScoreUpdateDelegate(score); });
    // Bound to the title bar, since only the bar is touched when the camera is switched.
    _video->onSwitched.add(_titleBar->bind([bar = _titleBar](bool isOn) { bar->setButtonLit("videoButton", isOn); }));
    EventManager::Instance().Register("StudyClick", bind(&MSPlayer::onStudyEvent));
    // A copy of its own, to which a finished game run later adds its duration.
    _sceneParams = AISceneManager::Instance().currentParamsDict();
}

void MSPlayer::onDestroy() {
    // The run was built on this node and the video component, so it goes while the screen is being
    // torn down and not later with the members.
    _recordedRun.reset();
}

// May be called again for the score already open: then only the title, mode, track indices,
// arrangement and level button are renewed, and the loaded score stays as it is.
void MSPlayer::Init(const ScoreOpening& opening) {
    _title = opening.title;
    _mode = opening.mode;
    _tracks.chord = opening.chordTrackIndex;
    _tracks.melody = opening.melodyTrackIndex;
    _arrangement = {_sceneParams, opening.version};
    // Must come before initData, so that the score is loaded with the chosen arrangement.
    if (_mode != ScoreMode::Course)
        _arrangement.handTo(view());
    _levelChangeButton->at<Text>("Text").setText(_arrangement.buttonLabel());
    if (opening.bgtPath == _bgtPath)
        return;

    // On failure _bgtPath is not updated, so another call with the same path tries to load it
    // again instead of returning early.
    if (!_practice->initData(opening.bgtPath, opening.audioPath, opening.isTieLyrics, false, leadInMeasures,
                             _tracks.chord)) {
        FileUtil::forgetUnreadableScore(opening.bgtPath);
        return showLoadFailure();
    }
    _bgtPath = opening.bgtPath;
    // The lyrics track is known only from the loaded score, unlike the chord and melody tracks,
    // which the opening names.
    _tracks.lyrics = view().LyricsTrackIndex();
    if (isGraded())
        setUpForRuns();
    else
        setUpForReading();
    fillTrackPanel();
    // In the game mode the MIDI player starts with the score's tracks off.
    initMidiPlayer(_mode != ScoreMode::Game);
    showPlayState();
}

void MSPlayer::setUpForReading() {
    // A toggle for something the score does not have is disabled before the first layout, which
    // reads both toggles.
    if (_tracks.lyrics == ScoreTracks::none)
        _trackPanel->DisableLyricsToggle();
    if (!_tracks.hasNumberedLine())
        _trackPanel->DisableJianpuToggle();

    // With fewer than two tabs there is nothing to choose between, so a plain title takes their
    // place.
    const std::vector<ScoreTab> tabs = _tracks.notationTabs();
    if (tabs.size() < 2)
        _titleBar->showTitle("曲谱");
    else
        _titleBar->showTabs(tabs);
    _titleBar->showOnlyButton("tuneButton");

    // The mode's own notation wins only when its track exists. A numbered opening without a melody
    // track, for example, falls through to the first tab, or to the accompaniment on the chord
    // track when there are no tabs at all.
    if (_mode == ScoreMode::Numbered && _tracks.melody != ScoreTracks::none)
        showNotation(ScoreTab::Numbered, _tracks.melody);
    else if (_mode == ScoreMode::ChordSheet && _tracks.chord != ScoreTracks::none)
        showNotation(ScoreTab::ChordSheet, _tracks.chord);
    else if (tabs.empty())
        showNotation(ScoreTab::Accompaniment, _tracks.chord);
    else
        showNotation(tabs.front(), _tracks.trackOf(tabs.front()));
}

void MSPlayer::setUpForRuns() {
    // Has to be decided before showRunTab, which tells a game from a course by whether the
    // recorded run exists.
    if (_mode == ScoreMode::Game)
        _recordedRun = std::make_unique<RecordedRun>(node(), *_video);
    else
        _titleBar->hideButton("videoButton");
    _titleBar->showRunLayout(titleInBar() ? std::optional(_title) : std::nullopt);
    _controlBar->node().setActive(false);
    _gamePlayButton->setActive(true);
    _practice->EnableAudioProcess = true;
    layOut(scrollingLayout(), ScoreType::GuitarTabs, _tracks.chord);
    // Counted on the view's main track, so it is read after the layout has been given the chord
    // track.
    _titleBar->loopPanel().setMeasureCount(view().getTrackRender(view().CurMainTrackIndex()).measureRenderLength);
    showRunTab(ScoreTab::Scoring);
}

void MSPlayer::InitWithOrvescoData(std::shared_ptr<OrvescoScoreData> record) {
    _mode = ScoreMode::ChordScore;
    // Copied here because the record is moved away below.
    _title = record->name;
    // Both parts point at track 0, the one that is laid out.
    _tracks = {.chord = 0, .melody = 0};
    // A record has no MIDI; one made for a score shown before would play a render that is gone.
    _practice->freeMidiPlayer();
    if (!_practice->initOrvescoData(std::move(record)))
        return showLoadFailure();
    _titleBar->showTitle("和弦谱");
    _titleBar->showOnlyButton("tuneButton");
    _controlBar->showOnlyButtons({"btnScroll"});
    layOut(ShowMode::Vertical, ScoreType::ChordTabs, 0);
}

// Loads the lesson's score from a string instead of a file, so it goes past Init and has no
// arrangement, track panel or recorded run. The piece is kept in _lesson, and its presence is what
// later makes a scored run be reported.
void MSPlayer::InitMSData(std::shared_ptr<NodeInfo> nodeInfo) {
    _mode = ScoreMode::Course;
    _lesson = std::move(nodeInfo);
    _title = _lesson->sub_name;
    if (!view().initScoreStr(_lesson->ms))
        return showLoadFailure();
    _titleBar->showTabs({ScoreTab::Scoring, ScoreTab::Practice});
    _titleBar->showOnlyButton("replayButton");
    _controlBar->showLessonButtons();
    _practice->EnableAudioProcess = true;
    // Not through layOut: here numbered line and lyrics are off whatever the track panel says, and
    // the last flag is true.
    _practice->initUI(ShowMode::Vertical, ScoreType::GuitarTabs, 0, false, false, true);
    _practice->setTitle(escapeMarkup(_title));
    // After initUI, as the note player is set up from the view's main track.
    initMidiPlayer(false);
    showPlayState();
    showRunTab(ScoreTab::Scoring);
}

// Leaves a screen with a title and the failure notice but no control bar. The set-ups return right
// after it, so nothing further is built on a score that did not load.
void MSPlayer::showLoadFailure() {
    _titleBar->showTitle("曲谱");
    _titleBar->showOnlyButton({});
    _controlBar->node().setActive(false);
    node().at("loadFailure").setActive(true);
}

void MSPlayer::fillTrackPanel() {
    // The two flags are ignored because layOut asks the panel for its numbered-line and lyrics
    // toggles itself.
    const auto onSelect = [this](int track, bool, bool) { layOut(scrollingLayout(), _scoreType, track); };
    _trackPanel->SetTrackData(view().CurMainTrackIndex(), view().bgtInfor(), view().musicScoreRender().trackRenderArr,
                              bind(onSelect));
    markShownTrack();
}

void MSPlayer::initMidiPlayer(bool tracksOn) {
    _practice->initMIDIPlayer(_metronomeFlag, tracksOn, tracksOn);
    // Repeats the current choice, so that a newly made player and both metronome buttons agree
    // with the flag.
    setMetronome(_metronomeFlag);
    if (!isGraded())
        return;
    // The clicks of a count-in come from the note player.
    const TrackRender& track = view().getTrackRender(view().CurMainTrackIndex());
    MidiUtil::Instance().InitMidi(track.tuneArr, track.capo, view().musicScoreRender().tempo);
}

// A lesson is left out even on a landscape screen, because its bar is taken up by tabs.
bool MSPlayer::titleInBar() const {
    return isGraded() && !_lesson && scrollingLayout() == ShowMode::Horizontal;
}

MultiScore::ShowMode MSPlayer::scrollingLayout() const {
    // The game runs sideways whichever way the screen is held; other modes follow its orientation.
    return Screen::isLandscape() || _mode == ScoreMode::Game ? ShowMode::Horizontal : ShowMode::Vertical;
}

// Stops a run or count-in first, so that the score is not rebuilt under a moving playhead.
void MSPlayer::layOut(ShowMode showMode, ScoreType scoreType, int track) {
    pauseIfPlaying();
    _practice->initUI(showMode, scoreType, track, _trackPanel->ShowJianpu(), _trackPanel->ShowLyrics(), false);
    // The title appears in one place only: when the bar has it, the heading over the score is
    // empty. It is escaped because the heading reads markup, while the version tag is added as it
    // is.
    _practice->setTitle(titleInBar() ? "" : escapeMarkup(_title) + _arrangement.versionTag());
}

void MSPlayer::OnTopTabbarButtonClick(int number) {
    // The number set on each tab button must equal the value of its ScoreTab.
    const auto tab = static_cast<ScoreTab>(number);
    // Without this, tapping the tab already shown in a graded mode would reset the run in
    // progress.
    if (tab == _titleBar->selectedTab())
        return;
    pauseIfPlaying();
    // Also gives back the tracks and speed that auto-scroll had changed, before the new tab is
    // shown.
    btnStopAutoScrollClick();
    if (isGraded())
        showRunTab(tab);
    else
        showNotation(tab, _tracks.trackOf(tab));
}

void MSPlayer::showNotation(ScoreTab tab, int track) {
    // Selected first, because markShownTrack asks the title bar which tab is shown.
    _titleBar->select(tab);
    if (tab == ScoreTab::ChordSheet) {
        // Kept in a member so that a change of track, a new arrangement or leaving page mode can
        // lay out the same notation again.
        _scoreType = ScoreType::ChordTabs;
        _controlBar->showOnlyButtons({"btnMetronome", "btnScroll"});
    } else {
        _scoreType = tab == ScoreTab::Numbered ? ScoreType::NumberedNotation : ScoreType::GuitarTabs;
        _controlBar->showAllButtons();
    }
    layOut(scrollingLayout(), _scoreType, track);
    markShownTrack();
}

void MSPlayer::markShownTrack() {
    const ScoreTab tab = _titleBar->selectedTab();
    const bool isNumbered = tab == ScoreTab::Numbered;
    // The first flag is for the melody in either notation, the second for numbered notation alone:
    // the numbered tab gives true and true, the melody tab true and false, the accompaniment false
    // and false.
    _trackPanel->SetTrackIndex(view().CurMainTrackIndex(), isNumbered || tab == ScoreTab::Melody, isNumbered);
}

// Switches a graded screen between scoring and practice, and starts the piece afresh in both
// cases. Scoring locks scrolling and drops the loop and the changed speed, so that nothing set
// while practising carries over into a graded run.
void MSPlayer::showRunTab(ScoreTab tab) {
    const bool scoring = tab == ScoreTab::Scoring;
    _titleBar->select(tab);
    _titleBar->hidePanels();
    view().setEnableScroll(!scoring);
    if (scoring) {
        _titleBar->loopPanel().switchOff();
        _titleBar->speedSlider().setValue(1);
    }
    // In the game the recorder works only while scoring. A course has none, and there the choice
    // of a beat is opened for practice and closed for scoring.
    if (_recordedRun) {
        _titleBar->enableButtonsFor(tab);
        _recordedRun->setEnabled(scoring);
    } else {
        view().EnableSelectBeat = !scoring;
    }
    // Last, since it also restarts the recorded run, which must already be enabled or disabled for
    // this tab.
    Reset();
    showPlayState();
}

void MSPlayer::btnPageModeClick() {
    showPageMode(true);
    // _scoreType is left untouched by page mode, so closing the page returns to the notation shown
    // before.
    layOut(ShowMode::Page, ScoreType::GuitarTabs, view().CurMainTrackIndex());
}

void MSPlayer::btnClosePageClick() {
    showPageMode(false);
    layOut(scrollingLayout(), _scoreType, view().CurMainTrackIndex());
}

void MSPlayer::showPageMode(bool isOn) {
    _titleBar->node().setActive(!isOn);
    _controlBar->node().setActive(!isOn);
    // Hidden in both directions, so that the panel does not reappear with the control bar.
    _controlBar->hideSpeedPanel();
    _closePageButton->setActive(isOn);
}

void MSPlayer::onLevelChangeClick() {
    // While playing, a press of the play button means pause, and it also closes the open panels.
    if (_isPlaying)
        btnPlayClick();
    _arrangement.openChooser(bind(&MSPlayer::onLevelChanged));
}

void MSPlayer::onLevelChanged(int version) {
    // When the version is not adopted, nothing is rebuilt.
    if (!_arrangement.adopt(version))
        return;
    // The view needs the new version before reloadData reads the score again, and the layout after
    // that draws what was reloaded.
    _arrangement.handTo(view());
    _levelChangeButton->at<Text>("Text").setText(_arrangement.buttonLabel());
    view().reloadData(_tracks.chord);
    layOut(scrollingLayout(), _scoreType, _tracks.chord);
    // The old player was made for the former arrangement, so it is freed and built anew; the track
    // panel is then filled with the new tracks.
    _practice->freeMidiPlayer();
    initMidiPlayer(true);
    fillTrackPanel();
}

void MSPlayer::showStudyButton() {
    _controlBar->showStudyButton();
}

void MSPlayer::HiddenControlUI() {
    _controlBar->node().setActive(false);
    _titleBar->showTitle("定制课程");
}

void MSPlayer::Hidden(bool isHidden) {
    _practice->node().setActive(!isHidden);
    _controlBar->node().setActive(!isHidden);
}

void MSPlayer::btnStudyClick() {
    // Stopped first, because the controls that could pause the run are hidden next.
    pauseIfPlaying();
    btnStopAutoScrollClick();
    HiddenControlUI();
    node().at("../customButtonNode").setActive(true);
}

void MSPlayer::onStudyEvent() {
    btnStudyClick();
    // The event does what the button does, and also shakes the study button for half a second to
    // draw the eye to it.
    tween(node().at("../customButtonNode/Button")).shake(0.5f, Vec2(5), 40);
}

} // namespace app
