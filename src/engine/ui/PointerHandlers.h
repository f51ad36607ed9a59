// The interfaces through which components receive the pointer and the focus.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

/// In screen units, y up.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};    ///< Since the event before; for the wheel, its notches.
    Vec2 velocity{0}; ///< Per second, over the last moments of a drag.
    Ref<Node> target; ///< The node under the pointer, or under the press while one lasts.
    bool dragging = false;
    int clicks = 1;     ///< Of the press: 2 for the second of a double click.
    bool shift = false; ///< Held at the press.
    int button = 0;     ///< Of the press: 0 left (the finger), 1 right, 2 middle.

    bool movedSideways() const {
        return std::abs(position.x - pressPosition.x) > std::abs(position.y - pressPosition.y);
    }
    Vec2 positionIn(const Node& node) const { return node.toLocal({position, 0}); }
};

// An event goes to the nearest node at or above its target that has such a handler, and there to all of them.

class PressHandler {
public:
    /// Only the left button, the finger, presses a control; a handler that takes the others says so. They neither drag
    /// nor select.
    virtual bool acceptsButton(int button) const { return button == 0; }
    virtual void onPointerDown(const PointerEvent&) {}
    /// Also when a drag of another node takes the press away.
    virtual void onPointerUp(const PointerEvent&) {}
    /// After the release, if that is on the same node.
    virtual void onPointerClick(const PointerEvent&) {}
};

class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    /// While the pointer is over the node.
    virtual PointerShape pointerShape() const { return PointerShape::Arrow; }
};

class DragHandler {
public:
    /// At a press anywhere below. True when that stopped a movement, so that the press is no tap.
    virtual bool catchMovement() { return false; }
    /// A drag that is declined goes on to the handlers further up.
    virtual bool acceptsDrag(const PointerEvent&) const { return true; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual bool acceptsWheel(const PointerEvent&) const { return true; }
    virtual void onScroll(const PointerEvent&) {}
};

/// A press gives such a node the focus; a press elsewhere takes it away.
class SelectHandler {
public:
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}
    /// Every frame while it has the focus.
    virtual void whileFocused() {}
};

/// Calls a hook of the node's enabled handlers: `sendEvent(list, &DragHandler::onDrag, event)`.
template <class Handler, class Result, class... Parameters, class... Args>
void sendEvent(const Ref<Node>& node, Result (Handler::*hook)(Parameters...), const Args&... args) {
    if (!node)
        return;
    for (Component* component : std::vector(node->components().begin(), node->components().end()))
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->isActiveAndEnabled())
            guarded([&] { (handler->*hook)(args...); });
}

} // namespace engine
