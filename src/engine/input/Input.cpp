#include "engine/input/Input.h"

#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct State {
    std::vector<input::Event> fed;
    std::vector<input::Event> events;
    std::set<Key> keysDown;
    std::optional<Rect> textCaret;
    PointerShape pointerShape = PointerShape::Arrow;

    void apply(const input::KeyPressed& event) {
        if (textCaret || event.repeat)
            return;
        keysDown.insert(event.key);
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
    state.events = std::exchange(state.fed, {});
    state.keysDown.clear();
    for (const input::Event& event : state.events)
        std::visit([](const auto& each) { state.apply(each); }, event);
}

void Input::reset() {
    state = {};
}

std::span<const input::Event> Input::events() {
    return state.events;
}

bool Input::keyDown(Key key) {
    return state.keysDown.contains(key);
}

void Input::consumeKey(Key key) {
    state.keysDown.erase(key);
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
    sharedClipboard.text = text;
    if (sharedClipboard.write)
        sharedClipboard.write(text);
}

} // namespace engine
