/*
 * Hangs a chord's name at a fixed height of five spaces and lifts it only when the beats beneath
 * reach higher.
 */
#include "app/score/layout/drawing/staff/MNChordNode.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

MNChordNode::MNChordNode(const DrawContext& context, const ChordRender& chordRender)
    : StaffDrawer(context, chordRender.chordRenderIndex, {chordRender.chordOffsetWidth, 5 * context.spaceHeight}),
      _chord(chordRender) {}

Node& MNChordNode::drawChordNode() {
    if (_chord.markName.empty())
        return elementNode;
    // The name gives way to high notes, stems and marks under it.
    const int beatsUnder = std::min(2, context.track.beatRenderArr.size() - _chord.beatRenderIndex);
    const Beats beats = beatsIn(context.track.beatRenderArr, _chord.beatRenderIndex, beatsUnder);
    const bool isMarked =
        !beats.empty() && (beats.front().Fermata || beats.front().isRasguedo || beats.front().nTuplet);
    // Two spaces are added for marks over the first beat. With the origin at 60, a top of 75 lifts
    // the name by 15 and a top of 50 leaves it alone.
    const float top = above(beats) + (isMarked ? 2 * spaceHeight : 0);
    const float lift = std::max(top - elementNode.anchoredPosition().y, 0.0f);
    drawText(elementNode, pools::staffChordName, _chord.markName, {spaceHeight * 0.7f, lift});
    return elementNode;
}

} // namespace app::com::brisolt::MusicalNotation
