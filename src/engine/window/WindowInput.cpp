/*
 * Turns one SDL event at a time into the engine event that matches it, or into nothing.
 * `translateInput` picks by event type: it builds motion, wheel and text events itself and hands
 * keys to `translateKey` and buttons to `translateButton`. Pointer places go through
 * `Screen::fromWindow` with the window size that the caller passes. Nothing is remembered between
 * calls.
 */
#include "engine/window/WindowInput.h"

#include "engine/render/Screen.h"

#include <algorithm>

#include <SDL.h>

namespace engine {
namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Escape},
                                                           {SDLK_AC_BACK, Key::Escape},
                                                           {SDLK_RETURN, Key::Enter},
                                                           {SDLK_KP_ENTER, Key::Enter},
                                                           {SDLK_BACKSPACE, Key::Backspace},
                                                           {SDLK_DELETE, Key::Delete},
                                                           {SDLK_TAB, Key::Tab},
                                                           {SDLK_SPACE, Key::Space},
                                                           {SDLK_LEFT, Key::Left},
                                                           {SDLK_RIGHT, Key::Right},
                                                           {SDLK_UP, Key::Up},
                                                           {SDLK_DOWN, Key::Down},
                                                           {SDLK_HOME, Key::Home},
                                                           {SDLK_END, Key::End}};
    // Letters are reckoned by offset, so `Key` must list A to Z in a row: `SDLK_c` is `SDLK_a` + 2
    // and gives `Key::A` + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    for (const auto& [known, key] : keys)
        if (known == code)
            return key;
    // A digit, for example, ends here and makes no key event; what it types still comes as
    // `SDL_TEXTINPUT`.
    return std::nullopt;
}

std::optional<input::Event> translateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = keyOf(event.keysym.sym);
    if (!key)
        return std::nullopt;
    if (event.state == SDL_RELEASED)
        return input::KeyReleased{*key};
    // Each mask covers the left and the right modifier key, hence the test against zero.
    return input::KeyPressed{.key = *key,
                             .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                             .control = (event.keysym.mod & KMOD_CTRL) != 0,
                             .repeat = event.repeat != 0};
}

std::optional<input::Event> translateButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    // A mouse's back button goes back, as the back key does.
    if (event.button == SDL_BUTTON_X1) {
        if (event.state == SDL_PRESSED)
            return input::KeyPressed{Key::Escape};
        return input::KeyReleased{Key::Escape};
    }
    // The pointer's button numbers, from SDL's.
    constexpr std::pair<int, int> buttons[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    // SDL numbers the middle button 2 and the right one 3, the other way round from here, so a
    // table is used and not a subtraction. Buttons outside it are dropped.
    const auto found = std::ranges::find(buttons, int(event.button), &std::pair<int, int>::first);
    if (found == std::end(buttons))
        return std::nullopt;
    const Vec2 position = Screen::fromWindow({event.x, event.y}, windowSize);
    // SDL's button event carries no modifiers, so shift is read from the keyboard state at the
    // time of this call.
    if (event.state == SDL_PRESSED)
        return input::PointerPressed{position, event.clicks, (SDL_GetModState() & KMOD_SHIFT) != 0, found->second};
    return input::PointerReleased{position, found->second};
}

} // namespace

// Call it once for each event: the cases that free memory leave the old pointer in `event`.
std::optional<input::Event> translateInput(SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return input::PointerMoved{Screen::fromWindow({event.motion.x, event.motion.y}, windowSize)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return translateButton(event.button, windowSize);
    case SDL_MOUSEWHEEL: return input::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translateKey(event.key);
    case SDL_TEXTINPUT: return input::TextTyped{event.text.text};
    case SDL_TEXTEDITING: return input::TextComposed{event.edit.text};
    // This variant holds its text in memory that the receiver must free, unlike `SDL_TEXTEDITING`,
    // whose text lies within the event. The text has to be read before it is freed.
    case SDL_TEXTEDITING_EXT: {
        input::TextComposed composed{event.editExt.text};
        SDL_free(event.editExt.text);
        return composed;
    }
    // A file or a text dragged onto the window opens nothing here.
    case SDL_DROPFILE:
    case SDL_DROPTEXT: SDL_free(event.drop.file); return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace engine
