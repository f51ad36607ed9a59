// A developer's screen for trying out the audio engine's track player.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace app {

class AudioDemo : public engine::Component {
public:
    static void describe(engine::Schema<AudioDemo> schema);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void clearAllTracks();
    void addAudioFile();
    void addAudioFileArr();
    void chooseSpeed(float speed);
    void applySpeed();
    void playTrack(int index);
    void stopTrack(int index);

    engine::Ref<engine::Text> _speedLabel;
    float _speedValue = 1;
};

} // namespace app
