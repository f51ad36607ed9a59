// The ball game's HUD: play and stop, the panels that slide in while stopped, the mode, the speed, the play-type
// switch, the accompaniment and metronome toggles, restart, back, the tuner, the progress slider with its lyric line,
// and the score. It keeps the state that the controller reads every frame, and hands every rule to `GameManager`.
#pragma once

#include "app/game/HudToggle.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"

namespace app {

struct GameTheme;
class GameManager;

class UIManager : public engine::Component {
public:
    static void describe(engine::Schema<UIManager> schema);
    /// The live HUD; null while no game scene is open.
    static UIManager* Instance;

    /// Stopped, as the game opens; the first toggle at its start leaves it so.
    bool isGameStop = false;
    int isBackgroundMusic = 1;
    int isTempo = 0;
    /// The playhead's pace, 1 being the song's own.
    float speedValue = 1;
    /// 0 while the first of the switch's two tracks plays, 1 for the second.
    int playType = 0;
    bool isPaused = false;

    /// The toggles and the stave button as the current track wants them.
    void startgame();
    void OnClickStopButtonHandler();
    void Restart();
    /// The mode's label, and what it allows: speed and seeking in practice only.
    void SetModelType(int mode);
    void InitPlayTypeViewStatus();
    void SetSliderValueHander(float value);
    void SetScore(int score);
    void SetTime(const std::string& text);
    /// The karaoke line: the sung part uncovers the highlighted copy as the mask widens.
    void SetLyricsTextOnSliderDragHandler(const std::string& highlighted, const std::string& plain,
                                          const std::string& next);
    /// The line while the progress slider is dragged, its sung part grey.
    void SetLyricsTextOnSliderDragHandler(const std::string& dragging);
    void ClearLyricsOnChangeMusic();
    void SetHightLightLyricsMaskImgSizeDeltaHandler(bool animate, float x, float y, float seconds);
    void controlShow();
    void controlHidden();
    void OnEndSpeedControl();
    /// The theme's accent on the buttons, knobs and sliders, and its lyric colour on the sung part of the line.
    void setTheme(const GameTheme& theme);
    /// Width of a lyric text as the HUD shows it.
    float lyricWidth(std::string_view text) const;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    /// The two halves of the play/stop toggle: the controls slide in and the sound stops, or they slide away and the
    /// accompaniment and the click start where the playhead stands.
    void stop(GameManager& manager);
    void play(GameManager& manager);
    void onBack();
    void onModel();
    void BackgroundMusicControl();
    void jiepaiqi();
    void onRestart();
    void onTuner();
    void onStave();
    /// The progress slider seeks only in practice, while the game stands still.
    bool seeksAllowed() const;
    void OnSliderDrag(float value);
    void OnSliderEndDrag();
    void OnSpeedControlSliderValueChanged(float value);
    void OnClickSpeedButtonHandler();
    void OnPlayTrackClick();
    void changeButtonType();
    void ChangeModelPtoL();
    void lockPlayType();

    engine::Ref<engine::Slider> _progressControlSlider, _speedControlSlider;
    engine::Ref<engine::Node> _topPartPanel;
    engine::Ref<engine::Text> _curSpeedText, _scoreTxt, _modeText, _staveText, _timeText;
    engine::Ref<engine::Image> _stopButtonChildImage, _startbuttonImage;
    engine::Ref<engine::Node> _bgMusicBtn, _jiepaiqiBtn, _playTypeButton, _speedPart, _speedButton, _reStartBtn;
    engine::Ref<engine::Image> _playTypeLeftImage, _playTypeRightImage;
    engine::Ref<engine::Text> _playTypeLeftText, _playTypeRightText;
    engine::Ref<engine::Node> _settingPanel, _btnGo, _lachuGo, _scoreBox;
    engine::Ref<engine::Node> _lyricsBox, _highlightMask;
    engine::Ref<engine::Text> _lyricsOnsliderText, _hightLightLyricsText, _notHightLightLyricsText, _nextLyricsText;
    HudToggle _accompaniment, _metronome;
    bool _isShowSpeedPart = true;
    bool _playTypeLocked = false;
    /// The tracks of the switch's left and right faces.
    std::array<int, 2> _playTypeTracks{0, 1};
    float _settingShownY = 0;
};

} // namespace app
