#include "app/score/layout/drawing/staff/MNLyricsNode.h"

#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "base/Text.h"

namespace app::com::brisolt::MusicalNotation {

MNLyricsNode::MNLyricsNode(const DrawContext& context, const LyricsRender& lyricsRender)
    : CCNode(context, lyricsRender.lyricsRenderIndex, {lyricsRender.lyricsOffsetWidth, 0}), _lyrics(lyricsRender) {}

Node& MNLyricsNode::drawLyricsNode(Vec2 shift) {
    if (!_lyrics.data.empty())
        drawText(elementNode, pools::lyrics, trim(_lyrics.data), shift + Vec2(CCStaveSpriteSet::radius, 0));
    return elementNode;
}

} // namespace app::com::brisolt::MusicalNotation
