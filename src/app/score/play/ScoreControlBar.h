// The bar at the foot of the score screen: the progress slider and the row of buttons.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/ui/Slider.h"

namespace app {

using namespace engine;

/// It only shows things; its taps go to `MSPlayer`.
class ScoreControlBar : public Component {
public:
    static void describe(Schema<ScoreControlBar> schema);
    /// The picture of a play button.
    static Sprite playIcon(bool isPlaying);

    /// The slider shows along with "btnPlay". The study button keeps its own state: the score's record decides it.
    void showOnlyButtons(std::initializer_list<std::string_view> names);
    void showAllButtons();
    void showLessonButtons();
    void showStudyButton() { _buttons->at("btnStudy").setActive(true); }
    const Node& playButton() const { return _buttons->at("btnPlay"); }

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

    Ref<Node> _buttons, _speedPanel;
    Ref<Slider> _progressSlider, _speedSlider;
};

} // namespace app
