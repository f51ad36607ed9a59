/*
 * Narrows the sideways range of the base scroll by the lead-in, reports clicks without a drag as
 * taps, and turns finished drags and wheel turns into page requests.
 */
#include "app/score/layout/views/ScoreScrollView.h"

#include <algorithm>

using namespace engine;

namespace app::MultiScore {

REGISTER_COMPONENT(ScoreScrollView);

ScrollRange ScoreScrollView::range(int axis) const {
    ScrollRange range = ScrollRect::range(axis);
    // With a lead-in of 80, a maximum of 0 becomes -80; the outer max keeps it from falling below
    // the minimum.
    if (axis == 0)
        range.max = std::max(std::min(range.max, -leadIn), range.min);
    return range;
}

void ScoreScrollView::onPointerClick(const PointerEvent& event) {
    if (!event.dragging)
        onTap(event.positionIn(*content));
}

void ScoreScrollView::onBeginDrag(const PointerEvent& event) {
    ScrollRect::onBeginDrag(event);
    _contentBeginDragX = content->anchoredPosition().x;
}

void ScoreScrollView::onEndDrag(const PointerEvent& event) {
    // Read before the base call, which ends the drag.
    const bool wasDragging = isDragging();
    ScrollRect::onEndDrag(event);
    if (wasDragging && onPageTurn) {
        stopMovement();
        onPageTurn(content->anchoredPosition().x > _contentBeginDragX ? -1 : 1);
    }
}

void ScoreScrollView::onScroll(const PointerEvent& event) {
    if (!onPageTurn)
        ScrollRect::onScroll(event);
    else if (horizontal)
        onPageTurn(event.delta.y > event.delta.x ? -1 : 1);
}

} // namespace app::MultiScore
