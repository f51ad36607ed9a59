/*
 * Shows wrapped lines on a vertically scrolling stage, keeps nodes just for those in sight, and
 * moves the judge line with the playhead. Scrolling changes the window's range, and update fills
 * the first range a line at a time. Playback goes through placeJudgeLine, which sets _currentLine,
 * and the content then scrolls if that line is out of place. Beat colours go to the nodes in the
 * window and are remembered for clearing.
 */
#include "app/score/layout/views/LinesView.h"

#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "app/score/layout/views/Rows.h"

using namespace engine;

namespace app::MultiScore {

namespace {

constexpr float judgeLineWidth = CCStaveSpriteSet::radius;
constexpr float scrollSeconds = 0.3f;

} // namespace

LinesView::LinesView(ScoreStage& stage, const ScoreLayout& layout)
    : ScoreView(stage, layout), _lines(layout),
      _window(stage.drawing, [this](int line) -> Node& { return createLineNode(this->layout, _lines[line]); }) {
    stage.open(stage.verticalLayer, {layout.viewSize.x, _lines.totalHeight()}, false);
    stage.judgeLine.setSize({judgeLineWidth, layout.mainRow().trackContentHeight + 2 * layout.spaceHeight});
    // The window's callback reads _lines, which is therefore built before anything is drawn. Only
    // the first line is drawn here.
    _window.setRange(linesInSight());
    _window.drawNext();
}

void LinesView::onScrolled() {
    if (const IndexRange lines = linesInSight(); lines != _window.range())
        _window.show(lines);
}

void LinesView::rewind(const Playhead& playhead) {
    // A running tween or scroll movement could carry the content on after the reset, so both stop
    // first.
    _scrolling.kill();
    stage.scroll.stopMovement();
    stage.content.setAnchoredY(0);
    onScrolled();
    placeJudgeLine(playhead);
    clearBeatColors();
}

void LinesView::start(const Playhead& playhead) {
    placeJudgeLine(playhead);
    moveLineToTop(_currentLine);
}

void LinesView::follow(const Playhead& playhead) {
    const int lineBefore = _currentLine;
    placeJudgeLine(playhead);
    // Within a line the view is left where the user scrolled it. While a scroll still runs, a new
    // line redirects it without a test of the position, which is in flux.
    if (_currentLine != lineBefore && (_scrolling.isPlaying() || !isNearTop(_currentLine)))
        moveLineToTop(_currentLine);
}

void LinesView::placeJudgeLine(const Playhead& playhead) {
    const LineInfor& line = _lines.ofMicroBeat(playhead.microBeat());
    const TrackInfor& row = layout.mainRow();
    const float noteCenter = row.trackType == TrackType::MusicalNotation ? judgeLineWidth / 2 : judgeLineWidth;
    _currentLine = line.index;
    stage.judgeLine.setActive(true);
    stage.judgeLine.setAnchoredPosition({ScoreLayout::leftMargin + layout.cursorOffset + playhead.x() + noteCenter,
                                         -line.linePositionY - row.topContentHeight});
}

void LinesView::colorBeat(int track, int beat, Color color, bool animate) {
    if (track != layout.mainRow().trackIndex)
        return;
    for (const auto& [index, line] : _window.nodes()) {
        const IndexRange beats = _lines[index].beatsOf(layout.mainTrack());
        if (!beats.contains(beat))
            continue;
        // createLineNode adds the line's beats in order, so a beat's place among the children is
        // its distance from the first: beat 14 on a line from 12 is child 2.
        colorGlyphs(line->at("trackContentNode-0").at(beatContentName).child(beat - beats.first), color, animate);
        _coloredBeats.insert(beat);
    }
}

void LinesView::clearBeatColors() {
    for (const int beat : std::set(_coloredBeats))
        colorBeat(layout.mainRow().trackIndex, beat, Color::black(), true);
    _coloredBeats.clear();
}

bool LinesView::isNearTop(int line) const {
    const int first = _window.range().first;
    const int linesAllowedAbove = first == 0 ? 1 : 2;
    const float top = _lines[line].linePositionY - scrollY();
    const bool isWhole = top >= 0 && top + layout.lineHeight() <= layout.viewSize.y - ScoreLayout::bottomMargin;
    return isWhole && line - first <= linesAllowedAbove;
}

void LinesView::moveLineToTop(int line) {
    // Keeps the scroll within the content: a height of 1500 in a view of 800 allows 700 at most,
    // and a score shorter than the view stays at 0.
    const float furthest = std::max(_lines.totalHeight() - layout.viewSize.y, 0.0f);
    const float y = std::min(_lines[line].linePositionY - layout.topMargin, furthest);
    _scrolling.kill();
    stage.scroll.stopMovement();
    _scrolling = tween(stage.content).anchoredY(y, scrollSeconds);
}

} // namespace app::MultiScore
