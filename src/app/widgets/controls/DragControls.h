// Nodes that the user moves with a finger.
#pragma once

#include "app/widgets/clicks/DoubleClickRule.h"
#include "engine/ui/PointerHandlers.h"

namespace app {

class UIDrag : public Component, public DragHandler {
public:
    static void describe(Schema<UIDrag> schema);

    bool acceptsDrag(const PointerEvent&) const override { return canDrag; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override { onDrag(event); }

    bool canDrag = true;
    /// Keeps the point at which the node was grabbed under the finger, and not its pivot.
    bool m_isPrecision = true;

private:
    Vec2 _grabOffset{0};
};

/// A floating window, anchored to the top left with its pivot in the middle. It stays put while it fills the screen.
class OnScreenUIDrag : public Component, public DragHandler, public PressHandler {
public:
    using TapCallback = Callback<void(Node&)>;

    static void describe(Schema<OnScreenUIDrag> schema);

    /// The area in which it stays: by default the canvas. The offset counts right and down.
    void SetMaxRectAndOffset(Vec2 size, Vec2 offset);
    void SetMaxRect(Vec2 size) { _area = size; }
    void SetOffset(Vec2 offset) { _areaOffset = offset; }
    void OnDoubleClick(TapCallback doubleTap, TapCallback singleTap);
    /// The size that counts as full screen.
    Vec2 screenSize() const;

    void onBeginDrag(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

    /// Full screen is then the largest 16:9 picture.
    bool isInLiveMode = false;
    TapCallback onClick;
    TapCallback onDoubleClickAction;
    float clickedInterval = 0.5f;

private:
    Vec2 canvasSize() const;
    bool isFullScreen() const;
    void reportTap();
    void reportDoubleTap();

    std::optional<Vec2> _area;
    Vec2 _areaOffset{0};
    bool _wasDragged = false;
    DoubleClickRule _doubleClickRule;
};

} // namespace app
