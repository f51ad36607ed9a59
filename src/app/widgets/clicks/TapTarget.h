// The base of the components that make any node tappable: it shows the press.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace app {

class TapTarget : public engine::Component, public engine::PressHandler {
public:
    void onPointerDown(const engine::PointerEvent&) override { showPress(true); }
    void onPointerUp(const engine::PointerEvent&) override { showPress(false); }
    void onDisable() override { showPress(false); }

protected:
    /// The node's `T`, added if need be. The node then catches the pointer, be it a text, an icon or a bare rectangle.
    template <class T>
    static T& attachTo(const engine::Ref<engine::Node>& node) {
        catchPointer(*node);
        return node->ensureComponent<T>();
    }

private:
    static void catchPointer(engine::Node& node);
    void showPress(bool pressed);

    bool _showsPress = false;
};

} // namespace app
