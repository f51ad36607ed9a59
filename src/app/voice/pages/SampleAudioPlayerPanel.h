// A small page that plays one sample recording.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

namespace app {

/// Its argument is a JSON object with the texts "path" (a file or an address), "title" and "level".
class SampleAudioPlayerPanel : public BasePanel {
public:
    static void describe(engine::Schema<SampleAudioPlayerPanel> schema);

    void onStart() override;
    void onDestroy() override;

    void OnAudioProgressCallback(float curtime, float totalTime);
    void OnAudioPlayEndCallback();

private:
    void play();
    void playOrPause();
    void close();

    engine::Sprite _playSprite;
    engine::Sprite _pauseSprite;
    engine::Ref<engine::Image> _playImage;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _duration;

    std::string _path;
    bool _hasEnded = false;
    double _nextPlayTap = 0;
};

} // namespace app
