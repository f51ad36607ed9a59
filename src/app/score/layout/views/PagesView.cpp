/*
 * Lays wrapped lines out on pages side by side, and slides the content to the page of the playhead
 * or of a page turn. The window's range holds all lines from the start, so nodes are added over
 * the frames and none is dropped. moveToPage locks horizontal scrolling for the slide, and
 * onArrived unlocks it and recolours the dots.
 */
#include "app/score/layout/views/PagesView.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/views/Rows.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app::MultiScore {

namespace {

constexpr float slideSeconds = 0.24f;

} // namespace

PagesView::PagesView(ScoreStage& stage, const ScoreLayout& layout)
    : ScoreView(stage, layout), _lines(layout),
      _window(stage.drawing, [this](int line) -> Node& { return createLineNode(this->layout, _lines[line]); }) {
    stage.open(stage.verticalLayer, layout.viewSize * Vec2(_lines.pageCount(), 1), true);
    stage.scroll.onPageTurn = bind(&PagesView::turn);
    createDots();
    _window.setRange({0, _lines.size() - 1});
    _window.drawNext();
}

void PagesView::createDots() {
    stage.dots.setActive(true);
    Node& prototype = stage.dots.at("Dot");
    for (const Ref<Node>& dot : stage.dots.childList()) {
        // Only the prototype is kept, so dots of an earlier view do not add up.
        if (dot.get() != &prototype)
            dot->destroy();
    }
    for (int page = 0; page < _lines.pageCount(); ++page) {
        Node& dot = *_dots.emplace_back(prototype.clone(stage.dots));
        dot.setName(std::to_string(page));
        dot.setActive(true);
    }
}

void PagesView::rewind(const Playhead&) {
    _page = 0;
    killTweens(stage.content);
    stage.content.setAnchoredX(0);
    // The slide was killed, so its end is handled here; otherwise scrolling could stay locked.
    onArrived();
}

void PagesView::follow(const Playhead& playhead) {
    moveToPage(_lines.ofMicroBeat(playhead.microBeat()).page);
}

void PagesView::moveToPage(int page) {
    // follow may name the same page again and again, and turn may step past either end; both are
    // ignored.
    if (page == _page || page < 0 || page >= _lines.pageCount())
        return;
    _page = page;
    stage.scroll.horizontal = false;
    killTweens(stage.content);
    // Page 2 in a view 800 wide puts the content at -1600.
    tween(stage.content).anchoredX(-layout.viewSize.x * page, slideSeconds).onComplete(bind(&PagesView::onArrived));
}

void PagesView::onArrived() {
    stage.scroll.horizontal = true;
    for (int page = 0; page < std::ssize(_dots); ++page)
        setColor(_dots[page], Templates::color(page == _page ? "accent" : "muted"));
}

} // namespace app::MultiScore
