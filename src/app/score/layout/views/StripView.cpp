/*
 * Draws a score as one endless strip, with a window of nodes for each strand of each row. The
 * constructor opens the stage and makes the windows; `onScrolled` shows in them the items between
 * the view's edges and sets the ball's height. `follow` moves the content to the playhead and
 * remembers that x, which lets `takeDraggedX` tell a user's movement from the view's own. Colours
 * reach only the beats that are drawn.
 */
#include "app/score/layout/views/StripView.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/views/Rows.h"
#include "engine/graphics/Image.h"

using namespace engine;

namespace app::MultiScore {

namespace {

constexpr Color loopColor = Color::rgb(0xFFEF00, 0.2f);

} // namespace

StripView::StripView(ScoreStage& stage, const ScoreLayout& layout) : ScoreView(stage, layout), _ballPath(layout) {
    const float space = layout.spaceHeight;
    const float height = layout.lineHeight() + space;
    stage.openStrip({layout.mainTrack().totalWidth + layout.viewSize.x, height}, layout.headingRoom);
    // The first bar of a tablature leaves room for its time signature before the first beat, where the playhead starts.
    stage.scroll.leadIn = layout.mainTrack().microBeatWidthOffsetArr.front();
    stage.cursor.setAnchoredPosition({layout.cursorOffset, space / 2 - layout.bandTop(layout.mainRow())});
    stage.cursor.setHeight(layout.mainRow().trackContentHeight + space);

    drawStringLines(layout, layout.viewSize.x, stage.strings);
    for (const TrackInfor& row : layout.rows) {
        Node& rowNode = createRowNode(layout, row, stage.drawing);
        for (const Strand& strand : strandsOf(layout, row)) {
            const bool isGraded = strand.contentName == beatContentName && row.trackType != TrackType::NumberedNotation;
            _windows.push_back({NodeWindow(rowNode.at(strand.contentName), strand.draw), strand.offsets,
                                isGraded ? std::optional(row.trackIndex) : std::nullopt});
        }
    }
}

void StripView::onScrolled() {
    // With the content at -500 and the cursor 200 from the left, the music under the cursor is at
    // 500 and the left edge at 300.
    const float leftEdge = xUnderCursor() - layout.cursorOffset;
    for (Window& window : _windows)
        window.nodes.show(itemsInSight(window.offsets, leftEdge, layout.viewSize.x));
    stage.ball.setAnchoredY(_ballPath.heightAt(xUnderCursor()));
}

void StripView::rewind(const Playhead& playhead) {
    // Moving first fills the windows for the new place, so the beats now in sight are blackened
    // too.
    follow(playhead);
    clearBeatColors();
}

void StripView::follow(const Playhead& playhead) {
    _knownX = playhead.x();
    stage.scroll.stopMovement();
    stage.content.setAnchoredX(-_knownX);
    onScrolled();
}

std::optional<float> StripView::takeDraggedX() {
    // The exchange stores the new x while giving back the old: after `follow` at 300, a drag to
    // 340 returns 340 once, and the next call nothing.
    if (std::exchange(_knownX, xUnderCursor()) == xUnderCursor())
        return {};
    return _knownX;
}

void StripView::markLoop(IndexRange measures) {
    destroy(_loopBar);
    if (measures.size() == 0)
        return;
    const TrackRender& track = layout.mainTrack();
    const float left = track.measureWidthOffsetArr[measures.first];
    // `last` is included: measures at 400 and 600, each 200 wide, give a bar from 400 to 800.
    const float right = track.measureWidthOffsetArr[measures.last] + track.measureWidthArr[measures.last];

    _loopBar = Node::create("cycleSelectedNode", stage.drawing.at("trackContentNode-0"));
    _loopBar->setPivot({0, 1});
    _loopBar->setAnchoredPosition({layout.cursorOffset + left, 0});
    _loopBar->setSize({right - left, layout.mainRow().trackContentHeight});
    auto& image = _loopBar->addComponent<Image>();
    image.setColor(loopColor);
    image.setRaycastTarget(false);
}

void StripView::colorBeat(int track, int beat, Color color, bool animate) {
    // Ungraded windows hold an empty optional, which never equals a track number.
    const auto window = std::ranges::find(_windows, std::optional(track), &Window::gradedTrack);
    if (window != _windows.end() && window->nodes.nodes().contains(beat))
        colorGlyphs(*window->nodes.nodes().at(beat), color, animate);
}

void StripView::clearBeatColors() {
    for (const Window& window : _windows) {
        if (!window.gradedTrack)
            continue;
        for (const auto& [index, beat] : window.nodes.nodes())
            colorGlyphs(*beat, Color::black(), true);
    }
}

} // namespace app::MultiScore
