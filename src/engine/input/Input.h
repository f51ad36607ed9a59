// What the user does with the pointer and the keyboard, frame by frame. The window feeds it, or a script does.
#pragma once

#include "base/Math.h"

#include <functional>
#include <span>
#include <string>
#include <variant>

namespace engine {

using namespace base;

// clang-format off
/// The letters follow each other in the order of the alphabet.
enum class Key {
    Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

/// What the mouse pointer looks like.
enum class PointerShape { Arrow, Text };

/// Positions are in screen units from the bottom-left corner.
namespace input {

struct PointerMoved {
    Vec2 position;
};
/// The mouse buttons: 0 left, which stands for the finger, 1 right, 2 middle.
struct PointerPressed {
    Vec2 position;
    int clicks = 1; ///< 2 for the second press of a double click, 3 for the third.
    bool shift = false;
    int button = 0;
};
struct PointerReleased {
    Vec2 position;
    int button = 0;
};
/// Positive notches go the way of a finger that moves left or down: towards the top of a list, or its right end.
struct WheelTurned {
    Vec2 notches;
};
struct KeyPressed {
    Key key;
    bool shift = false;
    bool control = false;
    bool repeat = false;
};
struct KeyReleased {
    Key key;
};
struct TextTyped {
    std::string text;
};
/// What an input method has so far; empty once it has finished or given up.
struct TextComposed {
    std::string text;
};

using Event = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyPressed, KeyReleased,
                           TextTyped, TextComposed>;

} // namespace input

/// How a touch has changed since the frame before.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, as the mouse stands for one.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};      ///< In screen units from the bottom-left corner.
    Vec2 deltaPosition{0}; ///< Since the frame before.
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    /// The event shows in the next frame.
    static void feed(input::Event event);
    /// Makes what was fed since the last call this frame's events.
    static void beginFrame();
    /// Forgets all events and states; the clipboard's hooks stay.
    static void reset();

    static std::span<const input::Event> events();

    /// Whether a shortcut key went down in this frame. Never in a frame that began with a text field focused.
    static bool keyDown(Key key);
    /// Hides a key of this frame from whoever asks later, so that one Escape closes one thing.
    static void consumeKey(Key key);
    /// Whether a key is down now, and whether it came up in this frame. Both are false, as `keyDown` is, in a frame
    /// that began with a text field focused.
    static bool keyHeld(Key key);
    static bool keyUp(Key key);

    /// The touches of this frame, polled: the mouse is one while its button is down, and in the frame in which the
    /// button comes up, with the phase `Ended`.
    static int touchCount();
    /// An index out of range gives an ended touch where the pointer is.
    static Touch touch(int index);
    /// Where the pointer was last, in screen units from the bottom-left corner.
    static Vec2 pointerPosition();

    /// Where the caret of the focused text field is on the screen; none while no field has the focus. The window shows
    /// the input method there.
    static std::optional<Rect> textCaret();
    static void setTextCaret(std::optional<Rect> caret);

    /// What the pointer looks like over what lies under it. The window shows it.
    static PointerShape pointerShape();
    static void setPointerShape(PointerShape shape);

    /// Without hooks the clipboard is private to the program.
    static void setClipboardHooks(std::function<std::string()> read, std::function<void(const std::string&)> write);
    static std::string clipboard();
    static void setClipboard(const std::string& text);
};

} // namespace engine
