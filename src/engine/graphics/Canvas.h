// The root of a layer of user interface, which covers the screen.
#pragma once

#include "engine/graphics/Visual.h"

namespace engine {

/// Below a canvas, world units are screen units. A canvas inside another is placed like any node, but is a layer of
/// its own that no mask above it clips: that lifts a pop-up list over its page.
class Canvas : public Visual {
public:
    static void describe(Schema<Canvas> schema);

    /// Higher layers lie on top; equal ones keep the order of the scenes and the tree.
    int sortOrder() const { return _sortOrder; }
    void setSortOrder(int order) { _sortOrder = order; }

    /// Screen units per canvas unit.
    float scaleFactor() const;
    /// Gives an outermost canvas the place and size of the screen.
    void fit();

    void shape(Appearance& appearance) override { appearance.canvas = this; }
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Canvas> outer() const;

    int _sortOrder = 0;
};

/// Scales the canvas on its node so that a design of the reference size fits the screen. Without one, a canvas unit
/// is a screen unit.
class CanvasScaler : public Component {
public:
    static void describe(Schema<CanvasScaler> schema);

    Vec2 referenceResolution() const { return _referenceResolution; }
    void setReferenceResolution(Vec2 size);
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return _match; }
    void setMatchWidthOrHeight(float match);

    float scaleFactor() const;

    void onEnable() override { refit(); }

private:
    void refit();

    Vec2 _referenceResolution{750, 1334};
    float _match = 0;
};

/// Fits every enabled canvas; the frame loop calls it before layout.
void fitCanvases();

} // namespace engine
