// The page that measures the device's audio latency, once, before the first graded run.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace app {

/// Its argument is an `Action`: the step that goes on once the latency is known.
class AudioDelayTestPanel : public BasePanel {
public:
    /// The host's media volume, in its own steps. The launch connects it; without it any volume will do.
    struct Host {
        engine::Callback<int()> getCurrentVolume;
        engine::Callback<int()> getMaxVolume;
        engine::Callback<void(int volume)> setStreamVolume;
        /// Registers or unregisters the receivers of volume and headset changes.
        engine::Callback<void(bool on)> sendEvents;
        /// Without it the test takes a microphone to be there.
        engine::Callback<bool()> hasMicrophone;
    };
    static inline Host host;

    static void describe(engine::Schema<AudioDelayTestPanel> schema);

    void onStart() override;
    void update() override;
    void onDestroy() override;

    void OnClick();
    void OnBackButtonClick();
    void back();

private:
    enum class Mode { Ready, TooQuiet, Testing };

    engine::Task createTest();
    bool isTooQuiet(int volume) const;
    void onVolumeChange(int volume);
    void onHeadsetStatus(int status);
    void showInstruction();
    void onMeasured(float, float delay);

    engine::Ref<engine::Text> _contentText;
    engine::Ref<engine::CanvasGroup> _loadingIcon;
    engine::Ref<engine::CanvasGroup> _doneIcon;
    engine::Ref<engine::Node> _buttonObj;

    Mode _mode = Mode::Ready;
    bool _isFinish = false;
    int _curVolume = 0;
    int _maxVolume = 0;
    engine::Tween _spin;
};

} // namespace app
