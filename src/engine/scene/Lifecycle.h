// Runs the hooks of components in their order, and frees what was destroyed. For the engine's own use.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Lifecycle {
public:
    /// Runs whichever of `onCreate`, `onEnable` and `onDisable` the component's flags now call for.
    static void refresh(Component& component);
    /// Runs the last hooks.
    static void end(Component& component);

    static void startPending();
    static void update();
    static void lateUpdate();
    /// The soonest `updateDueIn` of the components that are stepped; none when none is.
    static std::optional<double> restSeconds();

    static void destroyAtFrameEnd(Node& node);
    /// Takes over a destroyed object, which code further up the stack may still be using.
    static void bury(Object* object);
    static void finishFrame();

private:
    static void step(bool ComponentType::*wanted, void (Component::*hook)());
};

} // namespace engine
