// A view onto larger content that is dragged, flung or wheeled, as on a phone.
#pragma once

#include "engine/ui/ScrollPhysics.h"
#include "engine/ui/Slider.h"

namespace engine {

/// Moves the content's anchored position. A drag across the axes that it scrolls goes to the view around it.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void describe(Schema<ScrollRect> schema);

    Node& viewRect() const { return viewport ? *viewport : node(); }

    /// (0, 0) shows the content's bottom-left corner; it passes 0 or 1 while the content is pulled beyond an end.
    Vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float position) { moveTo(0, position); }
    void setVerticalNormalizedPosition(float position) { moveTo(1, position); }

    /// The anchored positions along an axis (0 is x) at which the content rests.
    virtual ScrollRange range(int axis) const;

    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }
    void stopMovement() { _velocity = Vec2(0); }
    bool isDragging() const { return _dragging; }

    bool catchMovement() override;
    bool acceptsDrag(const PointerEvent& event) const override { return event.movedSideways() ? horizontal : vertical; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    bool acceptsWheel(const PointerEvent& event) const override { return event.delta.y != 0 ? vertical : horizontal; }
    void onScroll(const PointerEvent& event) override;

    Ref<Node> content;
    Ref<Node> viewport;
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;

    /// The normalised position, at most once a frame, whoever moved the content.
    Signal<Vec2> onValueChanged;

    /// Needs frames while dragged, gliding, springing back, or moved since it last reported.
    std::optional<double> updateDueIn() const override;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void moveTo(int axis, float normalized);
    void place(int axis, float position);
    Vec2 toContentUnits(Vec2 screenVector) const;
    void glide(int axis);
    void report();
    Vec4 reportedState() const;

    Vec2 _velocity{0};
    bool _dragging = false;
    std::optional<Vec4> _reported; ///< The content's position and its slack at the last report.
};

} // namespace engine
