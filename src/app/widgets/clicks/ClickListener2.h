// Tells a long press from a click.
#pragma once

#include "app/widgets/clicks/TapTarget.h"

namespace app {

class ClickListener2 : public TapTarget, public engine::HoverHandler {
public:
    static ClickListener2& Get(const engine::Ref<engine::Node>& node) { return attachTo<ClickListener2>(node); }

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent&) override;
    void onPointerExit(const engine::PointerEvent&) override;
    void onDisable() override;
    void update() override;

    float pressDurationTime = 0.8f;
    /// Whether a click that waits is held back for as long as a long press lasts.
    bool responseOnceByPress = false;
    /// A click waits this long, and is dropped together with any that follows meanwhile.
    float doubleClickIntervalTime = 0.01f;
    engine::Action onPress;
    engine::Action onClick;

private:
    std::optional<float> _heldSeconds;
    bool _isLongPress = false;
    int _waitingClicks = 0;
    float _waitedSeconds = 0;
};

} // namespace app
