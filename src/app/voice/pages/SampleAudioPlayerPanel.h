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
    static void describe(Schema<SampleAudioPlayerPanel> schema);

    void onStart() override;
    void onDestroy() override;

    void OnAudioProgressCallback(float curtime, float totalTime);
    void OnAudioPlayEndCallback();

private:
    void play();
    void playOrPause();
    void close();

    Sprite _playSprite;
    Sprite _pauseSprite;
    Ref<Image> _playImage;
    Ref<Slider> _slider;
    Ref<Text> _title;
    Ref<Text> _level;
    Ref<Text> _duration;

    std::string _path;
    bool _hasEnded = false;
    double _nextPlayTap = 0;
};

} // namespace app
