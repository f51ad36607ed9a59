/*
 * Puts a chord's name on a node at the chord's offset and the given height. A chord without a name
 * yields the node with nothing on it, so callers need not check.
 */
#include "app/score/layout/drawing/numbered/NSChordNode.h"

#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"

using namespace engine;

namespace app {

NSChordNode::NSChordNode(const DrawContext& context, const ChordRender& chordRender, float contentHeight)
    : CCNode(context, chordRender.chordRenderIndex, {chordRender.chordOffsetWidth, contentHeight}),
      _chord(chordRender) {}

Node& NSChordNode::drawChordNode() {
    if (!_chord.markName.empty())
        drawText(elementNode, pools::staffChordName, _chord.markName, {CCStaveSpriteSet::radius, 0});
    return elementNode;
}

} // namespace app
