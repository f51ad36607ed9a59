// Nodes that the user moves with a finger.
#pragma once

#include "app/widgets/clicks/DoubleClickRule.h"
#include "engine/ui/PointerHandlers.h"

namespace app {

class UIDrag : public engine::Component, public engine::DragHandler {
public:
    static void describe(engine::Schema<UIDrag> schema);

    bool acceptsDrag(const engine::PointerEvent&) const override { return canDrag; }
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override { onDrag(event); }

    bool canDrag = true;
    /// Keeps the point at which the node was grabbed under the finger, and not its pivot.
    bool m_isPrecision = true;

private:
    base::Vec2 _grabOffset{0};
};

/// A floating window, anchored to the top left with its pivot in the middle. It stays put while it fills the screen.
class OnScreenUIDrag : public engine::Component, public engine::DragHandler, public engine::PressHandler {
public:
    using TapCallback = engine::Callback<void(engine::Node&)>;

    static void describe(engine::Schema<OnScreenUIDrag> schema);

    /// The area in which it stays: by default the canvas. The offset counts right and down.
    void SetMaxRectAndOffset(base::Vec2 size, base::Vec2 offset);
    void SetMaxRect(base::Vec2 size) { _area = size; }
    void SetOffset(base::Vec2 offset) { _areaOffset = offset; }
    void OnDoubleClick(TapCallback doubleTap, TapCallback singleTap);
    /// The size that counts as full screen.
    base::Vec2 screenSize() const;

    void onBeginDrag(const engine::PointerEvent&) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;

    /// Full screen is then the largest 16:9 picture.
    bool isInLiveMode = false;
    TapCallback onClick;
    TapCallback onDoubleClickAction;
    float clickedInterval = 0.5f;

private:
    base::Vec2 canvasSize() const;
    bool isFullScreen() const;
    void reportTap();
    void reportDoubleTap();

    std::optional<base::Vec2> _area;
    base::Vec2 _areaOffset{0};
    bool _wasDragged = false;
    DoubleClickRule _doubleClickRule;
};

} // namespace app
