/*
 * Joins two nested vertical scroll views into one gesture. The inner one handles drags and the
 * wheel itself until its content's y rises above 0, and from then on passes them to `m_parent`.
 * The outer one passes nothing on, but watches its own movement and calls `downGlideAction` once.
 */
#include "app/widgets/scrolling/CustomDownGlideScrollRect.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace app {

void CustomDownGlideScrollRect::describe(Schema<CustomDownGlideScrollRect> schema) {
    ScrollRect::describe(schema);
    schema.field("isParent", &CustomDownGlideScrollRect::isParent)
        .field("m_parent", &CustomDownGlideScrollRect::m_parent);
}
REGISTER_COMPONENT(CustomDownGlideScrollRect);

void CustomDownGlideScrollRect::onCreate() {
    onValueChanged.add(bind(&CustomDownGlideScrollRect::onMoved));
    if (!m_parent && node().parent())
        m_parent = node().parent()->componentInParents<CustomDownGlideScrollRect>();
}

void CustomDownGlideScrollRect::onMoved() {
    const Ref<ContentSizeFitter> fitted =
        isParent && !_hasGlided ? node().componentInChildren<ContentSizeFitter>() : nullptr;
    const float y = content->anchoredPosition().y;
    // With a fitted height of 900, y counts from 0 down to just above -300.
    if (fitted && y <= 0 && -y < fitted->node().size().y / 3) {
        // Set before the call, so that a move made by the callback can't report again.
        _hasGlided = true;
        downGlideAction(y);
    }
}

bool CustomDownGlideScrollRect::handsOver() const {
    return vertical && !isParent && m_parent && content && content->anchoredPosition().y > 0;
}

void CustomDownGlideScrollRect::onBeginDrag(const PointerEvent& event) {
    if (!handsOver())
        ScrollRect::onBeginDrag(event);
}

void CustomDownGlideScrollRect::onDrag(const PointerEvent& event) {
    if (!handsOver())
        return ScrollRect::onDrag(event);
    // The hand-over may come in the middle of a drag.
    if (!m_parent->isDragging())
        m_parent->onBeginDrag(event);
    m_parent->onDrag(event);
}

// Ends both views, since the drag may have begun here and been handed over midway.
void CustomDownGlideScrollRect::onEndDrag(const PointerEvent& event) {
    ScrollRect::onEndDrag(event);
    if (m_parent && m_parent->isDragging()) {
        stopMovement();
        m_parent->onEndDrag(event);
    }
}

void CustomDownGlideScrollRect::onScroll(const PointerEvent& event) {
    if (handsOver())
        m_parent->onScroll(event);
    else
        ScrollRect::onScroll(event);
}

} // namespace app
