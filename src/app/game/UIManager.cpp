#include "app/game/UIManager.h"

#include "app/core/pages/PanelManager.h"

#include "app/core/ApplicationData.h"
#include "app/core/PlatformUtil.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/game/GameManager.h"
#include "app/game/GameThemes.h"
#include "app/game/LyricsLine.h"
#include "app/game/PlayTime.h"
#include "app/net/UsageStatistics.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

namespace {

constexpr float slideSeconds = 0.25f;
/// The bottom sheet's place shown and hidden, from the bottom of the screen.
constexpr float sheetShownY = 0, sheetHiddenY = -260;
/// How far above its place the settings panel waits while hidden.
constexpr float settingHiddenRise = 250;
/// How far right the top bar and the progress slider move on a notched phone, clear of its cut-out.
constexpr float notchTopBarShift = 50, notchSliderShift = 30;
/// The play-type switch's faces while it cannot be used: a half-clear grey.
constexpr Color lockedFace = Color::rgb(0x808080, 0x7F / 255.0f);

void event(std::string_view name) {
    UsageStatistics::event(name, "游戏页");
}

GameManager* game() {
    return GameManager::Instance;
}

} // namespace

UIManager* UIManager::Instance = nullptr;

void UIManager::describe(Schema<UIManager> schema) {
    schema.field("progressControlSlider", &UIManager::_progressControlSlider)
        .field("topPartPanel", &UIManager::_topPartPanel)
        .field("speedControlSlider", &UIManager::_speedControlSlider)
        .field("curSpeedText", &UIManager::_curSpeedText)
        .field("scoreTxt", &UIManager::_scoreTxt)
        .field("scoreBox", &UIManager::_scoreBox)
        .field("timeText", &UIManager::_timeText)
        .field("modeText", &UIManager::_modeText)
        .field("staveText", &UIManager::_staveText)
        .field("stopButtonChildImage", &UIManager::_stopButtonChildImage)
        .field("StartbuttonImage", &UIManager::_startbuttonImage)
        .field("BgMusicBtn", &UIManager::_bgMusicBtn)
        .field("jiepaiqiBtn", &UIManager::_jiepaiqiBtn)
        .field("PlayTypeButton", &UIManager::_playTypeButton)
        .field("PlayTypeLeftImage", &UIManager::_playTypeLeftImage)
        .field("PlayTypeRightImage", &UIManager::_playTypeRightImage)
        .field("PlayTypeLeftText", &UIManager::_playTypeLeftText)
        .field("PlayTypeRightText", &UIManager::_playTypeRightText)
        .field("speedPart", &UIManager::_speedPart)
        .field("SpeedButton", &UIManager::_speedButton)
        .field("ReStartBtn", &UIManager::_reStartBtn)
        .field("settingPanel", &UIManager::_settingPanel)
        .field("BtnGo", &UIManager::_btnGo)
        .field("lachuGo", &UIManager::_lachuGo)
        .field("lyricsBox", &UIManager::_lyricsBox)
        .field("hightLightLyricsMaskImg", &UIManager::_highlightMask)
        .field("lyricsOnsliderText", &UIManager::_lyricsOnsliderText)
        .field("hightLightLyricsText", &UIManager::_hightLightLyricsText)
        .field("notHightLightLyricsText", &UIManager::_notHightLightLyricsText)
        .field("nextLyricsText", &UIManager::_nextLyricsText)
        .handler("onBack", &UIManager::onBack)
        .handler("ChangeModel", &UIManager::onModel)
        .handler("BackgroundMusicControl", &UIManager::BackgroundMusicControl)
        .handler("jiepaiqi", &UIManager::jiepaiqi)
        .handler("Restart", &UIManager::onRestart)
        .handler("onTuner", &UIManager::onTuner)
        .handler("onStave", &UIManager::onStave)
        .handler("OnClickStopButtonHandler", &UIManager::OnClickStopButtonHandler)
        .handler("OnSliderDrag", &UIManager::OnSliderDrag)
        .handler("OnSliderEndDrag", &UIManager::OnSliderEndDrag)
        .handler("OnSpeedControlSliderValueChanged", &UIManager::OnSpeedControlSliderValueChanged)
        .handler("OnEndSpeedControl", &UIManager::OnEndSpeedControl)
        .handler("OnClickSpeedButtonHandler", &UIManager::OnClickSpeedButtonHandler)
        .handler("OnPlayTrackClick", &UIManager::OnPlayTrackClick);
}
REGISTER_COMPONENT(UIManager);

void UIManager::onCreate() {
    Instance = this;
    _accompaniment = HudToggle(_bgMusicBtn);
    _metronome = HudToggle(_jiepaiqiBtn);
    _settingShownY = _settingPanel->anchoredPosition().y;
    _btnGo->setActive(false);
    _progressControlSlider->node().setActive(false);
    _lachuGo->setActive(false);
}

void UIManager::onStart() {
    Screen::setKeepsAwake(true);
    if (PlatformUtil::isiPhoneX()) {
        _topPartPanel->setAnchoredX(_topPartPanel->anchoredPosition().x + notchTopBarShift);
        Node& slider = _progressControlSlider->node();
        slider.setAnchoredX(slider.anchoredPosition().x + notchSliderShift);
    }
}

void UIManager::onDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void UIManager::update() {
    // Back closes the result of a run first, which takes the key itself.
    if (game() && game()->showsResult())
        return;
    if (takeBackKey(*this))
        onBack();
    // Space stands for a tap on the play/stop button, as it does on the score screen.
    else if (takeKey(*this, Key::Space))
        OnClickStopButtonHandler();
}

void UIManager::startgame() {
    // The toggle follows whether the game was given an accompaniment list, even one that names no file: the game
    // stays silent then, for nothing is registered to play.
    const MusicData& music = MusicData::Instance();
    const bool hasAccompaniment = !music.musicurlArr.empty();
    isBackgroundMusic = hasAccompaniment ? 1 : 0;
    _accompaniment.show(isBackgroundMusic == 1, true);
    if (!hasAccompaniment && game())
        game()->enableES(false);
    // Every track starts with the metronome off where there is an accompaniment list and on where there is none, and
    // the click goes with its knob.
    isTempo = isBackgroundMusic == 1 ? 0 : 1;
    _metronome.show(isTempo == 1, true);
    if (game() && isTempo == 1)
        game()->turnOnMetronome();
    else if (game())
        game()->turnOffMetronome();
    const TrackRender* first = music.msRender.trackRenderArr.find(0);
    if (first && first->stringNum == 4)
        _staveText->setText("四线谱");
    else if (first && first->stringNum == 6)
        _staveText->setText("六线谱");
}

void UIManager::OnClickStopButtonHandler() {
    GameManager* manager = game();
    if (!manager)
        return;
    isGameStop = !isGameStop;
    _progressControlSlider->node().setActive(isGameStop);
    _lachuGo->setActive(isGameStop);
    _stopButtonChildImage->node().setActive(!isGameStop);
    _startbuttonImage->node().setActive(isGameStop);
    manager->ShowOrHidePath(isGameStop);
    killTweens(*_stopButtonChildImage);
    if (isGameStop)
        stop(*manager);
    else
        play(*manager);
}

void UIManager::stop(GameManager& manager) {
    _stopButtonChildImage->setAlpha(1);
    _scoreBox->setActive(false);
    _btnGo->setActive(true);
    _settingPanel->setActive(true);
    controlShow();
    manager.PauseRecord();
    manager._stopMIDI();
    manager.StopBgMusic();
}

void UIManager::play(GameManager& manager) {
    // While playing, the stop face dims so that it hides nothing of the board.
    tween(*_stopButtonChildImage).alpha(0.2f, 5).delay(2);
    const bool scored = manager.modelType == ModelType::Pingfen;
    _scoreBox->setActive(scored);
    if (manager.isEnd && scored) {
        manager._resetGameScore();
        manager.isEnd = false;
    }
    controlHidden();
    const float time = manager.GetCurTime();
    if (isBackgroundMusic == 1)
        manager.PlayBgMusicAtTime(time);
    manager.startMidiAt(time);
}

void UIManager::controlShow() {
    killTweens(*_btnGo);
    _btnGo->setAnchoredY(sheetHiddenY);
    tween(*_btnGo).anchoredY(sheetShownY, slideSeconds);
    ChangeModelPtoL();
}

void UIManager::controlHidden() {
    killTweens(*_btnGo);
    tween(*_btnGo).anchoredY(sheetHiddenY, slideSeconds);
    killTweens(*_settingPanel);
    tween(*_settingPanel).anchoredY(_settingShownY + settingHiddenRise, slideSeconds);
}

void UIManager::ChangeModelPtoL() {
    const bool practice = game() && game()->modelType == ModelType::Lianxi;
    _speedButton->setActive(practice);
    _speedPart->setActive(practice && _isShowSpeedPart);
    killTweens(*_settingPanel);
    tween(*_settingPanel).anchoredY(_settingShownY, slideSeconds);
}

void UIManager::SetModelType(int mode) {
    const bool practice = mode == static_cast<int>(ModelType::Lianxi);
    _speedControlSlider->setInteractable(practice);
    _modeText->setText(practice ? "练习模式" : "评分模式");
    if (!practice) {
        // A scored run keeps the song's own pace; the synthesiser hears of it only when the pace was another.
        _speedControlSlider->setValueWithoutNotify(10);
        _curSpeedText->setText(base::toText(_speedControlSlider->value() / 10));
        const bool paceChanges = !PlayTime::atOwnPace(speedValue);
        speedValue = 1;
        if (paceChanges)
            OnEndSpeedControl();
    }
    // A scored run goes from its start to its end: its slider only shows where the ball is.
    _progressControlSlider->setInteractable(practice);
    // The mode may change while the song plays, under the controls that have slid away: only the score follows.
    if (isGameStop)
        ChangeModelPtoL();
    else
        _scoreBox->setActive(!practice);
}

void UIManager::OnSpeedControlSliderValueChanged(float value) {
    if (!game() || game()->modelType != ModelType::Lianxi)
        return;
    speedValue = value / 10;
    _curSpeedText->setText(base::toText(speedValue));
}

void UIManager::OnEndSpeedControl() {
    if (game())
        game()->_setMidiSpeed(speedValue);
    event("game-210");
}

void UIManager::OnClickSpeedButtonHandler() {
    _isShowSpeedPart = !_isShowSpeedPart;
    _speedPart->setActive(_isShowSpeedPart);
}

void UIManager::BackgroundMusicControl() {
    if (isBackgroundMusic == 1) {
        isBackgroundMusic = 0;
        _accompaniment.show(false);
        if (game())
            game()->enableES(false);
        return event("game-206");
    }
    const MusicData& music = MusicData::Instance();
    if (music.musicurlArr.empty())
        return;
    isBackgroundMusic = 1;
    _accompaniment.show(true);
    if (game() && PlayTime::atOwnPace(speedValue))
        game()->enableES(true);
    event("game-207");
}

void UIManager::jiepaiqi() {
    if (!game())
        return;
    if (isTempo == 1) {
        isTempo = 0;
        _metronome.show(false);
        game()->turnOffMetronome();
        return event("game-208");
    }
    isTempo = 1;
    _metronome.show(true);
    game()->turnOnMetronome();
    event("game-209");
}

void UIManager::onRestart() {
    event("game-203");
    Restart();
}

void UIManager::Restart() {
    if (!game())
        return;
    game()->Restart();
    _progressControlSlider->setValueWithoutNotify(0);
    if (isGameStop)
        OnClickStopButtonHandler();
    game()->StopBgMusic();
}

void UIManager::onModel() {
    if (game())
        game()->ChangeModel();
}

void UIManager::onBack() {
    Time::setScale(1);
    base::logError("the ball game goes back");
    AIGameEntrance::ExitGameScene();
}

void UIManager::onTuner() {
    // The song waits while the player tunes.
    if (!isGameStop)
        OnClickStopButtonHandler();
    AIGameEntrance::enterTuner({}, {}, false);
}

void UIManager::onStave() {
    event("game-205");
    onBack();
}

void UIManager::SetSliderValueHander(float value) {
    _progressControlSlider->setValueWithoutNotify(value);
}

void UIManager::SetScore(int score) {
    _scoreTxt->setText(base::toText(score));
}

void UIManager::SetTime(const std::string& text) {
    _timeText->setText(text);
}

bool UIManager::seeksAllowed() const {
    return game() && game()->modelType == ModelType::Lianxi && isGameStop;
}

void UIManager::OnSliderDrag(float value) {
    if (!seeksAllowed())
        return;
    _hightLightLyricsText->node().setActive(false);
    _highlightMask->setActive(false);
    _lyricsOnsliderText->node().setActive(true);
    game()->OnSliderDragHandler(value);
}

void UIManager::OnSliderEndDrag() {
    if (!seeksAllowed())
        return;
    _lyricsOnsliderText->node().setActive(false);
    _hightLightLyricsText->node().setActive(true);
    _highlightMask->setActive(true);
    game()->OnSliderEndDragHandler();
}

void UIManager::SetLyricsTextOnSliderDragHandler(const std::string& highlighted, const std::string& plain,
                                                 const std::string& next) {
    _hightLightLyricsText->setText(highlighted);
    _notHightLightLyricsText->setText(plain);
    _nextLyricsText->setText(next);
    _lyricsBox->setActive(!highlighted.empty());
}

void UIManager::SetLyricsTextOnSliderDragHandler(const std::string& dragging) {
    _lyricsOnsliderText->setText(dragging);
}

void UIManager::ClearLyricsOnChangeMusic() {
    _lyricsOnsliderText->setText("");
    _hightLightLyricsText->setText("");
    _notHightLightLyricsText->setText("");
    _nextLyricsText->setText("");
    _lyricsBox->setActive(false);
}

void UIManager::SetHightLightLyricsMaskImgSizeDeltaHandler(bool animate, float x, float y, float seconds) {
    killTweens(*_highlightMask);
    // The mask's width is what is still to be sung; the highlighted copy shows through the sung part on the left.
    const Vec2 size(std::max(LyricsLine::fullMaskWidth - x, 0.0f), y);
    if (animate && seconds > 0)
        tween(*_highlightMask).sizeDelta(size, seconds).ease(Ease::Linear);
    else
        _highlightMask->setSizeDelta(size);
}

void UIManager::InitPlayTypeViewStatus() {
    const MusicData& music = MusicData::Instance();
    const auto& tracks = music.msRender.trackRenderArr;
    _playTypeLocked = false;
    if (tracks.size() <= 1) {
        playType = 1;
        return lockPlayType();
    }
    const bool ukulele = ApplicationData::Instance().instrumentType() == InstrumentType::ukulele;
    const int wanted = ukulele ? 4 : 6;
    // The switch pairs the track that the game opened on with the first other one, the lower on the left face: the
    // first two tracks for a chord track among them, the first and the chord track for one further down.
    const int opened = game() ? std::max(game()->trackindex, 0) : 0;
    const int other = opened == 0 ? 1 : 0;
    _playTypeTracks = {std::min(opened, other), std::max(opened, other)};
    playType = opened == _playTypeTracks[0] ? 0 : 1;
    // A track that the game cannot lay out, or one for the other instrument, is not offered.
    if (tracks[other].stringNum != wanted || !game() || !game()->canPlayTrack(other))
        return lockPlayType();
    if (_playTypeLeftText && _playTypeRightText) {
        const std::string& left = tracks[_playTypeTracks[0]].name;
        const std::string& right = tracks[_playTypeTracks[1]].name;
        _playTypeLeftText->setText(left.empty() ? "音轨一" : left);
        _playTypeRightText->setText(right.empty() ? "音轨二" : right);
    }
    changeButtonType();
}

void UIManager::lockPlayType() {
    _playTypeLocked = true;
    changeButtonType();
    // The speed controls close up to the restart button over the room that the switch leaves, and the slider grows
    // by as much.
    if (_playTypeButton->activeSelf()) {
        const float room = _speedButton->offsetMin().x - _playTypeButton->offsetMin().x;
        _speedButton->setAnchoredX(_speedButton->anchoredPosition().x - room);
        _speedPart->setOffsetMin(_speedPart->offsetMin() - Vec2(room, 0));
    }
    _playTypeButton->setActive(false);
    _playTypeLeftImage->setColor(lockedFace);
    _playTypeRightImage->setColor(lockedFace);
}

void UIManager::changeButtonType() {
    _playTypeLeftImage->node().setActive(playType == 0);
    _playTypeRightImage->node().setActive(playType == 1);
}

void UIManager::OnPlayTrackClick() {
    if (!game() || _playTypeLocked)
        return;
    game()->ChangeTrack(_playTypeTracks[playType == 0 ? 1 : 0]);
    playType = playType == 0 ? 1 : 0;
    changeButtonType();
}

void UIManager::setTheme(const GameTheme& theme) {
    const Color accent = theme.accent;
    _startbuttonImage->setColor(accent);
    _stopButtonChildImage->setColor({accent.r, accent.g, accent.b, _stopButtonChildImage->alpha()});
    _hightLightLyricsText->setColor(theme.lyrics);
    // The lyric line stands on a card that its highlight stands out from, a deep shade of the sky under a light
    // highlight and a white one under a dark highlight: the scoring theme's highlight is the very colour of the sky.
    const bool darkCard = GameThemes::readsOnDark(theme.lyrics);
    const Color plain = darkCard ? Color::white() : Color::rgb(0x999999);
    if (Image* card = _lyricsBox->findComponent<Image>())
        card->setColor(darkCard ? mix(theme.background, Color::black(), 0.6f).withAlpha(0.9f)
                                : Color::rgb(0xFFFFFF, 0.9f));
    _notHightLightLyricsText->setColor(plain);
    _lyricsOnsliderText->setColor(plain);
    _nextLyricsText->setColor(plain.withAlpha(0.7f));
    if (Image* handle = _lachuGo->findComponent<Image>())
        handle->setColor(accent);
    // The bar's buttons stand on a pale shade of the accent: the app's grey ground would vanish on the white bar.
    for (const Ref<Node>& button : {_reStartBtn, _playTypeButton, _speedButton}) {
        if (Image* ground = button ? button->findComponent<Image>() : nullptr)
            ground->setColor(mix(accent, Color::white(), 0.8f));
    }
    // A locked switch keeps its grey faces.
    for (const Ref<Image>& face : {_playTypeLeftImage, _playTypeRightImage}) {
        if (face && !_playTypeLocked)
            face->setColor(accent);
    }
    for (const Ref<Node>& toggle : {_bgMusicBtn, _jiepaiqiBtn}) {
        if (Image* knob = toggle && toggle->childCount() > 1 ? toggle->child(1).findComponent<Image>() : nullptr)
            knob->setColor(accent);
    }
    _speedControlSlider->node().visit([accent](Node& part) {
        if (part.name() == "Fill" || part.name() == "Handle")
            if (Image* image = part.findComponent<Image>())
                image->setColor(accent);
    });
    if (Ref<Node> fill = _progressControlSlider->node().find("Fill"); fill && fill->findComponent<Image>())
        fill->findComponent<Image>()->setColor(accent);
}

float UIManager::lyricWidth(std::string_view text) const {
    return _hightLightLyricsText->preferredWidthOf(text);
}

void UIManager::onApplicationPause(bool paused) {
    base::logInfo("the ball game's app paused={}", paused);
    isPaused = paused;
    if (paused && !isGameStop)
        OnClickStopButtonHandler();
}

} // namespace app
