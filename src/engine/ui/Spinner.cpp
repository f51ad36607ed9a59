// Turns its node, as the ring that says that something is loading.
#include "engine/scene/Component.h"

namespace engine {

class Spinner : public Component {
    void update() override {
        constexpr double degreesPerSecond = 400;
        node().setLocalEulerAngles({0, 0, -std::fmod(Time::now(Clock::Real) * degreesPerSecond, 360)});
    }
};
REGISTER_COMPONENT(Spinner);

} // namespace engine
