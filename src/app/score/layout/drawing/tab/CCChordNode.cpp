/*
 * Draws a chord's name over a small fretboard table. `ChordWindow::of` first chooses which frets
 * the table covers; that choice selects the grid sprite, sets the row height and places each dot.
 * The name does not depend on the table, so it is drawn even when the table cannot be. A chord
 * without a name draws nothing at all.
 */
#include "app/score/layout/drawing/tab/CCChordNode.h"

#include "app/core/nodes/ObjectPool.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "platform/score/Codes.h"

using namespace engine;

namespace app {

namespace {

constexpr float radius = CCStaveSpriteSet::radius, side = CCStaveSpriteSet::chordTableWidth;
constexpr float stringMarkRise = 7, nameRise = 10, nameRoom = 35;
constexpr float baseFretScale = 0.7f;

// Indexed by the finger's number, from 0 to 4.
constexpr std::array fingerColorArr{Color::rgb(0x4E5791), Color::rgb(0x9A2ABA), Color::rgb(0x00C6FF),
                                    Color::rgb(0xCE7424), Color::rgb(0xD94990)};

} // namespace

// Only pressed frets count, as open and muted strings have marks above the table. The rows grow
// when the shape is wider than the default, and the window moves only if a fret falls outside it.
// With 4 rows from fret 1, a shape on frets 5 to 7 moves the top to 5. Every pressed fret then
// lies within the rows.
ChordWindow ChordWindow::of(std::span<const int8_t> frets, int baseFret) {
    auto pressed = frets | std::views::filter([](int fret) { return fret > 0; });
    ChordWindow window{.topFret = std::max(baseFret, 1)};
    if (pressed.empty())
        return window;
    const auto [lowest, highest] = std::ranges::minmax(pressed);
    window.rows = std::max(window.rows, highest - lowest + 1);
    if (lowest < window.topFret || highest >= window.topFret + window.rows)
        window.topFret = lowest;
    return window;
}

CCChordNode::CCChordNode(const DrawContext& context, const ChordRender& chordRender)
    : CCNode(context, chordRender.chordRenderIndex, {chordRender.chordOffsetWidth, 0}), _chord(chordRender) {
    elementNode.setLocalScale({Vec2(scaleIn(context)), 1});
}

// The first three terms are the table's top edge as `drawChordNode` sets it, and the rest is room
// for the name. Change both together.
float CCChordNode::getHeight(float spaceHeight) {
    return radius + spaceHeight + side + nameRoom;
}

Node& CCChordNode::drawChordNode() {
    if (_chord.markName.empty())
        return elementNode;
    const Vec2 topLeft{radius, radius + spaceHeight + side};
    layoutChordTable(topLeft);
    drawText(elementNode, pools::chordName, _chord.markName, topLeft + Vec2(side / 2, nameRise));
    return elementNode;
}

void CCChordNode::layoutChordTable(Vec2 topLeft) {
    const CCStaveSpriteSet& sprites = CCStaveSpriteSet::Instance();
    const int strings = context.track.stringNum;
    // The span below takes one fret per string, so a shorter list would be read past its end.
    if (strings < 1 || _chord.fretArr.size() < strings)
        return;
    const std::span frets(_chord.fretArr.data(), strings);
    const ChordWindow window = ChordWindow::of(frets, _chord.baseFret);
    // The key counts fret lines, one more than the rows: six strings and four rows give "6x5".
    const std::string key = fmt::format("{}x{}", strings, window.rows + 1);
    const Sprite grid = sprites.getChordTableSprite(key);
    if (!grid)
        return;
    const std::string ownPool = "chordTable" + key;
    // Only some grids have a pool of their own; the others share the general sprite pool.
    const bool isCommon = ObjectPool::getInstance().hasPool(ownPool);
    Glyph::of(elementNode, grid, isCommon ? ownPool : pools::sprite).pivot(pivots::topLeft).at(topLeft);

    const float rowHeight = side / window.rows;
    for (int string = 0; string < strings; ++string) {
        const Vec2 top = topLeft + Vec2(CCStaveSpriteSet::chordStringX(string, strings), 0);
        if (const int fret = frets[string]; fret > 0) {
            // Half a row more puts the dot between two fret lines. With the top at 5 and rows 20
            // high, fret 5 lies 10 below the edge and fret 7 lies 50 below.
            Glyph::pooled(elementNode, pools::dot)
                .at(top - Vec2(0, rowHeight * (fret - window.topFret + 0.5f)))
                .color(colorOfFinger(string));
        } else {
            Glyph::pooled(elementNode, fret == platform::score::mutedString ? pools::mutedString : pools::openString)
                .at(top + Vec2(0, stringMarkRise));
        }
    }
    // A table that starts at fret 1 needs no number; any other shows its top fret left of the
    // first row.
    if (window.topFret > 1) {
        GlyphRow{.sprites = sprites.noteNumSpriteMap, .scale = baseFretScale, .pivot = pivots::right}.drawNum(
            elementNode, std::to_string(window.topFret), topLeft - Vec2(4, rowHeight / 2));
    }
}

Color CCChordNode::colorOfFinger(int string) const {
    const int8_t* finger = _chord.fingerArr.find(string);
    // A missing finger or one outside the colours, such as -1, falls back to black.
    const bool isKnown = finger && *finger >= 0 && *finger < std::ssize(fingerColorArr);
    return showFingerColor && isKnown ? fingerColorArr[*finger] : Color::black();
}

} // namespace app
