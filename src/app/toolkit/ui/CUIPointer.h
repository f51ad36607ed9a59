// Turns the pointer events of its node into callback fields, split by mouse button, and can pass drags on to the
// components of another node.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace app::ToolkitUtils {

class CUIPointer : public engine::Component,
                   public engine::PressHandler,
                   public engine::HoverHandler,
                   public engine::DragHandler,
                   public engine::SelectHandler {
public:
    using PointerCallback = engine::Callback<void(CUIPointer&)>;

    static void describe(engine::Schema<CUIPointer> schema);

    /// The node's pointer, added when it has none, tagged with `index`.
    static CUIPointer& Get(engine::Node& node, int index);

    PointerCallback onClick, onClickLeft, onClickRight, onClickMiddle;
    PointerCallback onPress, onPressLeft, onPressRight, onPressMiddle;
    PointerCallback onInto;
    PointerCallback onleave;
    PointerCallback onLift, onLiftLeft, onLiftRight, onLiftMiddle;
    PointerCallback onSelect, onUpdateSelect;
    PointerCallback onDragBeginEvent, onDragEvent, onDragEndEvent;

    /// Whose components get the drags too, before this one's callbacks; none to keep them here.
    const engine::Ref<engine::Node>& o_dragRoot() const { return _dragRoot; }
    void set_o_dragRoot(const engine::Ref<engine::Node>& root) { _dragRoot = root; }
    /// The caller's tag.
    int index = 0;
    /// The last pointer event.
    engine::PointerEvent o_PointerEventData;
    /// The node selected at the last selection event.
    engine::Ref<engine::Node> o_BaseEventData;

    bool acceptsButton(int /*button*/) const override { return true; }
    void onPointerClick(const engine::PointerEvent& event) override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onPointerEnter(const engine::PointerEvent& event) override;
    void onPointerExit(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onFocusGained() override;
    void whileFocused() override;

private:
    /// Left, right and middle, by the pointer's button number.
    using ByButton = PointerCallback[3];

    /// The callback for any button, then the one for this event's button.
    void raise(const engine::PointerEvent& event, const PointerCallback& any, const ByButton& byButton);
    void forwardDrag(void (engine::DragHandler::*hook)(const engine::PointerEvent&), const engine::PointerEvent& event);

    engine::Ref<engine::Node> _dragRoot;
};

} // namespace app::ToolkitUtils
