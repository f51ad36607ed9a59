// The run of the staff view in wrapped lines: the red judge line that walks along the current line, the jump to the
// next line, and the taps that move it.
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffNodes.h"
#include "app/score/notation/StaffPlayhead.h"
#include "app/score/notation/StaffWindows.h"
#include "base/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Image.h"
#include "engine/ui/PointerHandlers.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr Color judgeLineColor{1, 0, 0, 0.5f};
constexpr float judgeLineWidth = 2, twoStaffJudgeLineHeight = 266;
constexpr float reachMargin = 0.01f;

} // namespace

void MusicalNotationLayer::setJudgeLineNode(int lineIndex, int trackFlag, int beatIndex) {
    StaffPlayhead& run = *_playhead;
    run.curLineIndex = lineIndex;
    const TrackRender* shown = track(trackFlag != 0 ? _combineTrackIndex : _curTrackIndex);
    const BeatRender* beat = shown ? shown->beatRenderArr.find(beatIndex) : nullptr;
    if (!beat)
        return base::logWarning("MusicalNotationLayer: no beat {} for the judge line", beatIndex);
    // Made anew when it is gone, whatever took it.
    Ref<Node>& judge = _nodes->judgeLine;
    if (!judge) {
        Node& made = ScorePools::take(pools::image);
        made.setName("judgeLineNode");
        Image& image = made.require<Image>();
        image.setSprite(MNSpriteSet::Instance().unit44);
        image.setColor(judgeLineColor);
        made.setAnchors({0, 0.5f}, {0, 0.5f});
        made.setPivot({0.5f, 0.5f});
        made.setParent(_nodes->multipleContent);
        judge = made;
    }
    run.position = beat->beatOffsetWidth;
    attachJudgeLine();
}

void MusicalNotationLayer::parkJudgeLine() {
    // A line goes back to its pool with what it holds; the judge line waits outside the lines until its line is back.
    if (const Ref<Node>& judge = _nodes->judgeLine) {
        judge->setParent(_nodes->multipleContent);
        judge->setActive(false);
    }
}

void MusicalNotationLayer::attachJudgeLine() {
    const Ref<Node>& judge = _nodes->judgeLine;
    if (!judge || !_multipleLineMode)
        return;
    const Ref<Node> line =
        _nodes->multipleContent->find(fmt::format("{}-{}/contentNode", pools::line, _playhead->curLineIndex));
    if (!line)
        return parkJudgeLine();
    if (judge->parent() != line.get())
        judge->setParent(line);
    // As high as the staves that the lines show now, which a switch of hands may have changed since it was made.
    judge->setSize({judgeLineWidth, judgeLineHeight()});
    judge->setActive(true);
    setPosition(judge, _playhead->position, 0);
}

float MusicalNotationLayer::judgeLineHeight() const {
    return CombineFlag() ? twoStaffJudgeLineHeight : 4 * _renderInfor.spaceHeight;
}

std::optional<std::pair<int, float>> MusicalNotationLayer::judgeLine() const {
    if (!_nodes->judgeLine || !_multipleLineMode)
        return std::nullopt;
    return std::pair{_playhead->curLineIndex, _playhead->position};
}

void MusicalNotationLayer::moveLineToTop(int lineIndex) {
    if (lineIndex < 0 || lineIndex >= std::ssize(_lines))
        return;
    const float end = std::abs(_renderInfor.viewHeight - _totalHeight);
    const float y = std::max(0.0f, std::min(end, _lines[lineIndex].lineOffsetHeight + 1));
    setPositionY(_nodes->multipleContent, y);
}

void MusicalNotationLayer::updateLines() {
    StaffPlayhead& run = *_playhead;
    const TrackRender* current = track(_curTrackIndex);
    if (!current)
        return;
    updatePlayTime(run.position);
    const PlayheadIndices& at = run.indices;
    const float speed = CombineFlag() ? speedAt(run.microBeatSpeedArr, at.curMicroBeat)
                                      : speedAt(run.beatSpeedArrArr[_curTrackIndex], at.curBeat[0]);
    run.position += speed * Time::delta() * run.speedValue;
    attachJudgeLine();
    const float x = run.position;
    CollisionEvents events = collisionEvents(x);
    events.afterBeats = [&] {
        const int line = run.curLineIndex;
        if (line < 0 || line >= std::ssize(_lines) || _lines[line].beatEndIndexArr[0] >= run.indices.curBeat[0])
            return;
        moveLineToTop(line + 1);
        // The scroll view reports the move after the frame, which builds the lines that came into sight.
        _updateObjects(_curTrackIndex);
        setJudgeLineNode(line + 1, 0, run.indices.curBeat[0]);
    };
    if (!collideLines(staves(), run.indices, std::abs(x) - reachMargin, _multipleWidth, events)) {
        base::logInfo("game over");
        run.isRun = 0;
        run.isGameEnd = true;
        if (onGameOverEvent)
            onGameOverEvent();
    }
}

void MusicalNotationLayer::onLinesTap(const PointerEvent& event) {
    const Vec2 local = event.positionIn(node());
    const Rect area = node().rect();
    const float y = area.max.y - local.y + getPosition(_nodes->multipleContent).y;
    const int line = lineOfY(_multipleLineOffsetHeightArr, y);
    if (line < 0 || line >= std::ssize(_lines))
        return base::logInfo("lineIndex={} beatIndex=-1", line);
    const int staff = CombineFlag() && y - _multipleLineOffsetHeightArr[line] >= _multipleLineHeight * 0.5f ? 1 : 0;
    const float x = local.x - area.min.x - _lineHeadWidth;
    const MultipleLineRender& record = _lines[line];
    const auto beatOn = [&](int flag) {
        const TrackRender* shown = staves().tracks[flag];
        return shown ? beatUnderX(shown->beatWidthOffsetArr, record.beatStartIndexArr[flag],
                                  record.beatEndIndexArr[flag], x)
                     : -1;
    };
    const int beat = beatOn(staff), upperBeat = staff == 0 ? beat : beatOn(0);
    base::logInfo("lineIndex={} beatIndex={}", line, beat);
    if (beat == -1)
        return;
    setJudgeLineNode(line, staff, beat);
    if (const BeatRender* tapped = staves().tracks[staff]->beatRenderArr.find(beat))
        _playhead->curPlayTime = tapped->beatOffsetTime;
    // The playhead runs on the upper staff's beats, whichever staff was tapped.
    if (upperBeat != -1) {
        PlayheadIndices& at = _playhead->indices;
        at.curBeat[0] = upperBeat;
        at.nextBeat[0] = upperBeat + 1;
        // The speed of a grand staff is that of its micro-beats, which the run would otherwise catch up on one a
        // frame, at the speeds of the lines before.
        // The lower staff starts from its beat sounding then, or it would enter the beats before it, one a frame.
        const TrackRender& upper = *staves().tracks[0];
        if (const BeatRender* start = upper.beatRenderArr.find(upperBeat)) {
            at.curMeasure = start->measureRenderIndex;
            at.curMicroBeat = elementAt(upper.microBeatTimeOffsetArr, start->beatOffsetTime);
            at.nextMicroBeat = at.curMicroBeat + 1;
            if (const TrackRender* lower = staves().tracks[1]) {
                at.curBeat[1] = elementAt(lower->beatTimeOffsetArr, start->beatOffsetTime);
                at.nextBeat[1] = at.curBeat[1] + 1;
            }
        }
    }
    _playhead->curLineIndex = line;
    if (onPlayheadMovedEvent)
        onPlayheadMovedEvent();
}

} // namespace app::com::brisolt::MusicalNotation
