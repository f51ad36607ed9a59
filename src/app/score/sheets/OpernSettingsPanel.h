// A bottom sheet of score settings. It owns none of them, and reports every change to whoever opened it.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "engine/ui/Slider.h"

namespace engine {
class Text;
} // namespace engine

namespace app {

class OpernSettingsPanel : public BasePanel {
public:
    /// The types 0 to 3 are the switches. The notation is on while its second label shows; only the speed has progress.
    using OpernActionCallBack = engine::Callback<void(int type, bool isOn, int progress)>;
    static constexpr int notationType = 4;
    static constexpr int speedType = 5;

    static void describe(engine::Schema<OpernSettingsPanel> schema);

    /// Sets the speed, or flips any other control whatever `isOn` says. Nothing is reported.
    void SetSwitchOn(int type, bool isOn, int progress);

    void onStart() override;
    void update() override;

    OpernActionCallBack callback;

private:
    void OnSwitchClick(int type);
    void onSpeedChanged(float value);
    /// As it is reported: the slider's value cut to a whole number.
    void showSpeed();
    /// Gives the new state.
    bool flip(int type);
    void close();

    engine::Ref<engine::Node> _containerPanel;
    /// By type.
    std::vector<engine::Ref<engine::Node>> _controls;
    engine::Ref<engine::Slider> _speedSlider;
    engine::Ref<engine::Text> _speedText;
    std::array<bool, notationType + 1> _isOn{};
};

} // namespace app
