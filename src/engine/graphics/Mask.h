// Clips the nodes below it to its node's rectangle, for drawing and for the pointer.
#pragma once

#include "engine/graphics/Visual.h"

namespace engine {

/// The corners are as round as those of the node's image, if it has one. A turned mask clips to its upright bounds.
class Mask : public Visual {
public:
    static void describe(Schema<Mask> schema);

    /// Whether the node's own graphics are drawn.
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void setShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    void shape(Appearance& appearance) override;

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
