// The run-time half of the staff view on the strip: running, the frame's motion and checks, seeking, and the
// indices and play time of a stopped playhead.
#include "app/score/notation/StaffPlayhead.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffNodes.h"
#include "app/score/notation/StaffWindows.h"
#include "base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

/// The playhead reaches an element this much after its offset, so that one starting at the playhead is not yet met.
constexpr float reachMargin = 0.01f;

// Writes the range out as a list of element numbers, because `entryAt` searches a contiguous span.
std::vector<int> entriesOf(IndexRange range) {
    return {range.indexes().begin(), range.indexes().end()};
}

} // namespace

// One table per track, in track order, so a track index also finds its speeds. The micro-beat
// table is refilled only for a grand staff; otherwise it keeps its old content, which the motion
// code does not read then. It must run again when the records or the current track change.
void MusicalNotationLayer::calBeatSpeeds() {
    StaffPlayhead& run = *_playhead;
    run.beatSpeedArrArr.clear();
    for (const TrackRender& record : _render.trackRenderArr)
        run.beatSpeedArrArr.push_back(beatSpeeds(record));
    if (CombineFlag())
        if (const TrackRender* current = track(_curTrackIndex))
            run.microBeatSpeedArr = microBeatSpeeds(*current);
}

float MusicalNotationLayer::CurPlayTime() const {
    return _playhead->curPlayTime;
}

int MusicalNotationLayer::IsRun() const {
    return _playhead->isRun;
}

const StaffPlayhead& MusicalNotationLayer::playhead() const {
    return *_playhead;
}

// A finished run starts over from the beginning. On wrapped lines the position left by a pause or
// a tap is kept, and the judge line is set to the first beat only if it does not exist yet.
void MusicalNotationLayer::Play() {
    if (_playhead->isGameEnd)
        Reset();
    if (_multipleLineMode) {
        if (!_nodes->judgeLine)
            setJudgeLineNode(0, 0, 0);
    } else {
        // While stopped, the strip may have been scrolled, so the run takes its start from where
        // the node is now.
        _playhead->position = getPosition(_nodes->content).x;
    }
    _playhead->isRun = 1;
    // Scrolling is off during the run, since a drag would fight with the position that `update`
    // writes.
    setEnableScroll(false);
}

// Scrolling goes back to the layer's `enableScroll` setting, which may itself be off.
void MusicalNotationLayer::Pause() {
    _playhead->isRun = 0;
    setEnableScroll(enableScroll);
}

// Pauses first, so that scrolling is given back before the state is cleared. `speedValue` and the
// speed tables are kept.
void MusicalNotationLayer::Reset() {
    if (_playhead->isRun)
        Pause();
    StaffPlayhead& run = *_playhead;
    run.indices = {};
    run.isGameEnd = false;
    run.curPlayTime = 0;
    run.position = 0;
    if (_multipleLineMode) {
        setPosition(_nodes->multipleContent, 0, 0);
        // Called by hand with the new place, so that the reset does not depend on the scroll view
        // to report the move.
        onScrollviewChanged({0, 0});
        setJudgeLineNode(0, 0, 0);
    } else {
        const float y = getPosition(_nodes->content).y;
        setPosition(_nodes->content, 0, y);
        onScrollviewChanged({0, y});
    }
    resetBeatsColor();
}

// A factor on the speed of the layout, from the next frame on. The play time is worked out from
// the position and not from a clock, so it follows without a correction.
void MusicalNotationLayer::setSpeed(float speed) {
    _playhead->speedValue = speed;
}

// The strip scrolls sideways and wrapped lines scroll up and down, so the mode picks the axis and
// this must be called again after the mode changes. Stopping the movement ends a glide that would
// otherwise carry on after scrolling was turned off.
void MusicalNotationLayer::setEnableScroll(bool enable) {
    ScrollRect& scroll = *_nodes->scrollView;
    if (_nodes->scrollBar)
        _nodes->scrollBar->setInteractable(enable);
    scroll.inertia = enable;
    scroll.horizontal = enable && !_multipleLineMode;
    scroll.vertical = enable && _multipleLineMode;
    if (!enable)
        scroll.stopMovement();
}

// Moves the strip, then checks what the playhead passed, then derives the play time from the
// updated beat index. The speed comes from the beat entered by the previous frame. At position
// -100, with a speed of 60, a frame of 0.05 s and a factor of 1, the strip moves to -103 and the
// reach is 102.99.
void MusicalNotationLayer::update() {
    StaffPlayhead& run = *_playhead;
    if (run.isRun != 1)
        return;
    if (_multipleLineMode)
        return updateLines();
    const TrackRender* current = track(_curTrackIndex);
    if (!current)
        return;
    const PlayheadIndices& at = run.indices;
    const float speed = CombineFlag() ? speedAt(run.microBeatSpeedArr, at.curMicroBeat)
                                      : speedAt(run.beatSpeedArrArr[_curTrackIndex], at.curBeat[0]);
    // The playhead keeps its own unrounded place, so that it neither drifts from the music nor stalls on small steps.
    run.position -= speed * Time::delta() * run.speedValue;
    setPosition(_nodes->content, run.position, getPosition(_nodes->content).y);
    // The strip ends at the track's full width and not at its last beat, which is why
    // `collideStrip` does not report an end.
    if (run.position <= -current->totalWidth) {
        base::logInfo("MusicalNotationLayer GameOver");
        Pause();
        run.isGameEnd = true;
        if (onGameOverEvent)
            onGameOverEvent();
    }
    // Read after the game-over handler, which may have called `Reset`; the checks below then work
    // from the new position.
    const float x = run.position;
    collideStrip(staves(), run.indices, std::abs(x) - reachMargin, collisionEvents(x));
    updatePlayTime(x);
}

// The handlers capture x by value with its sign, negative on the strip and positive along a line,
// and turn staff 0 or 1 into the track index that listeners expect. `afterBeats` stays unset here;
// `updateLines` adds it.
CollisionEvents MusicalNotationLayer::collisionEvents(float x) {
    return {
        .beat =
            [this, x](int staff, int beat) {
                if (onBeatCollisionEvent)
                    onBeatCollisionEvent(x, staff == 0 ? _curTrackIndex : _combineTrackIndex, beat);
            },
        .batch =
            [this, x](const BeatBatch& batch) {
                if (onCombineBeatCollisionEvent)
                    onCombineBeatCollisionEvent(x, batch);
            },
        .measure =
            [this, x](int measure) {
                if (onMeasureCollisionEvent)
                    onMeasureCollisionEvent(x, measure);
            },
        .tempo =
            [this, x](int tempo) {
                if (onTempoCollisionEvent)
                    onTempoCollisionEvent(x, tempo);
            },
    };
}

// The strip's x runs negative and a line's positive, so the size of x serves both. Without a speed
// table for the current track the time stays as it was.
void MusicalNotationLayer::updatePlayTime(float x) {
    StaffPlayhead& run = *_playhead;
    const TrackRender* current = track(_curTrackIndex);
    if (!current || run.beatSpeedArrArr.size() <= static_cast<std::size_t>(_curTrackIndex))
        return;
    run.curPlayTime = playTime(*current, run.beatSpeedArrArr[_curTrackIndex], run.indices.curBeat[0], std::abs(x));
}

// Finds the indices from the position when no frame-by-frame run has kept them. It searches the
// windows and not the whole track, and an index with no match keeps its value. With x at -50 the
// reach is 49.99, so a beat that starts at 50 is still the next one.
void MusicalNotationLayer::deriveStoppedIndices(float x) {
    StaffPlayhead& run = *_playhead;
    const float reach = -reachMargin - x;
    for (int staff = 0; staff < 2; ++staff) {
        const TrackRender* shown = staves().tracks[staff];
        if (!shown)
            continue;
        const std::vector<int> window = entriesOf(_windows->of(staff, ElementKind::Beat));
        if (const auto found = entryAt(window, shown->beatWidthOffsetArr, reach)) {
            run.indices.curBeat[staff] = found->first;
            run.indices.nextBeat[staff] = found->second;
        }
    }
    const TrackRender* current = track(_curTrackIndex);
    if (!current)
        return;
    if (const auto found =
            entryAt(entriesOf(_windows->of(0, ElementKind::Measure)), current->measureWidthOffsetArr, reach))
        run.indices.curMeasure = found->first;
    if (const auto found = entryAt(entriesOf(_windows->tempo()), current->tempoWidthOffsetArr, reach))
        run.indices.curTempo = found->first;
    if (CombineFlag())
        if (const auto found = entryAt(entriesOf(_windows->microBeats()), current->microBeatWidthOffsetArr, reach)) {
            run.indices.curMicroBeat = found->first;
            run.indices.nextMicroBeat = found->first == found->second ? found->first : found->first + 1;
        }
}

// `progress` is the scroll view's normalized place from 0 to 1. Scrolling is switched off first to
// end a glide that could move the strip on afterwards. The windows are refreshed even if the
// progress is unchanged.
void MusicalNotationLayer::setPlayProgress(float progress) {
    setEnableScroll(false);
    if (getPlayProgress() != progress) {
        _nodes->scrollView->setHorizontalNormalizedPosition(progress);
        base::logInfo("========= setModelPlay progress={}", progress);
    }
    _updateObjects(_curTrackIndex);
    _updateObjects(_combineTrackIndex);
    setEnableScroll(enableScroll);
}

float MusicalNotationLayer::getPlayProgress() const {
    return _nodes->scrollView->horizontalNormalizedPosition();
}

// Turns the measure's offset into a share of the track's width: 300 of 1200 gives 0.25. A width of
// zero is turned down because it is the divisor.
void MusicalNotationLayer::GoToMeasureIndex(int trackIndex, int measureIndex) {
    const TrackRender* shown = track(trackIndex);
    const MeasureRender* measure = shown ? shown->measureRenderArr.find(measureIndex) : nullptr;
    if (!measure || shown->totalWidth <= 0)
        return base::logWarning("MusicalNotationLayer: no measure {} in track {}", measureIndex, trackIndex);
    setPlayProgress(measure->measureOffsetWidth / shown->totalWidth);
}

// Works as `GoToMeasureIndex` does, from the beat's offset.
void MusicalNotationLayer::GoToBeatIndex(int trackIndex, int beatIndex) {
    const TrackRender* shown = track(trackIndex);
    const BeatRender* beat = shown ? shown->beatRenderArr.find(beatIndex) : nullptr;
    if (!beat || shown->totalWidth <= 0)
        return base::logWarning("MusicalNotationLayer: no beat {} in track {}", beatIndex, trackIndex);
    setPlayProgress(beat->beatOffsetWidth / shown->totalWidth);
}

namespace {

/// A copy of record `index` of one of a track's lists; an empty record, logged, when it is missing.
template <class Record>
Record copyOf(const TrackRender* track, List<Record> TrackRender::*records, int index, std::string_view kind) {
    // A missing track counts as a missing record, so a bad track index and a bad element index end
    // in the same way.
    if (const Record* record = track ? (track->*records).find(index) : nullptr)
        return *record;
    base::logWarning("MusicalNotationLayer: no {} {}", kind, index);
    return {};
}

} // namespace

BeatRender MusicalNotationLayer::GetBeatRender(int trackIndex, int beatIndex) const {
    return copyOf(track(trackIndex), &TrackRender::beatRenderArr, beatIndex, "beat");
}

MeasureRender MusicalNotationLayer::GetMeasureRender(int trackIndex, int measureIndex) const {
    return copyOf(track(trackIndex), &TrackRender::measureRenderArr, measureIndex, "measure");
}

// Only the combined track of a grand staff reads the lower staff's index; other track numbers,
// even of tracks not shown, get the upper staff's.
int MusicalNotationLayer::GetCurBeatIndex(int trackIndex) const {
    return _playhead->indices.curBeat[trackIndex == _combineTrackIndex && CombineFlag() ? 1 : 0];
}

int MusicalNotationLayer::GetNextBeatIndex(int trackIndex) const {
    return _playhead->indices.nextBeat[trackIndex == _combineTrackIndex && CombineFlag() ? 1 : 0];
}

} // namespace app::com::brisolt::MusicalNotation
