// The trainer scene's start-up, its controls and the frame slider.
#include "app/trainer/scene/AITrainerScene.h"

#include "app/common/ListPanel.h"
#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/core/nodes/ObjectPool.h"
#include "app/core/nodes/TemplateAnimation.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/APIRequest.h"
#include "app/score/rhythm/RhythmStavePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/games/BackKey.h"
#include "app/trainer/scene/AIFrameMenuPanel.h"
#include "app/trainer/scene/TrainerDeveloperRow.h"
#include "app/voice/AICountDownUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "app/widgets/chord/ChordNodeStyleData.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "engine/core/Timers.h"
#include "engine/tween/Tween.h"

#include <algorithm>

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;

namespace {

// The width constants agree with each other: the narrowest tip, 220, is the text width of 192 plus
// the padding of 28. Change one and the others have to follow, or the tip jumps in size where
// _updateSliderTipText passes from one case to the next.
constexpr float narrowestTip = 220, tipPadding = 23 + 5, tipTextWidth = 192;
// Anchored x of the continue tip when it is out, then the seconds for its slides and its stay. The
// stay is counted from the start of the slide in, so the tip stands still for about 4 of the 5
// seconds.
constexpr float tipShownX = 330, tipShownXNotched = 388, tipSlideIn = 1, tipSlideOut = 0.5f, tipShownSeconds = 5;

/// A scene parameter, or `fallback` when the caller left it out or empty.
std::string param(const StringMap& params, const std::string& key, const std::string& fallback = {}) {
    const std::string* found = params.find(key);
    return !found || found->empty() ? fallback : *found;
}

// A missing or empty parameter gives the fallback silently. Text that does not parse, such as
// "abc", gives the fallback too but is logged, so a caller's mistake leaves a trace.
int intParam(const StringMap& params, const std::string& key, int fallback) {
    const std::string text = param(params, key);
    const std::optional<int> value = text.empty() ? std::nullopt : base::parseInt(text);
    if (!text.empty() && !value)
        logError("scene parameter {} is not a number: {}", key, text);
    return value.value_or(fallback);
}

} // namespace

REGISTER_COMPONENT(AITrainerScene);

void AITrainerScene::describe(Schema<AITrainerScene> schema) {
    using Self = AITrainerScene;
    // Only the parts and handlers bound by name are listed here; the remaining panels are looked
    // up by node path in _initUI. A renamed member can keep its string, but the string itself is
    // what the binding goes by.
    schema.field("navigationBar", &Self::navigationBar)
        .field("playButtonObj", &Self::playButtonObj)
        .field("naviTitleText", &Self::naviTitleText)
        .field("playButtonImage", &Self::playButtonImage)
        .field("framesSlider", &Self::framesSlider)
        .field("framesSliderTipObj", &Self::framesSliderTipObj)
        .field("framesSliderTitleText", &Self::framesSliderTitleText)
        .field("framesSliderText", &Self::framesSliderText)
        .field("framesCountText", &Self::framesCountText)
        .field("headText", &Self::headText)
        .field("captionText", &Self::captionText)
        .handler("OnPlayButtonClick", &Self::OnPlayButtonClick)
        .handler("OnBackButtonClick", &Self::OnBackButtonClick)
        .handler("OnTuneButtonClick", &Self::OnTuneButtonClick)
        .handler("onMenuButtonClick", &Self::onMenuButtonClick)
        .handler("onFramesSliderTouchDown", &Self::onFramesSliderTouchDown)
        .handler("onFramesSliderTouchUp", &Self::onFramesSliderTouchUp)
        .handler("onFramesSliderValueChanged", &Self::onFramesSliderValueChanged);
}

// Null until _initEngine has made the engine and again after onDestroy has reset it, so callers
// test the result before use.
AITrainerFrameController* AITrainerScene::frameController() const {
    return _aiTrainerEngine ? _aiTrainerEngine->FrameController() : nullptr;
}

// Picks the score in a fixed order: the "bgtPath" parameter, then a chord-score record, then the
// demo. The voice and its caption callback are set up first because _initEngine may already speak
// when the score has no chord track. The demo leaves scoreTitle empty, which later decides how
// OnBackButtonClick leaves the scene.
void AITrainerScene::onCreate() {
    AITTSPlayer::Instance().Init();
    AITTSPlayer::Instance().onCaptionCallback = bind(&AITrainerScene::onCaptionCallback);
    AITLocalizationConfig::Init();

    const StringMap& params = AISceneManager::Instance().currentParamsDict();
    const auto record = AISceneManager::Instance().CurParamsData().as<std::shared_ptr<OrvescoScoreData>>();
    // The key's presence alone selects this branch: an empty "bgtPath" still comes here and
    // reaches the engine as an empty path, even when a record was passed as well.
    if (params.find("bgtPath")) {
        scoreTitle = param(params, "title");
        scoreId = param(params, "score_id", "0");
        score_version = param(params, "score_version", "0");
        naviTitleText->setText(scoreTitle);
        _initEngine(param(params, "bgtPath"), intParam(params, "chordTrackIndex", 0),
                    intParam(params, "isTieLyrics", 0), {}, param(params, "grammar"));
    } else if (record) {
        scoreTitle = record->name;
        scoreId = record->score_id;
        naviTitleText->setText(scoreTitle);
        _initEngine("", 0, 0, record, "");
    } else {
        _initEngine(base::packagedFile(demoScorePath).string(), 0, 0, {}, "");
    }
}

// The view is set before Init, so the engine has a scene to show things on from the start. With a
// track index of -1 the method returns before Init: the engine object exists, but it has no score
// and no frame-change callback, and the "noTrack" node is shown instead.
void AITrainerScene::_initEngine(const std::string& bgtPath, int chordTrackIndex, int isTieLyrics,
                                 std::shared_ptr<OrvescoScoreData> orvescoScoreData, const std::string& bgtMapGrammar) {
    _aiTrainerEngine = std::make_unique<AITrainerEngine>();
    _aiTrainerEngine->setView(this);
    studyTrackIndex = chordTrackIndex;
    if (chordTrackIndex == -1) {
        AITTSPlayer::Instance().speak("engine_text2");
        logError("sniffInfor.chordTrackIndex == -1 !!!!!");
        // Without a score there is no audio engine to speak through either.
        node().at("noTrack").setActive(true);
        return;
    }
    _aiTrainerEngine->Init(scoreId, score_version, bgtPath, chordTrackIndex, isTieLyrics, false,
                           std::move(orvescoScoreData), bgtMapGrammar);
    _aiTrainerEngine->onAITrainerFrameChanged = bind(&AITrainerScene::onFrameChanged);
}

// The line width is set before _initUI, so it is in place when the staves and games are set up
// there. A scene 1280 wide gives lines of at most 1200.
void AITrainerScene::onStart() {
    RhythmUtil::LINE_RHYTHM_MAX_WIDTH = node().size().x - 80;
    _initUI(bind(&AITrainerScene::requestSavedProgress));
    if (ApplicationData::isTestMode)
        node().addComponent<TrainerDeveloperRow>();
}

// Finds the panels, sets up staves and games, then asks for the hand model. Parts fetched with
// find may be missing from the scene and stay null, so later code tests them. The callback is the
// rest of the start-up, and it runs only after the hands have loaded.
void AITrainerScene::_initUI(Action modelLoadedCallback) {
    staveBirefPanel = node().find("staveBirefPanel");
    goTuneObj = node().find("staveBirefPanel/goTuneObj");
    cancelTuneObj = node().find("staveBirefPanel/cancelTuneObj");
    titlePanel = node().find("titlePanel");
    if (titlePanel)
        titleText = titlePanel->at("Banner/Text").component<Text>();
    if (const Ref<Node> countDown = node().find("AICountDownUtil")) {
        countDown->setActive(true);
        AICountDownUtil::Instance().Cancel();
    }
    ListPanel::Instance().Hidden();
    if (PlatformUtil::isiPhoneX()) {
        ListPanel::Instance().node().setAnchoredX(80);
        framesSlider->node().setAnchoredY(50);
        navigationBar->at("backButton").setAnchoredX(30);
        navigationBar->at("tuneButton").setAnchoredX(-50);
    }

    _initStaves();
    lastTimeTips = node().find("lastTimeTips");
    chordListPanel = node().find("chordListPanel");
    chordLearnPanel = node().find("chordLearnPanel");
    if (chordLearnPanel) {
        // Each pair holds the address of a member and the path of its node, so one loop fills both
        // diagrams. A node that is not there leaves its member null.
        for (auto [field, path] :
             {std::pair(&chordNodeItem, "chords/chordNodeItem"), std::pair(&chordNodeItem2, "chords/chordNodeItem2")}) {
            if (const Ref<Node> found = chordLearnPanel->find(path)) {
                *field = found->component<ChordNodeItem>();
                if (*field) {
                    (*field)->setStyle(ChordNodeStyle::LearnChord);
                    (*field)->setScale(1.5f, 0.5f, 0.5f);
                }
            }
        }
        chord3dImage = chordLearnPanel->componentInChildren<RawImage>();
    }
    _initGames();

    // The hands come once the engine knows the instrument; the rest of the start waits for them.
    const int strings = _aiTrainerEngine ? _aiTrainerEngine->tuneArr.size() : 0;
    // The string count of the tuning decides the model: 6 gives the guitar, 4 the ukulele. Any
    // other count, including the 0 used when there is no engine, gives None.
    const HandCtr::InsType instrument = strings == 6   ? HandCtr::InsType::Guita
                                        : strings == 4 ? HandCtr::InsType::Ukulele
                                                       : HandCtr::InsType::None;
    // On this branch modelLoadedCallback is dropped, so saved progress is not requested and
    // _started stays false: Space does nothing and onDestroy hands over no study time.
    if (instrument == HandCtr::InsType::None || !frameController()) {
        logError("3D指板类型错误!!!");
    } else {
        // The hand texture is put on the image before the next step runs, so the lesson does not
        // start with an empty hand picture.
        HandCtr::Load(instrument, bind([this, next = std::move(modelLoadedCallback)](HandCtr& hands) {
                          onHandsLoaded(hands);
                          next();
                      }));
    }

    if (AITrainerFrameController* frames = frameController()) {
        // Slider values are frame indices, so 12 frames give the range 0 to 11. The max keeps a
        // lesson without frames at 0 to 0 instead of an upper end of -1.
        framesSlider->setRange(0, static_cast<float>(std::max(frames->getFrameCount() - 1, 0)));
        frames->registerProgressChangedCallback(bind(&AITrainerScene::onFrameProgressChanged));
    }
    _updateSliderCount(0);
    findChangeGames();
    aiFrameMenuPanel = node().find("frameMenuPanel") ? node().at("frameMenuPanel").component<AIFrameMenuPanel>()
                                                     : Ref<AIFrameMenuPanel>();
    if (aiFrameMenuPanel && frameController())
        aiFrameMenuPanel->initFrames(*this, *frameController());
}

void AITrainerScene::onHandsLoaded(HandCtr& hands) {
    image3dHandCtrl = hands;
    if (chord3dImage)
        chord3dImage->setTexture(hands.GetLeftHandTexture().texture());
}

// Comes after the hands have loaded, and _initUI loads them only when there is a frame controller,
// which is why the engine is used here without a test. The toast stays up until onSavedProgress
// closes it, whether the request succeeded or not.
void AITrainerScene::requestSavedProgress() {
    PanelManager::Instance().ShowPanle(UIName::ToastPanel, {}, {1, std::string("正在加载...")});
    // The log is posted with the chord grade the engine applied, so it is fetched with that grade too.
    const int grade = _aiTrainerEngine->CurrentScoreLevel();
    APIRequest::Create()->Send(Get, "get_score_play", {{"score_id", scoreId}, {"version", std::to_string(grade)}},
                               bind(&AITrainerScene::onSavedProgress));
}

// Starts the lesson whatever the reply: saved frames from the server are used when present,
// otherwise the local data. Either is restored before startEngine. The index returned does not
// move the lesson; it only feeds the continue tip, and the learner chooses whether to jump.
void AITrainerScene::onSavedProgress(const APIReply& reply) {
    PanelManager::Instance().ClosePanel(UIName::ToastPanel);
    AITrainerFrameController* frames = frameController();
    if (!frames)
        return;
    const Json saved = reply.data()["study_frames"];
    const int lastFrameIndex =
        reply.isSuccess && !saved.isNull() ? frames->recoverSavedData(saved.asText()) : frames->checkLocalData();
    _started = true;
    _aiTrainerEngine->startEngine();
    Play(true, true);
    showLastTimeTips(lastFrameIndex);
}

void AITrainerScene::update() {
    // Back is handled before Space, so at most one of the two acts in a frame. Space is not even
    // asked for until the lesson has started, since Play would otherwise run the engine before the
    // saved progress is in.
    if (takeGamesBackKey(*this)) {
        // An open frame menu is what Back closes first, as its own close button does.
        if (aiFrameMenuPanel && aiFrameMenuPanel->isOpen())
            aiFrameMenuPanel->hiddenPanel();
        else
            OnBackButtonClick();
    } else if (_started && takeKey(*this, Key::Space)) {
        // Space stands for a tap on the play button, once the lesson has started.
        OnPlayButtonClick();
    }
    // Only frames in which the engine is playing add to the study time, so pauses, the tuner and
    // slider drags are left out. onDestroy passes the sum to the engine.
    if (_aiTrainerEngine && _aiTrainerEngine->IsPlaying())
        _studyTime += static_cast<float>(Time::delta());
    layoutStaveAlone();
    // Enter takes the score brief's first choice, as a dialog's default button does: the tuner.
    if (goTuneObj && goTuneObj->activeInHierarchy() && takeKey(*this, Key::Enter))
        tuneFromBrief();
}

void AITrainerScene::onDestroy() {
    // The study time has to go in before Dispose, because the engine is destroyed right after and
    // frameController() gives null from then on.
    if (_aiTrainerEngine) {
        // Only a lesson that ran has a log to keep: a score without a track or hands saves nothing.
        if (_started)
            _aiTrainerEngine->setStudyTime(_studyTime);
        _aiTrainerEngine->Dispose();
        _aiTrainerEngine.reset();
    }
    // The lesson is left paused; the next one starts its waits at once.
    LessonDelays::clear();
    // Resumed only after the clear, so that no wait of this lesson is left to run on.
    LessonDelays::resume();
    ChordNodeStyleData::ClearCacheDatas();
    ObjectPool::getInstance().clear();
    AITTSPlayer::Instance().stopSpeak();
    AITTSPlayer::Instance().Release();
    AITrainerFrameController::Instance().Release();
}

// The tip, the banner and the caption.

void AITrainerScene::showLastTimeTips(int lastFrameIndex) {
    // Index 0 is where the lesson starts anyway, so there is nothing to continue and no tip. An
    // index of 7 shows the tip, and its jump button goes to frame 7, held by value in the click
    // action.
    if (lastFrameIndex <= 0 || !lastTimeTips)
        return;
    const float shownX = PlatformUtil::isiPhoneX() ? tipShownXNotched : tipShownX;
    // A slide that is still running would go on writing the same x, so it is ended before the new
    // one starts.
    killTweens(*lastTimeTips);
    tween(*lastTimeTips).anchoredX(shownX, tipSlideIn);
    ClickListener::Get(lastTimeTips->at("closeButton")).onClickAction = bind([this] { hiddenLastTimeTips(); });
    ClickListener::Get(lastTimeTips->at("jumpButton")).onClickAction = bind([this, lastFrameIndex] {
        goToFrame(lastFrameIndex);
        hiddenLastTimeTips();
    });
    // The timer is not cancelled when a button closes the tip earlier. It then fires once more and
    // slides the tip from 0 to 0, which changes nothing on screen.
    Timers::after(tipShownSeconds, bind(&AITrainerScene::hiddenLastTimeTips));
}

void AITrainerScene::hiddenLastTimeTips() {
    if (!lastTimeTips)
        return;
    killTweens(*lastTimeTips);
    tween(*lastTimeTips).anchoredX(0, tipSlideOut);
}

void AITrainerScene::showTitlePanel(const std::string& str) {
    if (!titlePanel || !titleText)
        return;
    titlePanel->setActive(true);
    titleText->setText(str);
    TemplateAnimation::ani_fly_from(titleText->node(), TemplateAnimation::AnimationDirectionType::bottom, 50, 1, 0.5f);
}

void AITrainerScene::hiddenTitlePanel() {
    if (titlePanel)
        titlePanel->setActive(false);
}

void AITrainerScene::onCaptionCallback(bool isActive, const std::string& caption) {
    captionText->node().setActive(isActive);
    captionText->setText(isActive ? caption : "");
}

// The slider.

int AITrainerScene::sliderIndex() const {
    // The slider holds a float and can stand between frames while it is dragged; 3.6 counts as
    // frame 4. Touch down, drag and touch up all go through this rounding, so they agree on the
    // frame.
    return roundToInt(framesSlider->value());
}

void AITrainerScene::_updateSliderCount(int frameIndex) {
    const int count = frameController() ? frameController()->getFrameCount() : 0;
    // A lesson without frames stands at none of them.
    framesCountText->setText(fmt::format("{0}/{1}", std::min(frameIndex + 1, count), count));
}

void AITrainerScene::_updateSliderTipText(int frameIndex, const AITrainerFrame& frame) {
    framesSliderTitleText->setText(std::string(AITrainerFrameNames::NameOfFrameModule(frame.module)));
    const std::string name = frame.dataName && !frame.dataName->empty() ? *frame.dataName + " " : "";
    framesSliderText->setText(name + std::string(AITrainerFrameNames::NameOfFrameType(frame.type)));

    const float preferred = framesSliderText->preferredWidth();
    // With a text node 192 wide, a text of 250 widens the tip to 278 and one of 150 sets it to
    // 220. A text that fits its node but is not under 192 leaves the tip at its present width.
    if (preferred > framesSliderText->node().size().x)
        framesSliderTipObj->setWidth(preferred + tipPadding);
    else if (preferred < tipTextWidth)
        framesSliderTipObj->setWidth(narrowestTip);
    // The lane spans the slider's track; the tip keeps inside the screen at the right end.
    const Node& lane = *framesSliderTipObj->parent();
    const int last = frameController() ? frameController()->getFrameCount() - 1 : 0;
    // The handle's place is worked out from the index instead of the slider's value. On a lane 600
    // wide with last index 11, index 11 gives 600 and index 0 gives 0. A single frame makes last
    // 0, and the test avoids dividing by it.
    const float handleX = last > 0 ? lane.size().x * static_cast<float>(frameIndex) / static_cast<float>(last) : 0;
    // How far the tip's right edge passes the scene's, both in the scene node's coordinates. With
    // the lane starting at -300, the handle at 600 and a tip 220 wide, the edge is at 410; a scene
    // ending at 400 gives 10, so the tip goes to 590. A negative result means there is room, and
    // the max keeps the tip on the handle.
    const float overhang = lane.rectIn(node()).min.x + handleX + framesSliderTipObj->size().x / 2 - node().rect().max.x;
    framesSliderTipObj->setAnchoredX(handleX - std::max(overhang, 0.0f));
}

// While the slider is dragged only the tip, the counter and the menu's selection follow. The
// lesson's own frame stays as it is until onFramesSliderTouchUp.
void AITrainerScene::onFramesSliderValueChanged() {
    AITrainerFrameController* frames = frameController();
    if (!frames || frames->getFrameCount() == 0)
        return;
    const int index = sliderIndex();
    const AITrainerFrame frame = frames->getFrame(index);
    _updateSliderTipText(index, frame);
    _updateSliderCount(index);
    if (aiFrameMenuPanel)
        aiFrameMenuPanel->syncSliderFrame(frame);
}

// Pauses a running lesson for the drag and remembers that it did so. onFramesSliderTouchUp and
// onFrameChanged read this flag to decide whether the lesson runs on, so a lesson the learner had
// paused stays paused after the drag.
void AITrainerScene::onFramesSliderTouchDown() {
    _sliderTouchDownPaused = _aiTrainerEngine && _aiTrainerEngine->IsPlaying();
    if (_sliderTouchDownPaused)
        Pause(false);
    if (!frameController() || frameController()->getFrameCount() == 0)
        return;
    framesSliderTipObj->setActive(true);
    _updateSliderTipText(sliderIndex(), frameController()->getFrame(sliderIndex()));
}

void AITrainerScene::onFramesSliderTouchUp() {
    AITrainerFrameController* frames = frameController();
    if (!frames || frames->getFrameCount() == 0)
        return;
    const int index = sliderIndex();
    // The comparison is between rounded indices, so a small drag that ends near its start is no
    // jump: nothing is stopped, and Play is told to resume the games that touch down held.
    if (index == frames->CurrentFrameIndex()) {
        // The lesson runs on where it was: the tip goes, as it does after a jump that keeps the lesson running.
        if (_sliderTouchDownPaused) {
            framesSliderTipObj->setActive(false);
            Play(true, false);
        } else {
            Pause(true);
        }
        return;
    }
    // The old step is ended before the new frame is set; done afterwards, this would also hide
    // whatever the new frame had put on screen.
    stopAllJobs();
    const AITrainerFrame frame = frames->setCurrentFrame(index);
    if (aiFrameMenuPanel)
        aiFrameMenuPanel->syncSliderFrame(frame);
}

// Acts out a drag by hand: touch down, move, touch up. A jump from the tip therefore pauses, stops
// the old step and resumes by the same rules as the slider. Touch down has to come first, as it
// records whether the lesson was running.
void AITrainerScene::goToFrame(int frameIndex) {
    onFramesSliderTouchDown();
    framesSlider->setValue(static_cast<float>(frameIndex));
    onFramesSliderTouchUp();
}

void AITrainerScene::onFrameChanged(int frameIndex, AITrainerFrame frame) {
    logInfo("=============jump============= to {0} = {1}", frameIndex, frame.ToString());
    // After a jump the games and staves of the old step have been stopped, so Play is told not to
    // resume them. If the lesson was paused before the jump, it stays paused and the tip stays up
    // until the play button hides it.
    if (_sliderTouchDownPaused) {
        framesSliderTipObj->setActive(false);
        Play(false, false);
    } else {
        Pause(false);
    }
}

void AITrainerScene::onFrameProgressChanged(int frameIndex, AITrainerFrame frame) {
    logInfo("=============完成一帧============= {0} = {1}", frameIndex, frame.ToString());
    killTweens(*framesSlider);
    // Moves the handle without notifying. Going from frame 2 to 5 with notification would run
    // onFramesSliderValueChanged on the way and set the counter and menu to frames 3 and 4, while
    // both are meant to show the new frame at once.
    tween(*framesSlider).to(&Slider::value, &Slider::setValueWithoutNotify, static_cast<float>(frameIndex), 1);
    _updateSliderCount(frameIndex);
    if (aiFrameMenuPanel)
        aiFrameMenuPanel->syncSliderFrame(frame);
}

// Running and pausing.

// Away from the app the learner neither hears the lesson nor plays it: it waits, as the play button holds it.
void AITrainerScene::onApplicationPause(bool paused) {
    // Coming back to the app does not resume anything; the learner presses play.
    if (paused && _aiTrainerEngine && _aiTrainerEngine->IsPlaying())
        Pause(true);
}

// Holds the engine, a visible count-down, the games and the staves together. doUIChange is false
// when the pause belongs to a drag or a jump, so the play button and the navigation bar do not
// flicker for it.
void AITrainerScene::Pause(bool doUIChange) {
    if (doUIChange) {
        playButtonImage->setSprite(Sprite::load("icon:play_arrow"));
        TemplateAnimation::ani_fade(playButtonObj, 0.2f, 1, 0.1f, true);
        // Switched on before the fade, because Play has faded the bar out and a node that is off
        // would not show it coming back.
        navigationBar->setActive(true);
        TemplateAnimation::ani_fade(navigationBar, 0, 1, 0.1f, true);
    }
    if (_aiTrainerEngine)
        _aiTrainerEngine->Pause();
    if (const Ref<AICountDownUtil> countDown = AICountDownUtil::existing();
        countDown && countDown->node().activeInHierarchy())
        countDown->Pause();
    pauseChordGames();
    pauseChangeGames();
    pauseStaves();
}

// The counterpart of Pause. With resumeGame false only the engine goes on, as after a jump, where
// the count-down, games and staves that Pause held no longer belong to the lesson's step.
void AITrainerScene::Play(bool resumeGame, bool doUIChange) {
    if (doUIChange) {
        playButtonImage->setSprite(Sprite::load("icon:pause"));
        TemplateAnimation::ani_fade(playButtonObj, 1, 0.2f, 1, true);
        TemplateAnimation::ani_fade(navigationBar, 1, 0, 0.5f, true);
    }
    if (_aiTrainerEngine)
        _aiTrainerEngine->Play();
    if (!resumeGame)
        return;
    if (const Ref<AICountDownUtil> countDown = AICountDownUtil::existing();
        countDown && countDown->node().activeInHierarchy())
        countDown->Resume();
    resumeChordGames();
    resumeChangeGames();
    resumeStaves();
}

// Ends what the current step is saying, playing and showing, so that a jump starts on an empty
// screen. It does not move the lesson; onFramesSliderTouchUp sets the frame afterwards.
void AITrainerScene::stopAllJobs() {
    AITTSPlayer::Instance().cancelSpeak();
    // The voice keeps its last caption; after a jump it belongs to nothing on screen.
    onCaptionCallback(false, "");
    if (staveBirefPanel)
        staveBirefPanel->setActive(false);
    hiddenChordList();
    // The stave's playhead and the score view stop with the step they belonged to, and the staves go with it: a
    // rhythm step shows them again, and a chord step, jumped back to, would be drawn under them.
    if (RhythmStavePlayer* stave = getCurRhythmStavePlayer())
        stave->stopMusicScore();
    // The pause at touch down may have set this. Left set, it would tell a later resume that the
    // stopped playhead was still to go on.
    _stavePlayheadPaused = false;
    if (_rhythmStavePanel)
        _rhythmStavePanel->setActive(false);
    hiddenMusicScore();
    // A section's count-in would start the section again after the jump.
    if (const Ref<AICountDownUtil> countDown = AICountDownUtil::existing())
        countDown->Cancel();
    // The games first: the recognition practice lives in the chord learn panel, and once the panel is hidden it no
    // longer counts as shown, so it would stay up, and come back over the next chord's diagram.
    stopChangeGames();
    stopChordGames();
    if (chordLearnPanel && chordLearnPanel->activeSelf()) {
        // Waits queued for the diagram go before its panel is hidden, or they would still fire
        // during the step jumped to.
        LessonDelays::clear();
        hiddenChord2();
        hiddenChordLearnPanel();
    }
}

// The buttons.

void AITrainerScene::OnPlayButtonClick() {
    if (_aiTrainerEngine && _aiTrainerEngine->IsPlaying()) {
        Pause(true);
        return;
    }
    Play(true, true);
    if (aiFrameMenuPanel)
        aiFrameMenuPanel->hiddenPanel();
    framesSliderTipObj->setActive(false);
}

void AITrainerScene::OnBackButtonClick() {
    AITTSPlayer::Instance().stopSpeak();
    Pause(true);
    // An empty title means the demo or a score passed without one, and such a scene goes back
    // through the scene manager. A titled score leaves by the game entrance.
    if (!scoreTitle.empty())
        AIGameEntrance::ExitGameScene();
    else
        AISceneManager::Instance().BackScene({});
}

void AITrainerScene::OnTuneButtonClick() {
    Pause(true);
    if (_aiTrainerEngine)
        AIGameEntrance::enterTuner(_aiTrainerEngine->tuneArr, {}, false);
}

void AITrainerScene::developerNextChord() {
    const auto isShown = [](const Ref<Node>& panel) { return panel && panel->activeSelf(); };
    // During the brief or the chord list only the voice is cut short, and its callback takes the
    // lesson on as if the words had been spoken to the end. With none of the panels or games
    // shown, the call does nothing.
    if (isShown(staveBirefPanel) || isShown(chordListPanel)) {
        AITTSPlayer::Instance().speekDoneAndInvokeCallback();
        return;
    }
    if (isShown(chordLearnPanel) || changeGameShown() || chordGameShown()) {
        hiddenChordList();
        hiddenChordPlayGame();
        if (_aiTrainerEngine)
            _aiTrainerEngine->skipChord();
        hiddenChord2();
    }
}

void AITrainerScene::developerNextRhythm() {
    // What the pattern was playing stops with it, or its passes would go on under the steps that follow.
    if (RhythmStavePlayer* stave = getCurRhythmStavePlayer())
        stave->stopMusicScore();
    _stavePlayheadPaused = false;
    hiddenMusicScore();
    hiddenTitlePanel();
    // Comes last, so that nothing the next step puts on screen is hidden by the lines above.
    if (_aiTrainerEngine)
        _aiTrainerEngine->skipRhythm();
}

void AITrainerScene::onMenuButtonClick() {
    if (aiFrameMenuPanel)
        aiFrameMenuPanel->showPanel();
}

} // namespace app
