#include "app/score/layout/drawing/staff/MNChordNode.h"

namespace app::com::brisolt::MusicalNotation {

MNChordNode::MNChordNode(const DrawContext& context, const ChordRender& chordRender)
    : StaffDrawer(context, chordRender.chordRenderIndex, {chordRender.chordOffsetWidth, 5 * context.spaceHeight}),
      _chord(chordRender) {}

Node& MNChordNode::drawChordNode() {
    if (_chord.markName.empty())
        return elementNode;
    // The name gives way to high notes and stems under it.
    const int beatsUnder = std::min(2, context.track.beatRenderArr.size() - _chord.beatRenderIndex);
    const float top = above(beatsIn(context.track.beatRenderArr, _chord.beatRenderIndex, beatsUnder));
    const float lift = std::max(top - elementNode.anchoredPosition().y, 0.0f);
    drawText(elementNode, pools::staffChordName, _chord.markName, {spaceHeight * 0.7f, lift});
    return elementNode;
}

} // namespace app::com::brisolt::MusicalNotation
