// The bar at the foot of the score screen: the progress slider and the row of buttons.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/ui/Slider.h"

namespace app {

/// It only shows things; its taps go to `MSPlayer`.
class ScoreControlBar : public engine::Component {
public:
    static void describe(engine::Schema<ScoreControlBar> schema);
    /// The picture of a play button.
    static engine::Sprite playIcon(bool isPlaying);

    /// The slider shows along with "btnPlay". The study button keeps its own state: the score's record decides it.
    void showOnlyButtons(std::initializer_list<std::string_view> names);
    void showAllButtons();
    void showLessonButtons();
    void showStudyButton() { _buttons->at("btnStudy").setActive(true); }
    const engine::Node& playButton() const { return _buttons->at("btnPlay"); }

    /// The slider takes touches only while the score is still and `canSeek`.
    void showPlayState(bool isPlaying, std::string_view idleLabel, bool canSeek);
    void showMetronome(bool isOn) { setLit("btnMetronome", isOn); }
    /// Unless the player holds the slider.
    void showProgress(float share);

    void toggleSpeedPanel();
    /// Returns whether it was open.
    bool hideSpeedPanel();
    float speed() const { return _speedSlider->value(); }

private:
    void setLit(std::string_view name, bool lit);

    engine::Ref<engine::Node> _buttons, _speedPanel;
    engine::Ref<engine::Slider> _progressSlider, _speedSlider;
};

} // namespace app
