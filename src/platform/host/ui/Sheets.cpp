/*
 * Gives an open sheet the keyboard: it takes the focus, swallows key presses and closes on Escape
 * or Q.
 */
#include "platform/host/ui/Sheets.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace platform::host {

using namespace engine;

void Sheet::onEnable() {
    EventSystem::setSelected(node());
}

void Sheet::whileFocused() {
    const bool goesBack = Input::keyDown(Key::Escape) || Input::keyDown(Key::Q);
    for (const input::Event& event : Input::events())
        if (const auto* pressed = std::get_if<input::KeyPressed>(&event))
            Input::consumeKey(pressed->key);
    // Comes last, since cancelling may destroy this node.
    if (goesBack)
        cancel();
}

} // namespace platform::host
