// Lays out the clef, the key and the metre with which a measure of staff notation opens.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"

namespace app::com::brisolt::MusicalNotation {

/// They stand left of the measure's start, where the layout and the view leave room for them.
struct MeasureHead {
    /// A glyph of that scale with the middle of its left edge at `position`.
    struct Sign {
        engine::Sprite sprite;
        base::Vec2 position;
        float scale;
    };

    MeasureHead(const DrawContext& context, const MeasureRender& measure);

    /// Where a bar line goes that would stand at `x` but for these signs.
    float barLineX(float x) const { return signs.empty() ? x : std::min(x, left); }

    bool startsLine;
    std::vector<Sign> signs;
    /// The left edge of them all, from the measure's start.
    float left;
};

/// A glyph whose middle lies on a line or space, counted from 0 on the bottom line.
struct StaffSign {
    engine::Sprite sprite;
    int position;
};

/// The naturals that cancel what `key` drops of `keyBefore`, then its own sharps or flats.
std::vector<StaffSign> keySigns(int key, int keyBefore, int clef);

} // namespace app::com::brisolt::MusicalNotation
