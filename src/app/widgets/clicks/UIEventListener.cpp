/*
 * Hands the events of a node to its callbacks. A press starts a timer that release or disabling
 * cancels; if it runs out first, the long click is reported and the click of that press is
 * suppressed.
 */
#include "app/widgets/clicks/UIEventListener.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(UIEventListener);

UIEventListener& UIEventListener::Get(const Ref<Node>& node, int index) {
    // A node that already has a listener keeps it with its callbacks, and just the index is
    // replaced.
    UIEventListener& listener = Get(node);
    listener.m_index = index;
    return listener;
}

UIEventListener& UIEventListener::Get(const Ref<Node>& node, std::string name) {
    UIEventListener& listener = Get(node);
    listener.m_name = std::move(name);
    return listener;
}

void UIEventListener::onPointerDown(const PointerEvent& event) {
    TapTarget::onPointerDown(event);
    // Cleared at the next press and not at release, so that onPointerClick can still see it.
    _isLongClick = false;
    callAfter(m_longClickTime, &UIEventListener::OnLongClick);
    onDown(node());
}

void UIEventListener::onPointerUp(const PointerEvent& event) {
    TapTarget::onPointerUp(event);
    cancelCall(&UIEventListener::OnLongClick);
    onUp(node());
}

// A node that is hidden under the finger never hears of the release.
void UIEventListener::onDisable() {
    TapTarget::onDisable();
    cancelCall(&UIEventListener::OnLongClick);
}

void UIEventListener::onPointerClick(const PointerEvent&) {
    if (_isLongClick)
        return;
    onClick(node());
    onIntClick(node(), m_index);
    onStringClick(node(), m_name);
}

void UIEventListener::OnLongClick() {
    _isLongClick = true;
    onLongClick(node());
}

} // namespace app
