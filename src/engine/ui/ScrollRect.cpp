/*
 * Moves the content's anchored position in answer to drags, the wheel, the scrollbars and its own
 * velocity. During a drag the pointer events place the content; on release it takes the pointer's
 * velocity, which lateUpdate hands to glide each frame to coast or spring. The limits come from
 * range, which is virtual, so an override changes clamping, springing and the normalised position
 * alike. lateUpdate ends in report, which compares states and so notices a move whatever its
 * cause.
 */
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

/// Less than this, in the content's units, counts as nothing: no way to go, or resting at an end.
constexpr float negligible = 0.01f;

bool isPast(const ScrollRange& limits, float position) {
    return std::abs(limits.overshoot(position)) > negligible;
}

} // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::describe(Schema<ScrollRect> schema) {
    using enum MovementType;
    schema.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal-scrollbar", &ScrollRect::horizontalScrollbar)
        .field("vertical-scrollbar", &ScrollRect::verticalScrollbar)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .choice("movement", &ScrollRect::movementType,
                {{"unrestricted", Unrestricted}, {"elastic", Elastic}, {"clamped", Clamped}})
        .field("inertia", &ScrollRect::inertia)
        .field("deceleration-rate", &ScrollRect::decelerationRate)
        .event("change", &ScrollRect::onValueChanged);
}

void ScrollRect::onEnable() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.add(bind(&ScrollRect::setHorizontalNormalizedPosition));
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.add(bind(&ScrollRect::setVerticalNormalizedPosition));
}

void ScrollRect::onDisable() {
    _dragging = false;
    stopMovement();
}

ScrollRange ScrollRect::range(int axis) const {
    if (!content)
        return {};
    // Both rectangles are in the parent's space, so the difference between two edges is the
    // distance left to move. With a view from 0 to 100 and content from -50 to 150 at position 0,
    // min is -50, where the right or top edges meet, and max is 50, where the left or bottom ones
    // do.
    const Rect view = viewRect().rectIn(*content->parent());
    const Rect body = content->rectIn(*content->parent());
    const float position = content->anchoredPosition()[axis];
    const float min = position + (view.max - body.max)[axis];
    const float max = position + (view.min - body.min)[axis];
    if (min <= max)
        return {min, max};
    // Content smaller than the view rests at the side of its pivot.
    const float rest = std::lerp(max, min, content->pivot()[axis]);
    return {rest, rest};
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 normalized(0);
    for (int axis = 0; content && axis < 2; ++axis) {
        const ScrollRange limits = range(axis);
        // Counted down from max, where the left or bottom edges meet: between -50 and 50, position
        // 25 gives 0.25.
        const float travelled = limits.max - content->anchoredPosition()[axis];
        // Without a length to divide by, resting content reports 0 for x and 1 for y, its left and
        // its top. Displaced content reports 1 when it lies below its resting position and 0 when
        // above.
        if (limits.length() > negligible)
            normalized[axis] = travelled / limits.length();
        else
            normalized[axis] = std::abs(travelled) < negligible ? axis : travelled > 0;
    }
    return normalized;
}

// The inverse of normalizedPosition: 0.25 between -50 and 50 lands on 25. The speed goes too, or
// the next glide would carry the content off that place.
void ScrollRect::moveTo(int axis, float normalized) {
    const ScrollRange limits = range(axis);
    place(axis, std::lerp(limits.max, limits.min, normalized));
    _velocity[axis] = 0;
}

void ScrollRect::place(int axis, float position) {
    if (content)
        axis == 0 ? content->setAnchoredX(position) : content->setAnchoredY(position);
}

Vec2 ScrollRect::toContentUnits(Vec2 screenVector) const {
    return viewRect().toLocal({screenVector, 0}) - viewRect().toLocal(Vec3(0));
}

// Stops the content at whatever speed, but returns false at 150 or slower, so that the press can
// still be a tap.
bool ScrollRect::catchMovement() {
    constexpr float noticeableSpeed = 150;
    return glm::length(std::exchange(_velocity, Vec2(0))) > noticeableSpeed;
}

void ScrollRect::onBeginDrag(const PointerEvent&) {
    _dragging = true;
    stopMovement();
}

// Step by step from where the content is, so that code may move or grow it under the finger.
void ScrollRect::onDrag(const PointerEvent& event) {
    const Vec2 delta = toContentUnits(event.delta);
    for (int axis = 0; content && _dragging && axis < 2; ++axis) {
        if (!scrolls(axis))
            continue;
        const ScrollRange limits = range(axis);
        const float view = viewRect().size()[axis];
        const float position = content->anchoredPosition()[axis];
        switch (movementType) {
        case MovementType::Unrestricted: place(axis, position + delta[axis]); break;
        case MovementType::Clamped: place(axis, limits.clamp(position + delta[axis])); break;
        // The shown position is first turned back into the full pull, or the resistance would
        // apply again at each event. In a view of 100, a pull of 100 past the end shows as about
        // 35.5, which unstretch makes 100 again.
        case MovementType::Elastic: place(axis, stretch(unstretch(position, limits, view) + delta[axis], limits, view));
        }
    }
}

void ScrollRect::onEndDrag(const PointerEvent& event) {
    // A drag that onDisable has already ended gives no fling.
    if (!std::exchange(_dragging, false) || !inertia || !content)
        return;
    for (int axis = 0; axis < 2; ++axis)
        if (scrolls(axis) && !isPast(range(axis), content->anchoredPosition()[axis]))
            _velocity[axis] = toContentUnits(event.velocity)[axis];
}

void ScrollRect::onScroll(const PointerEvent& event) {
    constexpr float unitsPerNotch = 120;
    if (!content || _dragging || (!horizontal && !vertical))
        return;
    const int axis = vertical && (event.delta.y != 0 || !horizontal);
    // An upright wheel also turns a view that only goes sideways.
    const float notches = axis == 1 ? event.delta.y : event.delta.x - event.delta.y;
    const float position = content->anchoredPosition()[axis] - notches * unitsPerNotch;
    place(axis, movementType == MovementType::Unrestricted ? position : range(axis).clamp(position));
    stopMovement();
}

void ScrollRect::glide(int axis) {
    const float seconds = Time::delta(Clock::Real);
    const ScrollRange limits = range(axis);
    ScrollMotion motion{content->anchoredPosition()[axis], _velocity[axis]};
    const bool isOutside = movementType != MovementType::Unrestricted && isPast(limits, motion.position);

    // isOutside dates from before the step, so an elastic fling that crosses an end keeps its
    // speed and meets the spring in the next frame. Clamped content that was already outside, say
    // after shrinking, skips both branches and is put back by the check after them.
    if (!isOutside)
        motion = coast(motion, decelerationRate, seconds);
    else if (movementType == MovementType::Elastic)
        motion = spring(motion, limits.clamp(motion.position), elasticity, seconds);
    if (movementType == MovementType::Clamped && isPast(limits, motion.position))
        motion = {limits.clamp(motion.position), 0};

    place(axis, motion.position);
    _velocity[axis] = motion.velocity;
}

void ScrollRect::lateUpdate() {
    if (!content)
        return;
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis))
            _velocity[axis] = 0;
        else if (!_dragging)
            glide(axis);
    }
    report();
}

std::optional<double> ScrollRect::updateDueIn() const {
    if (!content)
        return std::nullopt;
    const auto moves = [&](int axis) {
        const bool isOutside =
            movementType != MovementType::Unrestricted && isPast(range(axis), content->anchoredPosition()[axis]);
        return scrolls(axis) && (_velocity[axis] != 0 || isOutside);
    };
    // Before the first report _reported is empty and equals no state, so a new view asks for a
    // frame.
    if (_dragging || moves(0) || moves(1) || _reported != reportedState())
        return 0.0;
    return std::nullopt;
}

Vec4 ScrollRect::reportedState() const {
    return {content->anchoredPosition(), content->size() - viewRect().size()};
}

void ScrollRect::report() {
    const Vec4 state = reportedState();
    // Stored before anyone is told, so that a move made by a listener differs from it and is
    // reported next frame.
    if (std::exchange(_reported, state) == state)
        return;

    const Vec2 position = normalizedPosition();
    for (int axis = 0; const Ref<Scrollbar>& bar : {horizontalScrollbar, verticalScrollbar}) {
        if (bar) {
            bar->setSize(viewRect().size()[axis] / std::max(content->size()[axis], 1.0f));
            // A set that notifies would come back through moveTo and stop the glide.
            bar->setValueWithoutNotify(position[axis]);
        }
        ++axis;
    }
    onValueChanged.emit(position);
}

} // namespace engine
