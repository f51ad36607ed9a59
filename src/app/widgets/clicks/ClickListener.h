// The click handler of nearly every button: `ClickListener::Get(back, 2).onClick = bind(&Page::onBack)`.
#pragma once

#include "app/widgets/clicks/DoubleClickRule.h"
#include "app/widgets/clicks/TapTarget.h"

namespace app {

class ClickListener : public TapTarget {
public:
    using EventHandler = engine::Callback<void(engine::Node&)>;
    using EventHandler2 = engine::Callback<void(engine::Node&, const engine::PointerEvent&)>;

    /// The node's listener, added if need be. Its next click is accepted whenever it comes.
    static ClickListener& Get(const engine::Ref<engine::Node>& node, float safeTime = 0);

    void OnDoubleClick(EventHandler doubleClick, EventHandler onceClick = {});

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent& event) override;

    /// Not called within `safeTime` seconds of game time after its last call; the others hear every click.
    EventHandler onClick;
    float safeTime = 0;

    engine::Action onClickAction;
    EventHandler2 onClickCarryEventData;
    EventHandler onClickDown;
    EventHandler onClickUp;

    EventHandler onDoubleClickAction;
    /// Called only while there is a double-click action.
    EventHandler onOnceClickAction;
    float clickedInterval = 0.5f;

private:
    void reportOnceClick();
    void reportDoubleClick();

    std::optional<double> _lastClickTime;
    DoubleClickRule _doubleClickRule;
};

} // namespace app
