// A number chosen by dragging a handle along a track.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// The fill and the handle are placed by their anchors within their parents.
class Slider : public Control, public DragHandler {
public:
    static void describe(Schema<Slider> schema);

    Slider() : Control(false) {}

    float value() const { return _value; }
    /// Clamps, and reports a change. What is not a number counts as the minimum.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void setRange(float min, float max);
    void setMaxValue(float max) { setRange(_min, max); }
    float normalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }
    bool isHeld() const { return _held; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    bool acceptsDrag(const PointerEvent&) const override { return isInteractable(); }
    void onBeginDrag(const PointerEvent&) override { onDragBegun.emit(); }
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { onDragEnded.emit(); }

    Signal<float> onValueChanged;
    Signal<> onPressed, onReleased, onDragBegun, onDragged, onDragEnded;

protected:
    void onEnable() override;

    /// The share of the track that the handle spans.
    float _handleShare = 0;

private:
    void follow(const PointerEvent& event);

    float _value = 0, _min = 0, _max = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    bool _held = false;
    Ref<Node> _fill, _handle;
};

/// A slider from 0 to 1 whose handle is as long as the share of a scroll view's content that shows.
class Scrollbar : public Slider {
public:
    float size() const { return _handleShare; }
    void setSize(float share);
};

} // namespace engine
