// Tells a node's presses and releases to whoever asks, whatever the button: a push-to-talk key needs both.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace app::ToolkitUtils {

using namespace engine;

class CUIPointer : public Component, public PressHandler {
public:
    /// The node's own, added when missing, with `index` kept in it.
    static CUIPointer& Get(Node& node, int index);

    void onPointerDown(const PointerEvent&) override { onPress(*this); }
    void onPointerUp(const PointerEvent&) override { onLift(*this); }

    int index = 0;
    Callback<void(CUIPointer&)> onPress;
    Callback<void(CUIPointer&)> onLift;
};

} // namespace app::ToolkitUtils
