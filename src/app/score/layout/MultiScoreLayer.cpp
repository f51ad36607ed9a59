/*
 * Loads a score, lays it out in one of four views and moves a playhead through it. Loading fills
 * `_source` and `_chords`; `initUI` then builds a `Shown` from them, without which `update` and
 * `Play` do nothing. Each frame advances the playhead while the score runs, or else the
 * auto-scroll. `_state` tells idle, running, counting in and ended apart, and a loop goes from
 * running through counting in and back. `_curPlayTime` is the time that sound starts from; it
 * follows the playhead, except where a tap or `SetProgress` sets it by itself.
 */
#include "app/score/layout/MultiScoreLayer.h"

#include "app/core/ApplicationData.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/records/OrvescoScoreData.h"
#include "app/score/layout/views/LinesView.h"
#include "app/score/layout/views/PagesView.h"
#include "app/score/layout/views/SheetView.h"
#include "app/score/layout/views/StripView.h"
#include "app/sounds/MidiUtil.h"
#include "app/voice/AICountDownUtil.h"
#include "base/Numbers.h"

using namespace engine;

namespace app::MultiScore {

using com::brisolt::Midi::MidiPlayer;

REGISTER_COMPONENT(MultiScoreLayer);

void MultiScoreLayer::describe(Schema<MultiScoreLayer> schema) {
    schema.field("barRoom", &MultiScoreLayer::barRoom);
}

namespace {

constexpr Color rightBeatColor{0, 1, 0, 1}, wrongBeatColor{1, 0, 0, 1};

/// Sound that starts at a tapped beat starts this much earlier, so that the beat itself is heard.
constexpr float tapLeadSeconds = 0.01f;

/// Auto-scroll takes from this many times the score's length down to just that length.
constexpr float slowestScroll = 5;
constexpr float slowestScrollTempo = 40, fastestScrollTempo = 200;
/// A chord score has no length of its own.
constexpr float chordScoreSeconds = 200;

template <class Record>
const Record& recordAt(const List<Record>& records, int index, std::string_view what) {
    // One blank record for each type, which lives as long as the program, so that callers get a
    // valid reference even for an index that does not exist.
    static const Record none{};
    if (const Record* record = records.find(index))
        return *record;
    logError("The score view has no {} {}", what, index);
    return none;
}

} // namespace

// What `initUI` builds and `clearUI` drops as one. The order of the fields matters: the playhead
// and the view are made from the layout, so it comes first and, as members are destroyed in
// reverse, goes last.
struct MultiScoreLayer::Shown {
    explicit Shown(ScoreLayout laidOut) : layout(std::move(laidOut)), playhead(layout.mainTrack()) {}

    const MeasureRender& measure(int index) const { return layout.mainTrack().measureRenderArr[index]; }

    const ScoreLayout layout;
    Playhead playhead;
    std::unique_ptr<ScoreView> view;
};

MultiScoreLayer::MultiScoreLayer()
    : _source(std::make_unique<ScoreSource>()), _chords(std::make_unique<ChordExcavation>()) {}

// Defined here, where `Shown` is a complete type, as deleting it requires.
MultiScoreLayer::~MultiScoreLayer() = default;

void MultiScoreLayer::onDestroy() {
    logInfo("MultiScoreLayer OnDestroy");
    // The view and its layout go before the parser's render is freed, so that they cannot outlive
    // what they were made from.
    _shown.reset();
    BGTParse::bgt_freeRender();
    BGTParse::bgt_freeBgtInfor();
    MidiUtil::Instance().Release();
}

// At first use, since a score may be loaded before the node has ever been shown.
ScoreStage& MultiScoreLayer::stage() {
    if (!_stage) {
        _stage = std::make_unique<ScoreStage>(node(), barRoom);
        // Hooked up together with the making of the stage, so each handler is added once, however
        // often `stage` is called.
        _stage->scroll.onValueChanged.add(bind(&MultiScoreLayer::onScrollViewChanged));
        _stage->scroll.onTap = bind(&MultiScoreLayer::onScrollClick);
    }
    return *_stage;
}

template <class View>
View* MultiScoreLayer::viewAs() const {
    // Null both when nothing is shown and when the view is of another kind, so one test at the
    // caller covers both.
    return _shown ? dynamic_cast<View*>(_shown->view.get()) : nullptr;
}

// Loading

bool MultiScoreLayer::initData(const std::string& bgtPath, const std::string& /*audioPath*/, int isTieLyrics,
                               bool isStaves, int headNum, int excavateChordIndex) {
    unload();
    _source->parseBGT(bgtPath, isStaves, headNum, isTieLyrics);
    ApplicationData::Instance().staveChordArr = {};
    if (!checkLoaded(bgtPath))
        return false;
    // An index of -1 asks for no chords, so `_chords` stays as empty as `unload` left it.
    if (excavateChordIndex == -1)
        return true;

    // Has to come before `reloadData`, which reads the chords out of the source that is changed
    // here.
    if (is_unfinished_score == 1) {
        if (const std::string grammar = AISceneManager::Instance().GetParams("grammar").value_or(""); !grammar.empty())
            mapUnfinishedScore(*_source, excavateChordIndex, grammar);
    }
    reloadData(excavateChordIndex);
    return true;
}

bool MultiScoreLayer::initScoreStr(const std::string& str, bool /*isJianpu*/) {
    unload();
    _source->parseStr(str);
    return checkLoaded("the score text");
}

bool MultiScoreLayer::initOrvescoData(std::shared_ptr<OrvescoScoreData> data) {
    // Null data is read as an empty text, and whether that makes a score is left to `checkLoaded`.
    if (!initScoreStr(data ? data->grammar : ""))
        return false;
    *_chords = ChordExcavation::of(*_source, std::move(data));
    return true;
}

void MultiScoreLayer::reloadData(int excavateChordIndex) {
    ChordExcavation found = ChordExcavation::of(*_source, excavateChordIndex, *this);
    // The new excavation replaces the old one whole, so the chord score's data has to be carried
    // over; `setAutoScrollSpeed` still asks for it.
    found.orvescoScoreData = _chords->orvescoScoreData;
    *_chords = std::move(found);
    if (ChordSheet* sheet = stage().sheet())
        sheet->reloadChords(_chords->chordInfoArr);
}

void MultiScoreLayer::setBgtRenderPtr(BgtRenderHandle handle) {
    _source->handle = std::move(handle);
}

void MultiScoreLayer::setLastRenderIndex(int index) {
    _source->lastRenderIndex = index;
}

void MultiScoreLayer::setBgtInfor(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr, int trackIndex) {
    unload();
    _source->adopt(bgtInfor, msRenderPtr);
    // Used by `initUI` for `ScoreType::AITrainer`, in place of the main track that it is given.
    _trainerTrackIndex = trackIndex;
}

void MultiScoreLayer::unload() {
    // First of all, since stopping may pause the sheet, which must still exist then.
    clearUI();
    if (const Ref<Node> sheet = stage().sheetNode)
        sheet->destroy();
    *_chords = {};
}

bool MultiScoreLayer::checkLoaded(std::string_view origin) const {
    if (!_source->hasScore())
        logError("No score could be read from {}", origin);
    return _source->hasScore();
}

// Setting up

void MultiScoreLayer::initUI(ShowMode showMode, ScoreType scoreType, int mainTrackIndex, bool showJianpu,
                             bool showLyrics, bool courseMode) {
    clearUI();
    const int track = scoreType == ScoreType::AITrainer ? _trainerTrackIndex : mainTrackIndex;
    auto laidOut =
        ScoreLayout::of(*_source, {showMode, {scoreType, track, showJianpu, showLyrics}, courseMode, node().size()});
    if (!laidOut)
        return logError("The score view has no score to show");

    auto shown = std::make_unique<Shown>(std::move(*laidOut));
    // The score type outranks the show mode: chord tabs get the sheet in whichever mode is asked
    // for.
    if (scoreType == ScoreType::ChordTabs)
        shown->view = std::make_unique<SheetView>(stage(), shown->layout, _source->summary(), *_chords);
    else if (showMode == ShowMode::Vertical)
        shown->view = std::make_unique<LinesView>(stage(), shown->layout);
    else if (showMode == ShowMode::Page)
        shown->view = std::make_unique<PagesView>(stage(), shown->layout);
    else
        shown->view = std::make_unique<StripView>(stage(), shown->layout);
    _shown = std::move(shown);

    // A loop selection outlives the view it was made in. It is marked after `_shown` is set,
    // because `loopMeasures` looks there for a strip.
    if (auto* strip = viewAs<StripView>())
        strip->markLoop(loopMeasures());
    Reset();
}

void MultiScoreLayer::clearUI() {
    stop();
    _isScrollingMode = false;
    _curPlayTime = 0;
    _shown.reset();
    stage().clear();
}

void MultiScoreLayer::SetTitle(const std::string& title) {
    stage().showTitle(title);
}

// Running

void MultiScoreLayer::update() {
    if (!_shown)
        return;
    _shown->view->update();
    // A running playhead wins over auto-scroll, whose flag stays set, so that scrolling goes on
    // once the score is paused.
    if (IsRun())
        run(Time::delta());
    else if (_isScrollingMode)
        autoScroll(Time::delta());
}

void MultiScoreLayer::run(float seconds) {
    Playhead& playhead = _shown->playhead;
    const IndexRange loop = loopMeasures();
    const bool loops = loop.size() > 0;
    double end = playhead.endTime();
    if (loops) {
        const MeasureRender& last = _shown->measure(loop.last);
        // A loop ends with its last measure: one that starts at 12 s and lasts 2 s makes the end
        // 14 s, or the score's own end if that is earlier.
        end = std::min<double>(end, last.measureOffsetTime + last.measureTime);
    }
    // Repeated each frame, as a loop may be selected while the score runs and begin beyond the
    // playhead.
    keepInLoop();
    // The sound runs ahead of the frames: without an end, the first beat after the loop, its click too, would sound
    // before the pass is seen to end, just ahead of the count-in's first click.
    MidiPlayer::setEndTime(loops ? static_cast<float>(end) : -1);
    // The speed scales score time: at 0.5 a frame of 0.02 s moves the playhead by 0.01 s.
    playhead.advance(seconds * _speed, end);
    showPlayhead();

    // One notification a frame, and last of all, since a listener may set the view up anew.
    if (const std::optional<int> reached = playhead.takeReached()) {
        // Kept in a list of its own, since the listener may replace `_shown`, and the layout with
        // it, during the call.
        const List<int> triples = _shown->layout.mainTrack().microBeatIndexArrArr[*reached];
        onMicroBeatCollisionDelegate(*reached, triples);
    } else if (playhead.time() >= end && loops) {
        // A frame that reaches a beat and the end together reports the beat; the end is then found
        // on a later frame.
        restartLoop();
    } else if (playhead.time() >= end) {
        logInfo("MultiScoreLayer GameOver");
        onGameOver();
    }
}

void MultiScoreLayer::showPlayhead() {
    _curPlayTime = static_cast<float>(_shown->playhead.time());
    _shown->view->follow(_shown->playhead);
}

void MultiScoreLayer::Play() {
    if (!_shown)
        return;
    if (_state == State::Ended)
        Reset();
    // Otherwise the count-in would run on and call `onCountedIn`, which starts the score a second
    // time.
    if (_state == State::CountingIn)
        AICountDownUtil::Instance().Cancel();
    keepInLoop();
    _shown->view->start(_shown->playhead);
    _state = State::Running;
    stage().scroll.inertia = false;
}

void MultiScoreLayer::Pause() {
    if (_state == State::CountingIn)
        AICountDownUtil::Instance().Cancel();
    // An ended score stays ended, so that the next `Play` begins it again from the start.
    if (_state != State::Ended)
        _state = State::Idle;
    stage().scroll.inertia = true;
    if (ChordSheet* sheet = stage().sheet())
        sheet->Pause();
    onGamePausedDelegate();
}

void MultiScoreLayer::stop() {
    // An idle or ended score is not paused again, which spares the listeners a notice of a pause
    // that did not happen.
    if (_state == State::Running || _state == State::CountingIn)
        Pause();
    _state = State::Idle;
}

void MultiScoreLayer::onGameOver() {
    Pause();
    // Set after `Pause`, which would turn a running state into idle, and before the delegate, so
    // that a listener may call `Play` and start over.
    _state = State::Ended;
    onGameOverDelegate();
}

void MultiScoreLayer::Reset() {
    stop();
    if (!_shown)
        return;
    Playhead& playhead = _shown->playhead;
    const IndexRange loop = loopMeasures();
    // Loops exist in the strip alone, so the lines go back to time 0 without asking for one.
    if (_shown->layout.showMode == ShowMode::Vertical)
        playhead.seekTime(0);
    else if (loop.size() > 0)
        playhead.seekX(_shown->measure(loop.first).measureOffsetWidth);
    else
        playhead.rewind();
    _curPlayTime = static_cast<float>(playhead.time());
    _shown->view->rewind(playhead);
}

void MultiScoreLayer::SetProgress(float value) {
    // While the score runs in plain sight, the playhead decides the time and outside values are
    // dropped.
    if (!_shown || (IsRun() && node().activeInHierarchy()))
        return;
    _curPlayTime = TotalTime() * std::clamp(value, 0.0f, 1.0f);
    if (viewAs<LinesView>()) {
        _shown->playhead.seekTime(_curPlayTime);
        showPlayhead();
    }
    // Without this, `Play` would find the score ended and reset it, losing the place just chosen.
    clearEnd();
}

void MultiScoreLayer::replayFrom(int microBeatIndex) {
    if (!_shown || IsRun())
        return;
    _shown->playhead.retake(microBeatIndex);
    showPlayhead();
}

void MultiScoreLayer::clearEnd() {
    if (_state == State::Ended)
        _state = State::Idle;
}

void MultiScoreLayer::onScrollViewChanged() {
    if (!_shown)
        return;
    _shown->view->onScrolled();
    auto* strip = viewAs<StripView>();
    // The strip also scrolls while it runs, so a change of scroll counts as a drag only when the
    // score stands still.
    if (!strip || IsRun())
        return;
    if (const std::optional<float> x = strip->takeDraggedX()) {
        _shown->playhead.seekX(*x);
        _curPlayTime = static_cast<float>(_shown->playhead.time());
    }
}

void MultiScoreLayer::onScrollClick(Vec2 point) {
    if (!_shown || !EnableSelectBeat || IsRun() || viewAs<SheetView>())
        return;
    if (auto* lines = viewAs<LinesView>()) {
        const float time = _shown->layout.mainTrack().microBeatTimeOffsetArr[lines->microBeatAt(point)];
        _shown->playhead.seekTime(time);
        lines->placeJudgeLine(_shown->playhead);
        // The playhead stands on the beat itself and only the sound starts early: a beat at 2 s
        // gives 1.99, and one at 0 stays at 0.
        _curPlayTime = std::max(time - tapLeadSeconds, 0.0f);
    }
    clearEnd();
}

// Loops

void MultiScoreLayer::setCycleSelectFromTo(int fromMeasure, int toMeasure) {
    // The old selection is needed below to tell which end has moved. The new one is stored even
    // without a strip, for a later `initUI`.
    const IndexRange before = std::exchange(_cycleSelection, {fromMeasure, toMeasure});
    _cyclePlayEnable = true;
    auto* strip = viewAs<StripView>();
    if (!strip)
        return;
    const IndexRange loop = loopMeasures();
    strip->markLoop(loop);
    if (before == _cycleSelection)
        return;

    // The end that has moved comes under the cursor.
    const MeasureRender& last = _shown->measure(loop.last);
    // From 2-5 to 2-6 the playhead goes to the right edge of measure 6, and from 2-5 to 3-5 to the
    // left edge of measure 3. If both ends move, the last one decides.
    _shown->playhead.seekX(toMeasure != before.last ? last.measureOffsetWidth + last.measureWidth
                                                    : _shown->measure(loop.first).measureOffsetWidth);
    showPlayhead();
}

void MultiScoreLayer::clearCycleSelect() {
    _cyclePlayEnable = false;
    if (auto* strip = viewAs<StripView>())
        strip->markLoop({});
}

// The selection, fitted to the measures that the score has: of 10 measures, 8 to 14 becomes 8 to
// 9, and 12 to 14 becomes 9 to 9. A last measure before the first is raised to it. An empty range
// means that there is no loop.
IndexRange MultiScoreLayer::loopMeasures() const {
    if (!_cyclePlayEnable || !viewAs<StripView>())
        return {};
    const int lastMeasure = _shown->layout.mainTrack().measureRenderArr.size() - 1;
    const int first = std::clamp(_cycleSelection.first, 0, lastMeasure);
    return {first, std::clamp(_cycleSelection.last, first, lastMeasure)};
}

void MultiScoreLayer::keepInLoop() {
    const IndexRange loop = loopMeasures();
    if (loop.size() == 0)
        return;
    // Corrects only a playhead before the loop. One beyond its end is left to `run`, which sees
    // the end as reached.
    if (const float start = _shown->measure(loop.first).measureOffsetWidth; _shown->playhead.x() < start) {
        _shown->playhead.seekX(start);
        showPlayhead();
    }
}

void MultiScoreLayer::restartLoop() {
    MidiPlayer::stop();
    // Idle before `Reset`, whose `stop` would otherwise pause the score and tell the listeners so
    // between two passes.
    _state = State::Idle;
    Reset();
    _state = State::CountingIn;
    onLoopPassDelegate();
    // The loop's own first bar is counted in, whatever tempo and time the score starts in.
    const MeasureRender& first = _shown->measure(loopMeasures().first);
    AICountDownUtil::Instance().Begin(playedTempo(first), first.numerator, first.denominator,
                                      bind(&MultiScoreLayer::onCountedIn), {}, false, true);
}

int MultiScoreLayer::playedTempo(const MeasureRender& measure) const {
    // A measure without a tempo of its own takes the score's: 120 at speed 0.75 is counted in at
    // 90.
    const int tempo = measure.tempo > 0 ? measure.tempo : musicScoreRender().tempo;
    return roundToInt(static_cast<float>(tempo) * _speed);
}

void MultiScoreLayer::onCountedIn() {
    // `Play` cancels the count-in if the state still says that one is under way, so the state is
    // cleared first.
    _state = State::Idle;
    Play();
    MidiPlayer::startAtTime(_curPlayTime);
    onLoopPassDelegate();
}

// Scrolling

void MultiScoreLayer::startAutoScroll() {
    if (!_shown)
        return;
    // Tempo 120 gives (120 - 40) / 160 = 0.5. Tempos outside 40 to 200 leave the range 0 to 1 and
    // are clamped by the callee.
    setAutoScrollSpeed((_shown->layout.render.tempo - slowestScrollTempo) / (fastestScrollTempo - slowestScrollTempo));
    _isScrollingMode = true;
    stage().scroll.inertia = false;
    _shown->view->setPlayheadVisible(false);
}

void MultiScoreLayer::stopAutoScroll() {
    _isScrollingMode = false;
    stage().scroll.inertia = true;
    if (_shown)
        _shown->view->setPlayheadVisible(true);
}

void MultiScoreLayer::setAutoScrollSpeed(float speed) {
    const float length = _chords->orvescoScoreData ? chordScoreSeconds : TotalTime();
    // Speed 0.5 lies halfway between 5 and 1, so a score of 100 s gets 300 s.
    _autoScrollSeconds = length * std::lerp(slowestScroll, 1.0f, std::clamp(speed, 0.0f, 1.0f));
}

void MultiScoreLayer::autoScroll(float seconds) {
    Node& content = stage().content;
    const float bottom = std::max(content.size().y - _shown->layout.viewSize.y, 0.0f);
    // The time is meant for the content's full height, but the way ends one view height earlier:
    // 3000 in 300 s is 10 a second, and with a view of 1000 the bottom is reached after 200 s.
    // Starting from the present position lets a drag by hand carry over.
    const float y = content.anchoredPosition().y + content.size().y * seconds / _autoScrollSeconds;
    content.setAnchoredY(std::min(y, bottom));
    if (y >= bottom) {
        logInfo("isScrollingMode over");
        stopAutoScroll();
    }
}

void MultiScoreLayer::setEnableScroll(bool enable) {
    stage().setScrollEnabled(enable);
}

// Grades

void MultiScoreLayer::changeBeatNodeColor(int status, int trackIndex, int beatIndex, bool animate) {
    // Above 0 is right, 0 is wrong, and a negative status puts the beat back to black.
    const Color color = status > 0 ? rightBeatColor : status == 0 ? wrongBeatColor : Color::black();
    if (_shown)
        _shown->view->colorBeat(trackIndex, beatIndex, color, animate);
}

void MultiScoreLayer::clearBeatColors() {
    if (_shown)
        _shown->view->clearBeatColors();
}

// The score

const MusicScoreRender& MultiScoreLayer::musicScoreRender() const {
    return _source->render();
}

const BgtInfor& MultiScoreLayer::bgtInfor() const {
    return _source->summary();
}

MSRenderPtr MultiScoreLayer::MusicScoreRenderPtr() const {
    return _source->renderPtr();
}

int MultiScoreLayer::TrackNum() const {
    return bgtInfor().trackNum;
}

int MultiScoreLayer::LyricsTrackIndex() const {
    return _source->lyricsTrackIndex();
}

float MultiScoreLayer::TotalTime() const {
    return _source->totalTime();
}

std::span<const TrackInfor> MultiScoreLayer::ShowTrackList() const {
    // The span points into the shown layout, so it must not be kept beyond the next `initUI` or
    // `clearUI`.
    return _shown ? _shown->layout.rows : std::span<const TrackInfor>();
}

int MultiScoreLayer::CurMainTrackIndex() const {
    return _shown ? _shown->layout.mainRow().trackIndex : 0;
}

const TrackRender& MultiScoreLayer::getTrackRender(int trackIndex) const {
    return recordAt(musicScoreRender().trackRenderArr, trackIndex, "track");
}

const BeatRender& MultiScoreLayer::getBeatRender(int trackIndex, int beatIndex) const {
    return recordAt(getTrackRender(trackIndex).beatRenderArr, beatIndex, "beat");
}

MicroBeatParts MultiScoreLayer::getBeatIndexWithMicroBeatIndex(int microBeatIndex) const {
    const TrackRender& track = getTrackRender(CurMainTrackIndex());
    return MicroBeatParts::of(recordAt(track.microBeatIndexArrArr, microBeatIndex, "micro-beat"));
}

} // namespace app::MultiScore
