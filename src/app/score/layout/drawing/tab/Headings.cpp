/*
 * Draws the key and tempo texts as rows of little letters on a parent node that the caller
 * supplies.
 */
#include "app/score/layout/drawing/tab/Headings.h"

#include "app/native/score/BGTUtil.h"
#include "app/score/layout/drawing/Glyph.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"

#include <fmt/format.h>

using namespace engine;

namespace app::headings {

void drawKey(Node& parent, int key, Vec2 point) {
    GlyphRow{CCStaveSpriteSet::Instance().littleLetterSpriteMap}.drawNum(
        parent, com::brisolt::BGT::BGTUtil::GetKeyName(key), point);
}

float drawTempo(Node& parent, int tempo, Vec2 point) {
    const SpriteMap& letters = CCStaveSpriteSet::Instance().littleLetterSpriteMap;
    // The 2 units of gap count towards the returned width, from which CCMeasureNode::drawChanges
    // works out where a key after the tempo begins.
    const float note = Glyph::of(parent, letters.at("music")).pivot(pivots::left).at(point).width() + 2;
    return note + GlyphRow{letters}.drawNum(parent, fmt::format("={}", tempo), point + Vec2(note, 0));
}

} // namespace app::headings
