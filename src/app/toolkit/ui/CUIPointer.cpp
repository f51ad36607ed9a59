/*
 * Stores each event in the component and then calls the matching callbacks, which get the
 * component itself and read the event from it. Click, press and lift share one path that splits by
 * button; hover and focus have no split. Drags go to the drag root first and then to the callbacks
 * here.
 */
#include "app/toolkit/ui/CUIPointer.h"

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(CUIPointer);

void CUIPointer::describe(Schema<CUIPointer> schema) {
    schema.field("index", &CUIPointer::index);
}

// A second call for the same node returns the same component and overwrites its `index`.
CUIPointer& CUIPointer::Get(Node& node, int index) {
    CUIPointer& pointer = node.ensureComponent<CUIPointer>();
    pointer.index = index;
    return pointer;
}

void CUIPointer::raise(const PointerEvent& event, const PointerCallback& any, const ByButton& byButton) {
    // Stored before any callback runs, as the callbacks receive only the pointer.
    o_PointerEventData = event;
    any(*this);
    // A button number outside 0 to 2 reaches just the general callback.
    if (event.button >= 0 && event.button < std::ssize(byButton))
        byButton[event.button](*this);
}

void CUIPointer::onPointerClick(const PointerEvent& event) {
    const ByButton byButton = {onClickLeft, onClickRight, onClickMiddle};
    raise(event, onClick, byButton);
}

void CUIPointer::onPointerDown(const PointerEvent& event) {
    const ByButton byButton = {onPressLeft, onPressRight, onPressMiddle};
    raise(event, onPress, byButton);
}

void CUIPointer::onPointerUp(const PointerEvent& event) {
    const ByButton byButton = {onLiftLeft, onLiftRight, onLiftMiddle};
    raise(event, onLift, byButton);
}

void CUIPointer::onPointerEnter(const PointerEvent& event) {
    o_PointerEventData = event;
    onInto(*this);
}

void CUIPointer::onPointerExit(const PointerEvent& event) {
    o_PointerEventData = event;
    onleave(*this);
}

void CUIPointer::forwardDrag(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    o_PointerEventData = event;
    // Sending to its own node would bring the event back into this component and recurse without
    // end.
    if (_dragRoot && _dragRoot != &node())
        sendEvent(_dragRoot, hook, event);
}

void CUIPointer::onBeginDrag(const PointerEvent& event) {
    forwardDrag(&DragHandler::onBeginDrag, event);
    onDragBeginEvent(*this);
}

void CUIPointer::onDrag(const PointerEvent& event) {
    forwardDrag(&DragHandler::onDrag, event);
    onDragEvent(*this);
}

void CUIPointer::onEndDrag(const PointerEvent& event) {
    forwardDrag(&DragHandler::onEndDrag, event);
    onDragEndEvent(*this);
}

void CUIPointer::onFocusGained() {
    // Focus brings no pointer event, so `o_PointerEventData` keeps the one from before.
    o_BaseEventData = &node();
    onSelect(*this);
}

void CUIPointer::whileFocused() {
    o_BaseEventData = &node();
    onUpdateSelect(*this);
}

} // namespace app::ToolkitUtils
