// Turns the pointer events of its node into callback fields, split by mouse button, and can pass drags on to the
// components of another node.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace app::ToolkitUtils {

using namespace engine;

class CUIPointer : public Component,
                   public PressHandler,
                   public HoverHandler,
                   public DragHandler,
                   public SelectHandler {
public:
    using PointerCallback = Callback<void(CUIPointer&)>;

    static void describe(Schema<CUIPointer> schema);

    /// The node's pointer, added when it has none, tagged with `index`.
    static CUIPointer& Get(Node& node, int index);

    PointerCallback onClick, onClickLeft, onClickRight, onClickMiddle;
    PointerCallback onPress, onPressLeft, onPressRight, onPressMiddle;
    PointerCallback onInto;
    PointerCallback onleave;
    PointerCallback onLift, onLiftLeft, onLiftRight, onLiftMiddle;
    PointerCallback onSelect, onUpdateSelect;
    PointerCallback onDragBeginEvent, onDragEvent, onDragEndEvent;

    /// Whose components get the drags too, before this one's callbacks; none to keep them here.
    const Ref<Node>& o_dragRoot() const { return _dragRoot; }
    void set_o_dragRoot(const Ref<Node>& root) { _dragRoot = root; }
    /// The caller's tag.
    int index = 0;
    /// The last pointer event.
    PointerEvent o_PointerEventData;
    /// The node selected at the last selection event.
    Ref<Node> o_BaseEventData;

    bool acceptsButton(int /*button*/) const override { return true; }
    void onPointerClick(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onFocusGained() override;
    void whileFocused() override;

private:
    /// Left, right and middle, by the pointer's button number.
    using ByButton = PointerCallback[3];

    /// The callback for any button, then the one for this event's button.
    void raise(const PointerEvent& event, const PointerCallback& any, const ByButton& byButton);
    void forwardDrag(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event);

    Ref<Node> _dragRoot;
};

} // namespace app::ToolkitUtils
