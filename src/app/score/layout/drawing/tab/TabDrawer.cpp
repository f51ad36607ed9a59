/*
 * Works out where rests, time signatures and bar lines go, for the drawers derived from it. Rest
 * heights count from the bottom string, so a drawer with another origin must convert them.
 * drawMetre and metreEnd measure the same rows of digits, and must keep doing so for the reserved
 * room to fit what is drawn.
 */
#include "app/score/layout/drawing/tab/TabDrawer.h"

using namespace engine;

namespace app {

const Sprite& TabDrawer::restSprite(int duration) const {
    using Set = CCStaveSpriteSet;
    static constexpr std::pair<int, Sprite Set::*> rests[] = {
        {1, &Set::pauseWholeSprite},  {2, &Set::pauseHalfSprite},       {4, &Set::pauseQuarterSprite},
        {8, &Set::pauseEighthSprite}, {16, &Set::pauseSixteenthSprite}, {32, &Set::pauseThirtySecondSprite}};
    for (const auto& [value, sprite] : rests) {
        if (value == duration)
            return spriteSet.*sprite;
    }
    // Any duration not in the table, not just 64, ends up here.
    return spriteSet.pauseSixtyFourthSprite;
}

float TabDrawer::restBottom(int duration) const {
    const float height = restSprite(duration).height() * globalScale;
    // The two blocks differ only in that one hangs from a string and the other sits on one.
    if (duration == durations::whole)
        return stringY(1) - height;
    // With six strings 30 apart, a half rest's lower edge is at 90, on string 2; a whole rest's
    // upper edge is at 120, under string 1.
    if (duration == durations::half)
        return stringY(2);
    return (staveHeight(context) - height) / 2;
}

// Each number fills nine tenths of half the height: for a height of 150 and a "0" 45 high, the
// scale is 67.5 / 45 = 1.5.
GlyphRow TabDrawer::metreRow(float height, Color color) const {
    constexpr float inkShare = 0.9f;
    const float scale = inkShare * height / 2 / spriteIn(spriteSet.tempoNumSpriteMap, "0").height();
    return {spriteSet.tempoNumSpriteMap, scale, color, pivots::center};
}

void TabDrawer::drawMetre(const MeasureRender& measure, Vec2 point, float height, float alpha) {
    const GlyphRow row = metreRow(height, Color::black().withAlpha(alpha));
    const auto [upper, lower] = metreOf(measure);
    // The rows are centred on their point, so x moves from the left edge to the middle of the
    // wider number.
    point.x += std::max(row.widthOf(upper), row.widthOf(lower)) / 2;
    row.drawNum(elementNode, upper, point + Vec2(0, height / 4));
    row.drawNum(elementNode, lower, point - Vec2(0, height / 4));
}

bool TabDrawer::showsMetre(const MeasureRender& measure) const {
    const MeasureRender* before = context.track.measureRenderArr.find(measure.measureRenderIndex - 1);
    return !before || metreOf(*before) != metreOf(measure);
}

float TabDrawer::metreEnd(const MeasureRender& measure) const {
    if (!showsMetre(measure))
        return 0;
    const GlyphRow row = metreRow(staveHeight(context), Color::black());
    const auto [upper, lower] = metreOf(measure);
    return metreLeft + std::max(row.widthOf(upper), row.widthOf(lower));
}

// Looks at the beat just before the measure's first; the track's first measure has none, and its
// line stands at 0.
float TabDrawer::spacedBarLineX(const MeasureRender& measure) const {
    const BeatRender* before = context.track.beatRenderArr.find(measure.beatOffsetLength - 1);
    return before ? barLineX(before->beatWidth - 2 * radius, context.baseNoteWidth) : 0;
}

} // namespace app
