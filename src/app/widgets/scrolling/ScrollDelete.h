// Lets a row of a list slide to the left, to uncover a delete control behind it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace app {

/// The drags that it declines go on to the list.
class ScrollDelete : public engine::Component, public engine::DragHandler {
public:
    static void describe(engine::Schema<ScrollDelete> schema);

    bool acceptsDrag(const engine::PointerEvent& event) const override { return enable && event.movedSideways(); }
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent&) override;
    void onDisable() override { close(); }

    /// At once, as a row needs that is bound to another item.
    void close();

    bool enable = true;

private:
    float _offset = 0;
    engine::Tween _snap;
};

} // namespace app
