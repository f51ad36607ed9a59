// Plays a recording through the app's MP3 player, with a play button and a seek slider.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

namespace app {

class AudioWorkView : public engine::Component {
public:
    static void describe(engine::Schema<AudioWorkView> schema);

    void play(const std::string& address);
    void pause();
    /// Leaves the player alone unless this view has started it.
    void stop();

    void onDestroy() override;

private:
    void onAuidoPlayClick();
    void onSliderPressed();
    void onSliderReleased();
    void seek();
    void showProgress(float time, float totalTime);
    void showPlaying(bool isPlaying);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _time;
    engine::Ref<engine::Image> _playImage;
    bool _hasPlayer = false;
    bool _playedWhenPressed = false;
    std::string _address;
    bool _hasFailed = false;
};

} // namespace app
