/*
 * Turns the pointer events of a node into callbacks. A click takes three independent routes:
 * onClick, which safeTime can hold back, two callbacks that always run, and the rule that tells
 * single from double clicks.
 */
#include "app/widgets/clicks/ClickListener.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ClickListener);

ClickListener& ClickListener::Get(const Ref<Node>& node, float safeTime) {
    auto& listener = attachTo<ClickListener>(node);
    listener.safeTime = safeTime;
    listener._lastClickTime.reset();
    return listener;
}

void ClickListener::OnDoubleClick(EventHandler doubleClick, EventHandler onceClick) {
    onDoubleClickAction = std::move(doubleClick);
    onOnceClickAction = std::move(onceClick);
}

void ClickListener::onPointerDown(const PointerEvent& event) {
    TapTarget::onPointerDown(event);
    onClickDown(node());
}

void ClickListener::onPointerUp(const PointerEvent& event) {
    TapTarget::onPointerUp(event);
    onClickUp(node());
}

void ClickListener::onPointerClick(const PointerEvent& event) {
    // A refused click does not restart the wait: with a safeTime of 2, after a click at 0 one at 1
    // is refused and one at 2.5 accepted.
    if (onClick && (!_lastClickTime || Time::reached(*_lastClickTime + safeTime))) {
        onClick(node());
        _lastClickTime = Time::now();
    }
    onClickAction();
    onClickCarryEventData(node(), event);
    if (onDoubleClickAction) {
        // The single click is reported late, once clickedInterval has passed without a second one.
        _doubleClickRule.click(clickedInterval, bind(&ClickListener::reportOnceClick),
                               bind(&ClickListener::reportDoubleClick));
    }
}

void ClickListener::reportOnceClick() {
    logInfo("ClickListener 触发单击");
    onOnceClickAction(node());
}

void ClickListener::reportDoubleClick() {
    logInfo("ClickListener 触发双击");
    onDoubleClickAction(node());
}

} // namespace app
