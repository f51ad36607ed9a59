// A component that takes part in drawing: it shows something, or changes how the nodes below it are shown.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class Graphic;
class Outline;

/// What a node hands down to its children.
struct Inherited {
    Clip clip; ///< In screen units.
    float opacity = 1;
    bool takesPointer = true;
};

/// What the enabled visuals of one node say about it.
struct Appearance {
    Inherited inherited;
    Canvas* canvas = nullptr;
    const Outline* outline = nullptr;
    std::optional<RoundedRect> mask; ///< In the node's space.
    bool hidesOwnGraphics = false;
};

class Visual : public Component {
public:
    virtual void shape(Appearance&) {}
    virtual Graphic* asGraphic() { return nullptr; }
};

} // namespace engine
