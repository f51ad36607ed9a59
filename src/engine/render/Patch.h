// A quad on the display, and the smooth-edged shapes that fit into it.
#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace engine {

/// An outline that runs `inset` pixels inside a patch's edge (outside when negative). Opacity changes evenly from one
/// ring to the next, which makes smooth edges, borders and shadows alike.
struct Ring {
    float inset;
    float opacity;
};

struct Patch {
    /// Bottom left, top left, top right, bottom right, in pixels.
    std::array<Vec2, 4> corners;
    /// At the corners; premultiplied, from 0 to 255.
    std::array<Vec4, 4> colors;
    Rect uv{Atlas::whiteUv, Atlas::whiteUv};

    /// The distances in pixels between opposite edges.
    Vec2 extent() const;
    /// Whether the edges run along the pixel rows and columns.
    bool isAligned() const;

    /// Moves the edges of an aligned patch onto pixel boundaries. Sides shorter than `keepLengthBelow` get the same
    /// length wherever they lie; for longer ones it matters more that neighbours meet exactly.
    void snap(float keepLengthBelow);

    /// With hard edges.
    void addQuad(Triangles& triangles) const;
    /// Rings go from the outside in. `radii` are fractions of the patch's width and of its height.
    void addRings(Triangles& triangles, std::span<const Ring> rings, const std::array<Vec2, 4>& radii,
                  bool filled) const;
};

} // namespace engine
