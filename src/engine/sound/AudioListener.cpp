#include "engine/sound/AudioListener.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

} // namespace engine
