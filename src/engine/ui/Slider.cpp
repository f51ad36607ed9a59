/*
 * Turns a press or drag along the track into a value, and shows the value through the anchors of
 * the fill and the handle. setValueWithoutNotify limits the value and lays out both parts;
 * setValue adds the event, only when the limited value differs from the one before. _held ties
 * drags and the release to a press that was accepted.
 */
#include "engine/ui/Slider.h"

namespace engine {
namespace {

void span(Node& node, int axis, float from, float to) {
    Vec2 min = node.anchorMin(), max = node.anchorMax();
    min[axis] = from;
    max[axis] = to;
    node.setAnchors(min, max);
}

} // namespace

REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Scrollbar);

void Slider::describe(Schema<Slider> schema) {
    Control::describe(schema);
    schema.field("value", &Slider::_value)
        .field("min", &Slider::_min)
        .field("max", &Slider::_max)
        .field("whole-numbers", &Slider::_wholeNumbers)
        .field("vertical", &Slider::_vertical)
        .field("fill", &Slider::_fill)
        .field("handle", &Slider::_handle)
        .event("change", &Slider::onValueChanged)
        .event("press", &Slider::onPressed)
        .event("release", &Slider::onReleased)
        .event("begin-drag", &Slider::onDragBegun)
        .event("drag", &Slider::onDragged)
        .event("end-drag", &Slider::onDragEnded);
}

void Slider::onEnable() {
    Control::onEnable();
    _held = false;
    // Brings the stored value within its limits and places the parts without telling listeners.
    setValueWithoutNotify(_value);
}

void Slider::setValue(float value) {
    const float before = _value;
    setValueWithoutNotify(value);
    if (_value != before)
        onValueChanged.emit(_value);
}

void Slider::setValueWithoutNotify(float value) {
    // A NaN fails the comparison and becomes _min, and so does every value when _max lies below
    // _min.
    _value = value > _min ? std::min(_wholeNumbers ? std::round(value) : value, std::max(_min, _max)) : _min;
    // The handle's start can travel only the track less the handle: half way, with a share of
    // 0.25, it spans 0.375 to 0.625.
    const float start = normalizedValue() * (1 - _handleShare);
    if (_fill)
        span(*_fill, _vertical, 0, normalizedValue());
    if (_handle)
        span(*_handle, _vertical, start, start + _handleShare);
}

void Slider::setRange(float min, float max) {
    _min = min;
    _max = max;
    setValue(_value);
}

void Slider::follow(const PointerEvent& event) {
    const Node& track = _handle ? *_handle->parent() : node();
    const float along = ((event.positionIn(track) - track.rect().min) / track.size())[_vertical];
    // Undoes that layout, so that the handle's middle meets the pointer: 0.5 along the track with
    // a share of 0.25 gives 0.375 / 0.75 = 0.5. Beyond the ends lerp runs on, and setValue limits
    // the result.
    setValue(std::lerp(_min, _max, (along - _handleShare / 2) / (1 - _handleShare)));
}

void Slider::onPointerDown(const PointerEvent& event) {
    if (!isInteractable())
        return;
    _held = true;
    onPressed.emit();
    follow(event);
}

void Slider::onPointerUp(const PointerEvent&) {
    if (std::exchange(_held, false))
        onReleased.emit();
}

void Slider::onDrag(const PointerEvent& event) {
    if (!_held)
        return;
    follow(event);
    onDragged.emit();
}

void Scrollbar::setSize(float share) {
    _handleShare = std::clamp(share, 0.0f, 1.0f);
    // The same value again, to lay out the handle for its new share.
    setValueWithoutNotify(value());
}

} // namespace engine
