/*
 * Turns the free scrolling of ScrollRect into whole rows: the range ends where the first and the
 * last row are centred, and lateUpdate takes over a slow fling to ease the nearest row into the
 * middle.
 */
#include "engine/ui/PickerWheel.h"

#include "base/Numbers.h"

namespace engine {

REGISTER_COMPONENT(PickerWheel);

// The anchored y that centres a row: with rows 40 high in a view of 200, row 0 gives -80 and row 2
// gives 0.
float PickerWheel::positionOf(int index) const {
    const int row = std::clamp(index, 0, std::max(content->childCount() - 1, 0));
    return (row + 0.5f) * rowHeight() - viewRect().size().y / 2;
}

ScrollRange PickerWheel::range(int axis) const {
    return axis == 0 ? ScrollRange() : ScrollRange{positionOf(0), positionOf(content->childCount())};
}

int PickerWheel::index() const {
    return roundToInt((range(1).clamp(content->anchoredPosition().y) - positionOf(0)) / rowHeight());
}

void PickerWheel::snapTo(int index) {
    stopMovement();
    content->setAnchoredY(positionOf(index));
}

void PickerWheel::onScroll(const PointerEvent& event) {
    snapTo(index() - roundToInt(event.delta.y));
}

void PickerWheel::lateUpdate() {
    // Below this speed the wheel stops gliding and eases onto the nearest row, each frame closing a share of the gap.
    constexpr float settlingSpeed = 200, easingPerSecond = 12;
    if (!isDragging() && std::abs(velocity().y) < settlingSpeed) {
        // Zeroed so that the base class does not also coast the content this frame.
        stopMovement();
        const float share = std::min(easingPerSecond * Time::delta(Clock::Real), 1.0f);
        const float distance = positionOf(index()) - content->anchoredPosition().y;
        content->setAnchoredY(positionOf(index()) - (std::abs(distance) < 0.5f ? 0 : distance * (1 - share)));
    }
    ScrollRect::lateUpdate();
}

} // namespace engine
