// Marks the node from which a scene is heard.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// No sound has a place, so all sources are heard alike wherever it is, and also without one.
class AudioListener : public Component {};

} // namespace engine
