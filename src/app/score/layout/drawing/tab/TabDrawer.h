// The geometry that the tablature's beat and measure drawers share.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/Rhythm.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"

namespace app {

class TabDrawer : public CCNode {
protected:
    static constexpr float radius = CCStaveSpriteSet::radius;
    /// A measure's time signature stands across the stave, this far into the measure.
    static constexpr float metreLeft = radius / 4;

    using CCNode::CCNode;

    /// From the bottom string to the top one.
    static float staveHeight(const DrawContext& context) { return context.spaceHeight * (context.track.stringNum - 1); }

    /// Above the bottom string; string 0 is the top one.
    float stringY(int string) const { return staveHeight(context) - spaceHeight * string; }
    const engine::Sprite& restSprite(int duration) const;
    /// The lower edge of a rest, above the bottom string.
    float restBottom(int duration) const;
    /// Numerator over denominator, together `height` high, with the middle of their left edge at `point`.
    void drawMetre(const MeasureRender& measure, base::Vec2 point, float height, float alpha);
    /// On the first measure, and where it changes.
    bool showsMetre(const MeasureRender& measure) const;
    /// Where a measure's own time signature ends, counted from the measure's start; 0 where it shows none.
    float metreEnd(const MeasureRender& measure) const;
    /// The bar line's x amid the room that the measure before leaves.
    float spacedBarLineX(const MeasureRender& measure) const;

    const CCStaveSpriteSet& spriteSet = CCStaveSpriteSet::Instance();

private:
    GlyphRow metreRow(float height, base::Color color) const;
};

} // namespace app
