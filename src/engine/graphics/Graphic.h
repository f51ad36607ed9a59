// Anything that is drawn at a node: it has a colour, and may catch the pointer.
#pragma once

#include "engine/graphics/Visual.h"
#include "engine/render/Painter.h"

namespace engine {

class Graphic : public Visual {
public:
    static void describe(Schema<Graphic> schema);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    /// Multiplies the colour. It belongs to the control that shows a pressed or disabled state with it.
    Color tint() const { return _tint; }
    void setTint(Color tint) { _tint = tint; }

    /// Whether the node's rectangle catches the pointer, be the graphic ever so transparent.
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }

    /// Drawn by the 3D pass, standing in the world under true perspective, rather than on the screen; the pointer
    /// never finds it there.
    bool drawnInWorld() const { return _drawnInWorld; }
    void setDrawnInWorld(bool inWorld) { _drawnInWorld = inWorld; }

    /// The size that the graphic asks of a layout. Valid at once, on an inactive node too.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight(float /*width*/) const { return 0; }

    /// Where the graphic is, in the node's space: the node's rectangle, the lines of a text.
    virtual Rect bounds() const;
    /// Holds all that `draw` draws and may be generous; what lies out of sight by it is skipped.
    virtual Rect reach() const { return bounds(); }
    virtual void draw(Painter& painter) const = 0;

    Graphic* asGraphic() final { return this; }

protected:
    Graphic(Color color = Color::white(), bool raycastTarget = true) : _color(color), _raycastTarget(raycastTarget) {}

    Color shownColor() const { return _color * _tint; }

private:
    Color _color;
    Color _tint;
    bool _raycastTarget;
    bool _drawnInWorld = false;
};

} // namespace engine
