// Lets a row of a list slide to the left, to uncover a delete control behind it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace app {

using namespace engine;

/// The drags that it declines go on to the list.
class ScrollDelete : public Component, public DragHandler {
public:
    static void describe(Schema<ScrollDelete> schema);

    bool acceptsDrag(const PointerEvent& event) const override { return enable && event.movedSideways(); }
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;
    void onDisable() override { close(); }

    /// At once, as a row needs that is bound to another item.
    void close();

    bool enable = true;

private:
    float _offset = 0;
    Tween _snap;
};

} // namespace app
