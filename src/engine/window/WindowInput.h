// Turns the window's mouse, keyboard and input-method events into the engine's own.
#pragma once

#include "engine/input/Input.h"

#include <optional>

union SDL_Event;

namespace engine {

/// None for an event that is no input. Frees what the event owns.
std::optional<input::Event> translateInput(SDL_Event& event, Vec2 windowSize);

} // namespace engine
