/*
 * Collects input events as they are fed and turns them into a state that holds still for a frame.
 * `feed` only queues; `beginFrame` swaps the queue in, clears what lasts one frame, and applies
 * the events in order to the keys and the pointer. The queries then read that one shared state, so
 * `beginFrame` must run once a frame before them. The clipboard is kept apart from it.
 */
#include "engine/input/Input.h"

#include "base/Log.h"

#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The mouse as a finger, from frame to frame.
struct Pointer {
    bool down = false;
    Vec2 position{0};
    Vec2 lastPosition{0};
    bool began = false;
    bool ended = false;
    bool endsNext = false; ///< Pressed and released in one frame: the touch begins in it and ends in the next.

    void startFrame() {
        lastPosition = position;
        began = false;
        // A press and release within frame 1 set `began` and `endsNext`. Frame 2 turns the latter
        // into `ended`, and in frame 3 there is no touch.
        ended = std::exchange(endsNext, false);
    }

    std::optional<Touch> touch() const {
        // `down` is already false in the frame that reports the end, so the two flags keep the
        // touch alive for it.
        if (!down && !began && !ended)
            return std::nullopt;
        const TouchPhase phase = began                      ? TouchPhase::Began
                                 : ended                    ? TouchPhase::Ended
                                 : position != lastPosition ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
        return Touch{0, position, position - lastPosition, phase};
    }
};

struct State {
    std::vector<input::Event> fed;
    std::vector<input::Event> events;
    std::set<Key> keysDown;
    std::set<Key> keysHeld;
    std::set<Key> keysUp;
    bool typing = false; ///< A text field had the focus as the frame began.
    Pointer pointer;
    std::optional<Rect> textCaret;
    PointerShape pointerShape = PointerShape::Arrow;

    void apply(const input::KeyPressed& event) {
        // Held keys are tracked even while a text field has the focus, so that they are right once
        // it loses it. Only the shortcut sets are left alone, and a repeat is no new press.
        keysHeld.insert(event.key);
        if (textCaret || event.repeat)
            return;
        keysDown.insert(event.key);
    }

    void apply(const input::KeyReleased& event) {
        // `erase` returns 0 for a key that was not held, so a release whose press was never seen,
        // or came before a `reset`, does not count.
        if (keysHeld.erase(event.key) && !textCaret)
            keysUp.insert(event.key);
    }

    /// Only the left button is a finger on the screen.
    void apply(const input::PointerPressed& event) {
        pointer.position = event.position;
        if (event.button != 0)
            return;
        if (!pointer.down)
            pointer.began = true;
        pointer.down = true;
    }

    void apply(const input::PointerMoved& event) { pointer.position = event.position; }

    void apply(const input::PointerReleased& event) {
        pointer.position = event.position;
        // The position follows every button, but only a left release that matches a press ends the
        // touch.
        if (!pointer.down || event.button != 0)
            return;
        pointer.down = false;
        (pointer.began ? pointer.endsNext : pointer.ended) = true;
    }

    /// The other events leave no state behind.
    void apply(const auto&) {}
};

struct Clipboard {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
    std::string text;
};

State state;
Clipboard sharedClipboard;

} // namespace

void Input::feed(input::Event event) {
    state.fed.push_back(std::move(event));
}

void Input::beginFrame() {
    // Events fed from here on wait for the next frame.
    state.events = std::exchange(state.fed, {});
    state.keysDown.clear();
    state.keysUp.clear();
    // Taken once, because the caret may change during the frame while `keyHeld` must keep giving
    // the same answer.
    state.typing = state.textCaret.has_value();
    // Must come before the events are applied, as it clears the flags they set.
    state.pointer.startFrame();
    for (const input::Event& event : state.events)
        std::visit([](const auto& each) { state.apply(each); }, event);
}

void Input::reset() {
    // The caret and the pointer's shape go back to their defaults too.
    state = {};
}

std::span<const input::Event> Input::events() {
    // The span points into the frame's own list, so it is good only until the next `beginFrame` or
    // `reset`.
    return state.events;
}

bool Input::keyDown(Key key) {
    return state.keysDown.contains(key);
}

void Input::consumeKey(Key key) {
    // Only `keyDown` forgets the key; it still shows in `keyHeld` and `events`.
    state.keysDown.erase(key);
}

bool Input::keyHeld(Key key) {
    return !state.typing && state.keysHeld.contains(key);
}

bool Input::keyUp(Key key) {
    return state.keysUp.contains(key);
}

int Input::touchCount() {
    return state.pointer.touch() ? 1 : 0;
}

Touch Input::touch(int index) {
    if (const std::optional<Touch> touch = state.pointer.touch(); touch && index == 0)
        return *touch;
    logWarning("There is no touch {} of {}", index, touchCount());
    return {0, state.pointer.position, Vec2(0), TouchPhase::Ended};
}

Vec2 Input::pointerPosition() {
    return state.pointer.position;
}

std::optional<Rect> Input::textCaret() {
    return state.textCaret;
}

void Input::setTextCaret(std::optional<Rect> caret) {
    state.textCaret = caret;
}

PointerShape Input::pointerShape() {
    return state.pointerShape;
}

void Input::setPointerShape(PointerShape shape) {
    state.pointerShape = shape;
}

void Input::setClipboardHooks(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    sharedClipboard.read = std::move(read);
    sharedClipboard.write = std::move(write);
}

std::string Input::clipboard() {
    return sharedClipboard.read ? sharedClipboard.read() : sharedClipboard.text;
}

void Input::setClipboard(const std::string& text) {
    // The text is kept even with a write hook, as `clipboard` falls back on it when there is no
    // read hook.
    sharedClipboard.text = text;
    if (sharedClipboard.write)
        sharedClipboard.write(text);
}

} // namespace engine
