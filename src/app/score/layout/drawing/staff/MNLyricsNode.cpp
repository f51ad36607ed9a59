#include "app/score/layout/drawing/staff/MNLyricsNode.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "base/Text.h"
#include "engine/graphics/TextMesh.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

MNLyricsNode::MNLyricsNode(const DrawContext& context, const LyricsRender& lyricsRender)
    : CCNode(context, lyricsRender.lyricsRenderIndex, {lyricsRender.lyricsOffsetWidth, 0}), _lyrics(lyricsRender) {}

Node& MNLyricsNode::drawLyricsNode(Vec2 shift) {
    if (_lyrics.data.empty())
        return elementNode;
    const Vec2 place = shift + Vec2(CCStaveSpriteSet::radius, 0);
    TextMesh& text = drawText(elementNode, pools::lyrics, trim(_lyrics.data), place);
    // A long word under the first note of a line would stand out before the line's start: it begins there instead.
    const float left = getPosition(elementNode).x + place.x + text.bounds().min.x / TextMesh::unitsPerPoint;
    if (left < 0)
        setPosition(text.node(), place - Vec2(left, 0));
    return elementNode;
}

} // namespace app::com::brisolt::MusicalNotation
