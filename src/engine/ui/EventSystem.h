// Turns the frame's input into presses, taps, drags and focus changes of nodes.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace engine {

/// On a root node, such as a scene's canvas, it is a switch: while it is off, nothing below that root gets events.
class EventSystem : public Component {
public:
    /// How far the pointer must move before a press becomes a drag.
    static constexpr float dragThreshold = 10;

    /// The frame's step, after `Input::beginFrame`.
    static void dispatch();

    static Ref<Node> selected();
    static void setSelected(const Ref<Node>& node);
};

} // namespace engine
