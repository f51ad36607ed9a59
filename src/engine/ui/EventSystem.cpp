/*
 * Runs through the frame's input events in order and turns them into handler calls on nodes, by
 * way of one `Pointer` whose state lasts across frames. Each lookup takes the graphic under a
 * point and climbs to the nearest node with an enabled handler that accepts the event. A left
 * press fixes the target, moves update the hover and may turn the press into a drag, and the
 * release sends up, click and end of drag. The selected node is kept apart from this and is called
 * once after the frame's events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/graphics/HitTest.h"
#include "engine/input/Input.h"

#include <deque>

namespace engine {

REGISTER_COMPONENT(EventSystem);

namespace {

Ref<Node> nodeAt(Vec2 point) {
    const Graphic* graphic = graphicAt(point);
    if (!graphic)
        return {};
    const Ref<EventSystem> events = graphic->node().componentInParents<EventSystem>();
    // A graphic below a switched-off root still covers what lies behind it: the point then hits
    // nothing.
    return events && !events->enabled() ? nullptr : &graphic->node();
}

// Starts at the target itself and climbs to the root, asking `accepts` only of enabled handlers. A
// test that refuses them all therefore visits each one on the way up.
template <class Handler, class Test>
Ref<Node> receiverOf(const Ref<Node>& target, Test accepts) {
    for (Node* node = target.get(); node; node = node->parent())
        for (Component* component : node->components())
            if (auto* handler = dynamic_cast<Handler*>(component); handler && component->enabled() && accepts(*handler))
                return node;
    return {};
}

template <class Handler>
Ref<Node> receiverOf(const Ref<Node>& target) {
    return receiverOf<Handler>(target, [](const Handler&) { return true; });
}

/// The speed of the last tenth of a second, so that a drag which rests before the release does not fling.
class VelocityTracker {
public:
    void add(Vec2 position) {
        constexpr double window = 0.1;
        const double now = Time::now(Clock::Real);
        _samples.push_back({now, position});
        // The sample just added has age 0, so this stops before the queue is empty.
        while (now - _samples.front().time > window)
            _samples.pop_front();
    }

    Vec2 velocity() const {
        // Needs at least one sample, which the press adds before any move is tracked. A single
        // sample spans no time and gives 0; 30 points in 0.1 seconds give 300 a second.
        const auto span = static_cast<float>(_samples.back().time - _samples.front().time);
        return span > 0 ? (_samples.back().position - _samples.front().position) / span : Vec2(0);
    }

private:
    struct Sample {
        double time;
        Vec2 position;
    };
    std::deque<Sample> _samples;
};

class Pointer {
public:
    void operator()(const input::PointerMoved& moved) { moveTo(moved.position); }

    void operator()(const input::PointerPressed& pressed) {
        if (pressed.button != 0)
            return pressOther(pressed);
        // A second press without a release ends the first one where the pointer last was, so its
        // handlers still get their up and end of drag.
        if (_held)
            (*this)(input::PointerReleased{_event.position});
        // Must come before `_held` is set: only a pointer that is not held takes the node under it
        // as the new target.
        moveTo(pressed.position);
        _held = true;
        _tracker = {};
        _tracker.add(pressed.position);
        _event.pressPosition = pressed.position;
        _event.clicks = pressed.clicks;
        _event.shift = pressed.shift;

        bool stoppedMovement = false;
        // Refusing every handler lets the climb reach all of those above the target, so that each
        // can stop its own movement. If one did, the press is used up and no click follows.
        receiverOf<DragHandler>(_event.target, [&](DragHandler& handler) {
            stoppedMovement |= handler.catchMovement();
            return false;
        });
        _pressed = stoppedMovement ? nullptr : receiverOf<PressHandler>(_event.target);
        // Selected before the press is sent, as an `InputField` places its caret only when it
        // already has the focus. A press with no `SelectHandler` above it clears the selection.
        EventSystem::setSelected(receiverOf<SelectHandler>(_event.target));
        sendEvent(_pressed, &PressHandler::onPointerDown, _event);
    }

    void operator()(const input::PointerReleased& released) {
        if (released.button != 0)
            return releaseOther(released);
        if (!_held)
            return;
        // Still held here, so the last stretch counts as part of the drag and of its velocity.
        moveTo(released.position);
        _held = false;

        const Ref<Node> pressed = std::exchange(_pressed, {});
        // A node that takes both the press and the drag keeps its press, hence the test of
        // `_dragged`. Where no handler took the drag, a press that strayed past the threshold can
        // still click.
        const bool isClick = pressed && !_dragged && pressed == receiverOf<PressHandler>(nodeAt(released.position));
        sendEvent(pressed, &PressHandler::onPointerUp, _event);
        if (isClick)
            sendEvent(pressed, &PressHandler::onPointerClick, _event);
        sendEvent(std::exchange(_dragged, {}), &DragHandler::onEndDrag, _event);
        // Lowered last, so that the handlers above can tell the end of a drag from a tap.
        _event.dragging = false;
    }

    void operator()(const input::WheelTurned& turned) {
        PointerEvent event{.position = _event.position, .delta = turned.notches, .target = nodeAt(_event.position)};
        const auto accepts = [&](const WheelHandler& handler) { return handler.acceptsWheel(event); };
        Ref<Node> receiver = receiverOf<WheelHandler>(event.target, accepts);
        // When no handler accepts the turn, the nearest one gets it all the same.
        sendEvent(receiver ? receiver : receiverOf<WheelHandler>(event.target), &WheelHandler::onScroll, event);
    }

    // The visit needs an overload for each kind of event; keys and text are read by the focused
    // node in `whileFocused`.
    void operator()(const auto& /*keyboard*/) {}

    /// That of the node under the pointer, which may have gone or been hidden since the pointer last moved.
    PointerShape shape() const {
        if (!_hovered || !_hovered->activeInHierarchy())
            return PointerShape::Arrow;
        for (Component* component : _hovered->components())
            if (auto* handler = dynamic_cast<HoverHandler*>(component); handler && component->isActiveAndEnabled())
                if (const PointerShape shape = handler->pointerShape(); shape != PointerShape::Arrow)
                    return shape;
        return PointerShape::Arrow;
    }

private:
    /// The right and middle buttons press and click only the handlers that take them.
    void pressOther(const input::PointerPressed& pressed) {
        moveTo(pressed.position);
        // An event of its own, since `_event` may be describing a left press or drag that is still
        // going on.
        PointerEvent event{.position = pressed.position,
                           .pressPosition = pressed.position,
                           .target = nodeAt(pressed.position),
                           .clicks = pressed.clicks,
                           .shift = pressed.shift,
                           .button = pressed.button};
        _other = receiverOf<PressHandler>(event.target, takes(pressed.button));
        _otherButton = pressed.button;
        sendEvent(_other, &PressHandler::onPointerDown, event);
    }

    void releaseOther(const input::PointerReleased& released) {
        if (released.button != _otherButton)
            return;
        moveTo(released.position);
        PointerEvent event{
            .position = released.position, .target = nodeAt(released.position), .button = released.button};
        const Ref<Node> pressed = std::exchange(_other, {});
        sendEvent(pressed, &PressHandler::onPointerUp, event);
        if (pressed && pressed == receiverOf<PressHandler>(event.target, takes(released.button)))
            sendEvent(pressed, &PressHandler::onPointerClick, event);
    }

    static std::function<bool(const PressHandler&)> takes(int button) {
        return [button](const PressHandler& handler) { return handler.acceptsButton(button); };
    }

    void moveTo(Vec2 position) {
        // `exchange` stores the new position and returns the old one: from (10, 5) to (13, 5) the
        // delta is (3, 0).
        _event.delta = position - std::exchange(_event.position, position);
        const Ref<Node> under = nodeAt(position);
        if (const Ref<Node> hovered = receiverOf<HoverHandler>(under); hovered != _hovered) {
            sendEvent(std::exchange(_hovered, hovered), &HoverHandler::onPointerExit, _event);
            sendEvent(hovered, &HoverHandler::onPointerEnter, _event);
        }
        if (!_held) {
            _event.target = under;
            return;
        }

        _tracker.add(position);
        _event.velocity = _tracker.velocity();
        // Measured from the press and not from the last move, so slow steps add up. Once set,
        // `dragging` holds until the release, even if the pointer comes back.
        if (!_event.dragging && glm::distance(position, _event.pressPosition) >= EventSystem::dragThreshold)
            beginDrag();
        if (_event.delta != Vec2(0))
            sendEvent(_dragged, &DragHandler::onDrag, _event);
    }

    void beginDrag() {
        _event.dragging = true;
        // Handlers that want this very drag go first, even those further up; failing that, the
        // nearest takes it.
        _dragged =
            receiverOf<DragHandler>(_event.target, [&](DragHandler& handler) { return handler.acceptsDrag(_event); });
        if (!_dragged)
            _dragged = receiverOf<DragHandler>(_event.target);
        // The press is taken back from a node that loses the pointer to another's drag: it gets
        // its up but no click, as `_pressed` is now empty.
        if (_dragged && _dragged != _pressed)
            sendEvent(std::exchange(_pressed, {}), &PressHandler::onPointerUp, _event);
        sendEvent(_dragged, &DragHandler::onBeginDrag, _event);
    }

    PointerEvent _event;
    VelocityTracker _tracker;
    Ref<Node> _hovered, _pressed, _dragged;
    bool _held = false;
    /// The node that a right or middle press went to, and its button.
    Ref<Node> _other;
    int _otherButton = -1;
};

Pointer pointer;
Ref<Node> selectedNode;

} // namespace

void EventSystem::dispatch() {
    // `pointer` is visited as an lvalue, so what it holds carries over to the next event and the
    // next frame.
    for (const input::Event& event : Input::events())
        std::visit(pointer, event);
    Input::setPointerShape(pointer.shape());
    // A hidden node is dropped without `onFocusLost`; a handler with state to clear does that when
    // it is disabled, as `InputField` does.
    if (selectedNode && !selectedNode->activeInHierarchy())
        selectedNode = nullptr;
    sendEvent(selectedNode, &SelectHandler::whileFocused);
}

Ref<Node> EventSystem::selected() {
    return selectedNode;
}

void EventSystem::setSelected(const Ref<Node>& node) {
    if (node == selectedNode)
        return;
    // The new node is stored before the old one hears of it, so an old one that would clear its
    // own selection sees that it has passed on.
    sendEvent(std::exchange(selectedNode, node), &SelectHandler::onFocusLost);
    // Reads `selectedNode` again, since the call above may have changed the selection.
    sendEvent(selectedNode, &SelectHandler::onFocusGained);
}

} // namespace engine
