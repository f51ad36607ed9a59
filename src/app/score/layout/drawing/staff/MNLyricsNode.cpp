#include "app/score/layout/drawing/staff/MNLyricsNode.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "base/Text.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/ShapedText.h"

#include <algorithm>

using namespace engine;

namespace app::com::brisolt::MusicalNotation {
namespace {

/// The least share of their size that a bar's syllables are set at, below which they would be hard to read.
constexpr float smallestShare = 0.6f;
/// What stands between two syllables, in ems: about a space, so that words in letters stay apart.
constexpr float syllableGap = 0.25f;

float widthOf(std::string_view syllable, const FontStyle& style) {
    const Font& font = fontFor(style, style.bold);
    float width = 0;
    for (std::string_view rest = syllable; !rest.empty();)
        width += font.advance(base::takeCharacter(rest), style.size);
    return width;
}

} // namespace

MNLyricsNode::MNLyricsNode(const DrawContext& context, const LyricsRender& lyricsRender)
    : CCNode(context, lyricsRender.lyricsRenderIndex, {lyricsRender.lyricsOffsetWidth, 0}), _lyrics(lyricsRender) {}

// A bar is squeezed with its line, and a bar wider than a whole line as far as the line's width: its syllables, which
// the layout gave room at their full size, are then set smaller together, as far as keeps each clear of its neighbours
// on the line, whether these are in the bar or just outside it.
float MNLyricsNode::shareOfSize(const FontStyle& style) const {
    const List<LyricsRender>& syllables = context.track.lyricsRenderArr;
    const List<BeatRender>& beats = context.track.beatRenderArr;
    const auto barOf = [&](int index) {
        const int beat = syllables[index].beatRenderIndex;
        return beats.hasIndex(beat) ? beats[beat].measureRenderIndex : -1;
    };
    const int self = _lyrics.lyricsRenderIndex;
    if (!syllables.hasIndex(self))
        return 1;
    const int bar = barOf(self);
    int first = self, last = self;
    while (first > 0 && barOf(first - 1) == bar)
        --first;
    while (last + 1 < syllables.size() && barOf(last + 1) == bar)
        ++last;
    float share = 1;
    for (int left = std::max(first - 1, 0); left < std::min(last + 1, syllables.size() - 1); ++left) {
        const LyricsRender& one = syllables[left];
        const LyricsRender& next = syllables[left + 1];
        const float room = next.lyricsOffsetWidth - one.lyricsOffsetWidth;
        // The next line starts again from its left.
        if (one.data.empty() || next.data.empty() || room <= 0)
            continue;
        const float needed =
            (widthOf(trim(one.data), style) + widthOf(trim(next.data), style)) / 2 + syllableGap * style.size;
        share = std::min(share, room / needed);
    }
    return std::max(share, smallestShare);
}

Node& MNLyricsNode::drawLyricsNode(Vec2 shift) {
    if (_lyrics.data.empty())
        return elementNode;
    const Vec2 place = shift + Vec2(CCStaveSpriteSet::radius, 0);
    TextMesh& text = drawText(elementNode, pools::lyrics, trim(_lyrics.data), place);
    const float share = shareOfSize(text.fontStyle());
    text.node().setLocalScale({Vec2(share / TextMesh::unitsPerPoint), 1});
    // A long word under the first note of a line would stand out before the line's start: it begins there instead.
    const float left = getPosition(elementNode).x + place.x + text.bounds().min.x * share / TextMesh::unitsPerPoint;
    if (left < 0)
        setPosition(text.node(), place - Vec2(left, 0));
    return elementNode;
}

} // namespace app::com::brisolt::MusicalNotation
