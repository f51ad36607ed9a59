/*
 * Runs a lesson as a loop: a clip, a count-in, a run, a verdict clip, then the same practice, the
 * next one or the closing clip. The step after a clip is the callback given to `speak`, so
 * cancelling the clip also stops the loop. `LessonProgress` judges the runs, and `showOneMs` puts
 * a practice on screen, whether a verdict, a dot or the slider asked for it. `_isPlaying` covers
 * speech as well as runs and sets the play button's icon; `_isRunOver` marks a finished run that
 * has to be reset before another starts.
 */
#include "app/trainer/lesson/ScoreTrainerScene.h"

#include "app/core/PlatformUtil.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/util/UtilTools.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/native/audio/AudioProcess.h"
#include "app/results/LessonReport.h"
#include "app/sounds/MidiUtil.h"
#include "app/voice/AICountDownUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/tween/Tween.h"

#include <algorithm>

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;
using com::brisolt::Audio::AudioProcess;

namespace {

constexpr int leadInMeasures = 1;
constexpr int mainTrack = 0;
constexpr float dotFadeSeconds = 0.4f;
constexpr float narrowestTip = 220, tipPadding = 23 + 5;

/// In the order of `PracticeStatus`.
constexpr std::array progressColorsArr{Color::rgb(0xFF0000), Color::rgb(0xFF6B1D), Color::rgb(0xFF6B1D, 0x88 / 255.0f),
                                       Color::rgb(0xD8D8D8)};

} // namespace

REGISTER_COMPONENT(ScoreTrainerScene);

void ScoreTrainerScene::describe(Schema<ScoreTrainerScene> schema) {
    using Self = ScoreTrainerScene;
    schema.field("useSlice", &Self::useSlice)
        .field("titleText", &Self::_titleText)
        .field("headText", &Self::_headText)
        .field("captionText", &Self::_captionText)
        .field("playButtonImage", &Self::_playButtonImage)
        .field("framesSlider", &Self::_framesSlider)
        .field("framesSliderTipObj", &Self::_framesSliderTipObj)
        .field("framesSliderTitleText", &Self::_framesSliderTitleText)
        .field("framesSliderText", &Self::_framesSliderText)
        .field("framesCountText", &Self::_framesCountText)
        .field("progressNode", &Self::_progressNode)
        .field("multiScorePractice", &Self::_multiScorePractice)
        .handler("OnPlayButtonClick", &Self::OnPlayButtonClick)
        .handler("OnBackButtonClick", &Self::OnBackButtonClick)
        .handler("OnTuneButtonClick", &Self::OnTuneButtonClick)
        .handler("onFramesSliderTouchDown", &Self::onFramesSliderTouchDown)
        .handler("onFramesSliderTouchUp", &Self::onFramesSliderTouchUp)
        .handler("onSliderValueChanged", &Self::onSliderValueChanged);
}

void ScoreTrainerScene::onCreate() {
    AITTSPlayer::Instance().Init();
    AITTSPlayer::Instance().onCaptionCallback = bind(&ScoreTrainerScene::onCaptionCallback);
    if (PlatformUtil::isiPhoneX()) {
        node().at("controlPanel/NavigationBar/backButton").setAnchoredX(20);
        node().at("controlPanel/NavigationBar/tuneButton").setAnchoredX(-40);
    }
    view().EnableSelectBeat = false;
    _multiScorePractice->onGameOverDelegate = bind(&ScoreTrainerScene::onGameOverCallback);
    MidiUtil::Instance().createMidiToolbox();
}

void ScoreTrainerScene::onStart() {
    // The count-in is a shared instance, so a count still going from elsewhere is dropped before
    // this lesson begins its own.
    AICountDownUtil::Instance().Cancel();
    auto lesson = AISceneManager::Instance().CurParamsData().as<std::shared_ptr<NodeItemInfo>>();
    // Without practices there is nothing to play or tune for, and `initData` would fail on reading
    // practice 0.
    if (!lesson || lesson->listNodeInfo.empty()) {
        for (const char* path : {"controlPanel/BottomBar", "controlPanel/NavigationBar/tuneButton"})
            node().at(path).setActive(false);
        node().at("loadFailure").setActive(true);
        return logError("The lesson scene has no practices");
    }
    initData(std::move(lesson));
    beginTTS();
}

void ScoreTrainerScene::update() {
    if (takeBackKey(*this))
        OnBackButtonClick();
    // Space stands for a tap on the play button, while there is one to tap.
    else if (_playButtonImage->node().activeInHierarchy() && takeKey(*this, Key::Space))
        OnPlayButtonClick();
}

// Away from the app the learner neither plays nor listens: the clip or the run waits, as the play button holds it.
void ScoreTrainerScene::onApplicationPause(bool paused) {
    // `OnPlayButtonClick` is a toggle: without the `_isPlaying` test, a lesson already on hold
    // would start as the app leaves. Coming back does not resume it; the learner taps play.
    if (paused && _isPlaying)
        OnPlayButtonClick();
}

// The score view frees the score and the note player as it goes.
void ScoreTrainerScene::onDestroy() {
    AITTSPlayer::Instance().stopSpeak();
    AITTSPlayer::Instance().Release();
}

// The practices

void ScoreTrainerScene::initData(std::shared_ptr<NodeItemInfo> lesson) {
    _curLessonData = std::move(lesson);
    _progress = LessonProgress(getPracticeCount());
    _titleText->setText(getPracticeData(0).name);
    // The slider's values are practice indices, so five practices give a maximum of 4.
    _framesSlider->setMaxValue(static_cast<float>(getPracticeCount() - 1));
    buildProgressNodes();
    if (useSlice)
        _dealMSStr();
    // Comes last, since it colours the dots built above and, with `useSlice`, looks up the render
    // indices that `_dealMSStr` collects.
    showOneMs(0);
}

void ScoreTrainerScene::_dealMSStr() {
    const JoinedScore score = JoinedScore::of(*_curLessonData);
    _bgtInfor = BGTParse::parseStr(score.text, BgtConfig(leadInMeasures));
    for (const std::vector<int>& measures : score.measures) {
        BGTParse::slice(leadInMeasures, measures);
        // The newest render is the last in the list, so its index is the count less one. It has to
        // be read before the next slice adds another. The array ends up in practice order, which
        // `showOneMs` relies on.
        _msRenderIndexArr.push_back(BGTParse::getMusicScoreRenderCount() - 1);
    }
    logError("allMs {}", score.text);
}

void ScoreTrainerScene::showOneMs(int index) {
    // The dot of the practice being left goes from `Current` back to its stored outcome. This has
    // to precede `begin`, which changes what `current()` returns.
    setNodeStatus(_progress.current(), _progress.statusOf(_progress.current()));
    _progress.begin(index);
    const NodeInfo& practice = getPracticeData(index);
    if (useSlice) {
        view().setLastRenderIndex(_msRenderIndexArr[index]);
        view().setBgtInfor(_bgtInfor, BGTParse::getMusicScoreRenderPtr(_msRenderIndexArr[index]), mainTrack);
    } else {
        view().initScoreStr(practice.ms);
    }
    _multiScorePractice->initUI(MultiScore::ShowMode::Horizontal, MultiScore::ScoreType::GuitarTabs, mainTrack, false,
                                true, true);
    _multiScorePractice->setTitle("");
    view().setEnableScroll(false);
    _multiScorePractice->initMIDIPlayer(true, false, false);
    Reset();
    // Set on every change of practice, so a score without tracks shows the notice and the next
    // readable one hides it again.
    node().at("loadFailure").setActive(view().ShowTrackList().empty());

    _headText->setText(practice.sub_name);
    _updateSliderCount(index);
    _updateSliderTipText(index);
    setNodeStatus(index, PracticeStatus::Current);
}

// The progress dots

void ScoreTrainerScene::buildProgressNodes() {
    // Dot "0" is already in the scene and serves as the template, so cloning starts at 1. A dot's
    // place among its siblings is its practice index; `setNodeStatus` and `onProgressNodeClick`
    // both depend on that order.
    Node& first = _progressNode->at("0");
    for (int index = 1; index < getPracticeCount(); ++index)
        first.clone(_progressNode).setName(toText(index));
    for (Node* dot : _progressNode->children())
        ClickListener::Get(dot).onClick = bind(&ScoreTrainerScene::onProgressNodeClick);
}

void ScoreTrainerScene::setNodeStatus(int practiceIndex, PracticeStatus status) {
    Image& dot = _progressNode->child(practiceIndex).at<Image>("Image");
    // Two changes can follow at once: on the first show, dot 0 is sent to `NotDone` and then to
    // `Current`. Ending the older fade lets the later colour win.
    killTweens(dot);
    tween(dot).color(progressColorsArr[static_cast<size_t>(status)], dotFadeSeconds);
}

void ScoreTrainerScene::onProgressNodeClick(Node& dot) {
    interrupt();
    showOneMs(dot.siblingIndex());
}

// The voice

void ScoreTrainerScene::speak(LessonClip clip, Action next) {
    const auto& course = _curLessonData->lessonsInfo;
    // A course may lack its clips. The next step then runs at once, or the lesson would stop here
    // waiting for speech that never ends.
    if (!course || ((*course).*clip).empty())
        return next();
    // The play button may have held the voice track during a clip that was then cancelled, so the
    // track is switched on again for the new one.
    AudioProcess::enableAPTrackPlay(1);
    const std::string file = UtilTools::getMp3Path((*course).*clip);
    _spokenClips.push_back(Path(file).filename().string());
    AITTSPlayer::Instance().speakMp3(file, std::move(next));
}

void ScoreTrainerScene::beginTTS() {
    // Speech counts as playing, so the first tap during the opening clip holds it.
    setPlaying(true);
    speak(&LessonsInfo::lesson_start, bind(&ScoreTrainerScene::Play));
}

void ScoreTrainerScene::endTTS() {
    // The last run has scrolled its practice out of sight: it comes back from the start, ready for another run.
    Reset();
    // The button turns back to play only after the closing clip; with no such clip, that happens
    // at once.
    speak(_progress.closingClip(), bind([this] { setPlaying(false); }));
}

void ScoreTrainerScene::onCaptionCallback(bool isActive, const std::string& caption) {
    _captionText->node().setActive(isActive);
    _captionText->setText(isActive ? caption : "");
}

// The runs

void ScoreTrainerScene::setPlaying(bool playing) {
    _isPlaying = playing;
    _playButtonImage->setSprite(Sprite::load(playing ? "icon:pause" : "icon:play_arrow"));
}

void ScoreTrainerScene::Play() {
    // The first measure gives the count-in its metre. Without a measure 0 there is nothing to run,
    // and the button goes back to play.
    const auto* first = view().getTrackRender(mainTrack).measureRenderArr.find(0);
    setPlaying(first != nullptr);
    if (!first)
        return;
    // A finished run has to be taken back to the start, while a paused one is left where it
    // stands.
    if (_isRunOver)
        Reset();
    // The run itself starts from the count-in's callback, which is why `Pause` cancels the count
    // as well as pausing the practice.
    AICountDownUtil::Instance().Begin(view().musicScoreRender().tempo, first->numerator, first->denominator,
                                      bind([this] { _multiScorePractice->Play(); }), {}, false, true);
}

void ScoreTrainerScene::Pause() {
    setPlaying(false);
    AICountDownUtil::Instance().Cancel();
    _multiScorePractice->Pause();
}

void ScoreTrainerScene::Reset() {
    _isRunOver = false;
    _multiScorePractice->Reset();
}

void ScoreTrainerScene::interrupt() {
    AITTSPlayer::Instance().cancelSpeak();
    Pause();
}

void ScoreTrainerScene::onGameOverCallback(const GameScore& gameScore) {
    logError("Game over !!");
    // Stays set until a `Reset`: `Play` makes it for a repeat, `showOneMs` for a new practice and
    // `endTTS` at the end of the lesson.
    _isRunOver = true;
    const int index = _progress.current();
    NodeInfo& practice = getPracticeData(index);
    const bool passed = reportLessonRun(practice, RunSummary::of(gameScore), view().TotalTime(), RunKind::Practice);
    const RunVerdict verdict = _progress.addRun(passed, practice.rule);
    // On a repeat the practice has no outcome yet, so its dot keeps the `Current` colour.
    if (verdict.next != RunVerdict::Next::Repeat)
        setNodeStatus(index, _progress.statusOf(index));
    // The verdict is copied into the callback because this function has returned by the time a
    // clip ends.
    speak(verdict.clip, bind([this, verdict] { carryOn(verdict.next); }));
}

void ScoreTrainerScene::carryOn(RunVerdict::Next next) {
    if (next == RunVerdict::Next::EndLesson)
        return endTTS();
    // After showing the next practice this goes on to `Play`, just as a repeat does.
    if (next == RunVerdict::Next::NextPractice)
        goNextPractive();
    Play();
}

// The buttons

void ScoreTrainerScene::OnPlayButtonClick() {
    // During a clip the button only holds or releases the voice track. Calling `Play` then would
    // start a count-in while the clip's own next step is still waiting.
    if (!AITTSPlayer::Instance().isPlaying())
        return _isPlaying ? Pause() : Play();

    setPlaying(!_isPlaying);
    AudioProcess::enableAPTrackPlay(_isPlaying ? 1 : 0);
}

void ScoreTrainerScene::OnBackButtonClick() {
    AITTSPlayer::Instance().stopSpeak();
    Pause();
    AIGameEntrance::ExitGameScene();
}

void ScoreTrainerScene::OnTuneButtonClick() {
    // Holds the clip or the run before the tuner opens; the test keeps the toggle from starting a
    // lesson that is on hold.
    if (_isPlaying)
        OnPlayButtonClick();
    AIGameEntrance::enterTuner(view().getTrackRender(mainTrack).tuneArr, {}, false);
}

// The slider

int ScoreTrainerScene::sliderIndex() const {
    return roundToInt(_framesSlider->value());
}

void ScoreTrainerScene::onFramesSliderTouchDown() {
    // Has to be read before `interrupt`, which pauses the run.
    _sliderTouchDownPaused = view().IsRun();
    interrupt();
    _framesSliderTipObj->setActive(true);
    _updateSliderTipText(sliderIndex());
}

void ScoreTrainerScene::onFramesSliderTouchUp() {
    // A different practice is shown and waits for the play button. Letting go on the same one
    // resumes the run that the touch stopped, after a new count-in.
    if (sliderIndex() != _progress.current())
        showOneMs(sliderIndex());
    else if (_sliderTouchDownPaused)
        Play();
    _framesSliderTipObj->setActive(false);
}

void ScoreTrainerScene::onSliderValueChanged() {
    _updateSliderTipText(sliderIndex());
    _updateSliderCount(sliderIndex());
}

void ScoreTrainerScene::goToFrame(int index) {
    // Going through the touch handlers interrupts the clip or run first, which `showOneMs` does
    // not do by itself.
    onFramesSliderTouchDown();
    _framesSlider->setValue(static_cast<float>(index));
    onFramesSliderTouchUp();
}

void ScoreTrainerScene::onFrameProgressChanged(int index, std::string_view frameDescription) {
    logInfo("=============完成一帧============= {} = {}", index, frameDescription);
    tween(_framesSlider).to(&Slider::value, &Slider::setValue, static_cast<float>(index), 1);
    _updateSliderCount(index);
}

void ScoreTrainerScene::_updateSliderCount(int index) {
    const int count = getPracticeCount();
    // Index 0 of 5 reads "1/5"; with no practices the `min` gives "0/0" rather than "1/0".
    _framesCountText->setText(fmt::format("{}/{}", std::min(index + 1, count), count));
}

void ScoreTrainerScene::_updateSliderTipText(int index) {
    // Writes the rounded index back, so a handle dragged to 1.6 snaps to 2. It is done without
    // notifying because `onSliderValueChanged` itself calls this function.
    _framesSlider->setValueWithoutNotify(static_cast<float>(index));
    _framesSliderTitleText->setText(getPracticeData(index).name);
    _framesSliderText->setText(getPracticeData(index).sub_name);

    const float width = std::max(_framesSliderText->preferredWidth() + tipPadding, narrowestTip);
    const Node& lane = *_framesSliderTipObj->parent();
    const float handleX = lane.size().x * _framesSlider->normalizedValue();
    // How far a tip centred on the handle would pass the page's right edge. With the lane starting
    // at 100, the handle at 720, a width of 220 and the edge at 900, it is 100 + 720 + 110 - 900 =
    // 30, so the tip goes to 690.
    const float overhang = lane.rectIn(node()).min.x + handleX + width / 2 - node().rect().max.x;
    _framesSliderTipObj->setWidth(width);
    _framesSliderTipObj->setAnchoredX(handleX - std::max(overhang, 0.0f));
}

} // namespace app
