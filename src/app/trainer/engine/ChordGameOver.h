// The end event that the trainer's chord games share: the game that ended and its counts (a game that does not time
// the learner reports a tempo of 0 and full marks).
#pragma once

#include "engine/core/Callback.h"

namespace engine {
class Component;
}

namespace app {

using ChordGameOverEvent = engine::Callback<void(engine::Component* practice, int tempo, int count, int perfect,
                                                 int early, int later, int error)>;

} // namespace app
