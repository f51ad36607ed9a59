/*
 * Moves nodes with the pointer in two ways. UIDrag sets the world position straight from the
 * pointer, while OnScreenUIDrag adds up pointer steps and clamps the result to an area. The latter
 * also sorts releases into drags, single taps and double taps, for which onDrag leaves a flag that
 * onPointerUp reads and clears.
 */
#include "app/widgets/controls/DragControls.h"

#include "engine/graphics/Canvas.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace app {

void UIDrag::describe(Schema<UIDrag> schema) {
    schema.field("canDrag", &UIDrag::canDrag).field("m_isPrecision", &UIDrag::m_isPrecision);
}
REGISTER_COMPONENT(UIDrag);

void UIDrag::onBeginDrag(const PointerEvent& event) {
    // Measured from where the press began, not from where the drag was recognised, so the node
    // does not lag by that distance.
    _grabOffset = m_isPrecision ? Vec2(node().worldPosition()) - event.pressPosition : Vec2(0);
    onDrag(event);
}

void UIDrag::onDrag(const PointerEvent& event) {
    if (canDrag)
        node().setWorldPosition({event.position + _grabOffset, node().worldPosition().z});
}

void OnScreenUIDrag::describe(Schema<OnScreenUIDrag> schema) {
    schema.field("isInLiveMode", &OnScreenUIDrag::isInLiveMode);
}
REGISTER_COMPONENT(OnScreenUIDrag);

void OnScreenUIDrag::SetMaxRectAndOffset(Vec2 size, Vec2 offset) {
    SetMaxRect(size);
    SetOffset(offset);
}

void OnScreenUIDrag::OnDoubleClick(TapCallback doubleTap, TapCallback singleTap) {
    onDoubleClickAction = std::move(doubleTap);
    onClick = std::move(singleTap);
}

Vec2 OnScreenUIDrag::canvasSize() const {
    const Ref<Canvas> canvas = node().componentInParents<Canvas>();
    return canvas ? canvas->node().size() : Screen::size();
}

Vec2 OnScreenUIDrag::screenSize() const {
    constexpr float wide = 16.0f / 9;
    const Vec2 size = canvasSize();
    // A canvas of 2000 x 1000 gives about 1778 x 1000: the side that is too long for 16:9 is cut.
    return isInLiveMode ? glm::min(size, Vec2(size.y * wide, size.x / wide)) : size;
}

bool OnScreenUIDrag::isFullScreen() const {
    return glm::distance(node().size(), screenSize()) < 0.01f;
}

void OnScreenUIDrag::onBeginDrag(const PointerEvent&) {
    logInfo("Drag Begin");
    if (!isFullScreen())
        node().setAsLastSibling();
}

void OnScreenUIDrag::onDrag(const PointerEvent& event) {
    if (isFullScreen())
        return;
    logInfo("Drag OnDrag");
    // A drag on a full-screen window has returned above, so its release still counts as a tap.
    _wasDragged = true;

    const Vec2 area = _area.value_or(canvasSize());
    // Bounds for the middle of the window, with y negative downwards. An area of 1000 x 800
    // without offset and a window of 200 x 100 allow x from 100 to 900 and y from -750 to -50.
    const Vec2 lowest = Vec2(_areaOffset.x, -_areaOffset.y - area.y) + node().size() / 2.0f;
    const Vec2 highest = lowest + area - node().size();
    // The pointer moves in screen pixels, the window in canvas units.
    const Vec2 wanted = node().anchoredPosition() + event.delta * canvasSize() / Screen::size();
    // The lower bound is applied last, so a window larger than the area lines up with its left and
    // bottom edges.
    node().setAnchoredPosition(glm::max(glm::min(wanted, highest), lowest));
}

void OnScreenUIDrag::onEndDrag(const PointerEvent&) {
    logInfo("Drag OnEndDrag");
}

void OnScreenUIDrag::onPointerUp(const PointerEvent&) {
    if (std::exchange(_wasDragged, false)) {
        logInfo("OnScreenUIDrag OnPointerUp 过滤单双击事件");
    } else if (onDoubleClickAction) {
        _doubleClickRule.click(clickedInterval, bind(&OnScreenUIDrag::reportTap),
                               bind(&OnScreenUIDrag::reportDoubleTap));
    } else {
        // With no double tap to wait for, the tap is reported at once.
        reportTap();
        logError("OnScreenUIDrag 没有注册onDoubleClickAction");
    }
}

void OnScreenUIDrag::reportTap() {
    if (!onClick)
        return;
    logInfo("OnScreenUIDrag OnPointerUp 触发单击事件");
    onClick(node());
}

void OnScreenUIDrag::reportDoubleTap() {
    logInfo("OnScreenUIDrag OnPointerUp 触发双击");
    onDoubleClickAction(node());
}

} // namespace app
