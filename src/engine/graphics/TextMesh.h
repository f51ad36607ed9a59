// A text that stands at its node's position and never wraps.
#pragma once

#include "engine/graphics/TextGraphic.h"

namespace engine {

/// At a node scale of 10 it is as large as a `Text` of the same font size. The alignment says which of its nine
/// points lies on the node.
class TextMesh : public TextGraphic {
public:
    static constexpr float unitsPerPoint = 0.1f;

    TextMesh() : TextGraphic(false) {}

    Rect bounds() const override;
    void draw(Painter& painter) const override;

protected:
    Rect box() const override { return {}; }
};

} // namespace engine
