/*
 * Prepares one set of template nodes for whichever score view comes next. `clear` empties and
 * hides what the last view used; `open` then moves the single scroll view into the chosen layer
 * and resets its position, lead-in and axis, and `openStrip` also places the strip. The title
 * comes after that, since `showTitle` reads the lead-in and the layer in use and, for a strip,
 * places it again with the title's height.
 */
#include "app/score/layout/views/ScoreStage.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app::MultiScore {

namespace {

constexpr float titleMargin = 30, titleY = -150;

} // namespace

ScoreStage::ScoreStage(Node& host, float barRoom)
    : pools(host.ensureComponent<ScorePools>()), horizontalLayer(host.at("HorizontalLayer")),
      strings(horizontalLayer.at("stringNode")), cursor(horizontalLayer.at("cursorNode")), ball(cursor.at("ballNode")),
      verticalLayer(host.at("VerticalLayer")), scroll(verticalLayer.at<ScoreScrollView>("scrollViewNode")),
      content(*scroll.content), drawing(content.at("drawingNode")), title(content.at("titleTextNode")),
      judgeLine(content.at("judgeLineNode")), dots(host.at("DotLayer")), _barRoom(barRoom) {
    setSprite(ball, CCStaveSpriteSet::Instance().ball);
    _stripY = horizontalLayer.anchoredPosition().y;
}

// The chord sheet is only hidden, with its scroll point put back to 0, so that a later view can
// show the same node again.
void ScoreStage::clear() {
    if (ChordSheet* shown = sheet()) {
        shown->setScrollPoint(0, content);
        sheetNode->setActive(false);
    }
    // The hook goes in before the children are removed, since their removal is what brings drawn
    // nodes back to the pools.
    pools.installHook();
    removeAllChildren(strings);
    removeAllChildren(drawing);
    for (Node* node : {&horizontalLayer, &title, &judgeLine, &dots})
        node->setActive(false);
    killTweens(content);
    scroll.onPageTurn = nullptr;
}

void ScoreStage::open(Node& layer, Vec2 contentSize, bool scrollsSideways) {
    layer.setActive(true);
    scroll.node().setParent(layer);
    if (&layer == &horizontalLayer)
        cursor.setAsLastSibling();
    content.setSize(contentSize);
    content.setAnchoredPosition(Vec2(0));
    scroll.stopMovement();
    // A strip sets its lead-in after opening, or this would wipe it.
    scroll.leadIn = 0;
    _scrollsSideways = scrollsSideways;
    setScrollEnabled(true);
}

void ScoreStage::openStrip(Vec2 contentSize, float headingRoom) {
    horizontalLayer.setHeight(contentSize.y);
    _stripHeadingRoom = headingRoom;
    open(horizontalLayer, contentSize, true);
    placeStrip();
}

void ScoreStage::placeStrip() {
    // An endless line leaves no room inside its layer: what stands over it lies above the layer's top.
    const float above = _stripHeadingRoom + (title.activeSelf() ? title.size().y : 0);
    const float room = horizontalLayer.parent()->size().y;
    // With a room of 1000, a bar of 100, 60 above and a strip 200 high, its centre stands at 500 -
    // 100 - 60 - 100 = 240 at most.
    const float highest = room / 2 - _barRoom - above - horizontalLayer.size().y / 2;
    horizontalLayer.setAnchoredY(std::min(_stripY, highest));
}

void ScoreStage::setScrollEnabled(bool enabled) {
    scroll.inertia = enabled;
    scroll.horizontal = enabled && _scrollsSideways;
    scroll.vertical = enabled && !_scrollsSideways;
}

void ScoreStage::showTitle(const std::string& text) {
    title.setActive(!text.empty());
    title.require<Text>().setText(text);
    title.setWidth(scroll.node().size().x - 2 * titleMargin);
    if (!horizontalLayer.activeSelf())
        return title.setAnchoredPosition({titleMargin, titleY});
    // A strip rests with its first beat under the cursor, scrolled by the lead-in: the title stands centred over the
    // screen there.
    title.setAnchoredPosition({titleMargin + scroll.leadIn, _stripHeadingRoom + title.size().y});
    placeStrip();
}

} // namespace app::MultiScore
