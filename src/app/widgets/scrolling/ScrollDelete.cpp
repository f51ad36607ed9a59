/*
 * Lets a drag move the row between 0 and -180 and, on release, a tween carry it to one of the two
 * ends, with `_offset` as the shared record of where it belongs.
 */
#include "app/widgets/scrolling/ScrollDelete.h"

#include "app/core/nodes/SceneNodeExtend.h"

using namespace engine;

namespace app {
namespace {

constexpr float openOffset = -180;
constexpr float opensBeyond = -120;
constexpr float snapSeconds = 0.5f;

} // namespace

void ScrollDelete::describe(Schema<ScrollDelete> schema) {
    schema.field("enable", &ScrollDelete::enable);
}
REGISTER_COMPONENT(ScrollDelete);

void ScrollDelete::onDrag(const PointerEvent& event) {
    if (!enable)
        return;
    _offset = std::clamp(_offset + event.delta.x, openOffset, 0.0f);
    if (!_snap.isPlaying())
        setPositionX(node(), _offset);
}

void ScrollDelete::onEndDrag(const PointerEvent&) {
    if (!enable || _snap.isPlaying())
        return;
    // Let go at -130, the row opens to -180; at -120 or -90 it goes back to 0.
    _offset = _offset < opensBeyond ? openOffset : 0;
    logInfo("onEndDragPos2: {}", _offset);
    _snap = tween(node()).anchoredX(_offset, snapSeconds);
}

void ScrollDelete::close() {
    // A tween left alive would go on moving the row after the reset.
    _snap.kill();
    _offset = 0;
    node().setAnchoredX(0);
}

} // namespace app
