/*
 * Shows a score as staff notation, as one scrolling strip or as wrapped lines, on one staff or
 * two. `initUI` sets the sizes and the mode and must run before `initData`, which parses a score
 * and hands over to `initRender`; that lays out the tracks, picks which to show and draws them. A
 * change of tracks goes through `changeTrack` or `combineTrack` and ends in `spreadMusicScore`,
 * which deals the lines and reloads the windows. Scrolling then keeps the windows filled. Indices
 * into `_render` and `_lines` hold only until the next layout.
 */
#include "app/score/notation/MusicalNotationLayer.h"

#include "app/core/nodes/ObjectPool.h"
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/layout/drawing/staff/MNMeasureNode.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"
#include "app/score/layout/drawing/staff/StaffRoom.h"
#include "app/score/notation/MNLineNode.h"
#include "app/score/notation/StaffFactories.h"
#include "app/score/notation/StaffNodes.h"
#include "app/score/notation/StaffPlayhead.h"
#include "app/score/notation/StaffSelection.h"
#include "app/score/notation/StaffWindows.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Font.h"
#include "engine/ui/ScrollRect.h"

#include <numeric>

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

REGISTER_COMPONENT(MusicalNotationLayer);

namespace {

constexpr std::string_view textFont = "Arial.ttf";
constexpr int simpleNamePoolSize = 100, linePoolSize = 5;
constexpr float simpleNameFontSize = 25;
constexpr Color simpleNameColor = Color::rgb(0x006BFF);
constexpr float lineTemplateMargin = 30, lineTemplateEndMargin = 15;
constexpr float twoStaffCursorHeight = 500, oneStaffCursorHeight = 200;
constexpr int linePoolCopies = 10;
constexpr float lineLeftMargin = 30, lineRightMargin = 15, braceGap = 4;
constexpr float lyricsDepth = 3.6f; ///< In staff spaces below the bottom line, at most.

/// The pools that only this view draws from; the score's own come with `ScorePools`.
void createOwnPools(const Ref<Node>& lineTemplate) {
    ObjectPool& objects = ObjectPool::getInstance();
    if (!objects.hasPool(staffPools::simpleName)) {
        Node& prototype =
            Node::create(std::string(staffPools::simpleName), objects.getPoolRootObject(), NodeKind::Plain);
        auto& text = prototype.addComponent<TextMesh>();
        text.setFont(Font::named(textFont));
        text.setFontSize(simpleNameFontSize);
        text.setBold(true);
        text.setColor(simpleNameColor);
        text.setAlignment(TextAnchor::MiddleLeft);
        objects.createPool(prototype.name(), simpleNamePoolSize, prototype);
    }
    // This pool is made anew each time, from a clone, because the layer goes on changing the
    // template itself.
    objects.createPool(std::string(pools::line), linePoolSize, lineTemplate->clone());
}

} // namespace

// Defaulted here and not in the header, since the unique pointers need the full types that the
// includes above bring in.
MusicalNotationLayer::MusicalNotationLayer() = default;
MusicalNotationLayer::~MusicalNotationLayer() = default;

// The pools come first, since `take` draws from them below, and `_nodes` before `createOwnPools`,
// which needs its line template. The scroll callback is added last, when all that it uses exists.
void MusicalNotationLayer::onCreate() {
    node().ensureComponent<ScorePools>();
    _nodes = std::make_unique<StaffNodes>(node());
    _windows = std::make_unique<StaffWindows>(*this);
    _factories = std::make_unique<StaffFactories>(*this);
    _playhead = std::make_unique<StaffPlayhead>();
    _selection = std::make_unique<StaffSelection>();
    createOwnPools(_nodes->lineTemplate);

    // This text is shrunk to a thousandth and fully transparent, so it cannot be seen.
    // `initRender` adds the score's lyrics to it.
    Node& glyphs = ScorePools::take(pools::staffChordName);
    glyphs.setName("allTextStrNode");
    glyphs.setParent(node());
    glyphs.setLocalScale(Vec3(1.0f / 1000));
    setText(glyphs, _allTextStr);
    setColor(glyphs, Color::clear());
    _nodes->allTextStrNode = glyphs;

    _nodes->scrollView->onValueChanged.add(bind(&MusicalNotationLayer::onScrollviewChanged));
}

void MusicalNotationLayer::onDestroy() {
    BGT::BGTParse::bgt_free();
}

// Null when the layout has no such track. Callers lean on that: with -1 for the second staff, they
// return early.
const TrackRender* MusicalNotationLayer::track(int index) const {
    return _render.trackRenderArr.find(index);
}

Staves MusicalNotationLayer::staves() const {
    return {{track(_curTrackIndex), CombineFlag() ? track(_combineTrackIndex) : nullptr}};
}

// Gives a shared empty record for an unknown track, so callers get a valid reference in either
// case.
const TrackRender& MusicalNotationLayer::getTrackRender(int index) const {
    static const TrackRender none;
    if (const TrackRender* found = track(index))
        return *found;
    base::logWarning("MusicalNotationLayer: no track {}", index);
    return none;
}

// Set-up.

void MusicalNotationLayer::initUI(float baseNoteWidth, float lineSpaceHeight, float trackSpace, int headMeasureNum,
                                  bool multipleMode, float cursorOffset) {
    StaffNodes& nodes = *_nodes;
    // Four spaces between five lines: a space of 10 makes a staff 40 high.
    _contentSize = {node().size().x, 4 * lineSpaceHeight};
    for (const Ref<Node>& lines : nodes.stringContent)
        lines->setSize(_contentSize);
    nodes.content->setSize(_contentSize);

    _renderInfor = {};
    _renderInfor.spaceHeight = lineSpaceHeight;
    _renderInfor.baseNoteWidth = baseNoteWidth;
    _renderInfor.viewWidth = _contentSize.x;
    _renderInfor.viewHeight = nodes.scrollViewNode->size().y;
    _renderInfor.type = 1;

    _trackSpaceHeight = trackSpace;
    _drawGlobalScale = lineSpaceHeight / DrawContext::nativeSpaceHeight;
    _headMeasureNum = headMeasureNum;
    _multipleLineMode = multipleMode;

    ScrollRect& scroll = *nodes.scrollView;
    if (multipleMode) {
        for (const Ref<Node>& lines : nodes.stringContent)
            lines->setActive(false);
        scroll.content = nodes.multipleContent;
        scroll.horizontal = false;
        scroll.vertical = enableScroll;
        _renderInfor.detMargin = lineTemplateMargin;
        // A layer 800 wide leaves 800 - 30 - 15 = 755; `fitLineHeads` may narrow this once the
        // heads are known.
        _multipleWidth = _contentSize.x - lineTemplateMargin - lineTemplateEndMargin;
        _lineHeadWidth = lineLeftMargin;
        _cursorOffsetWidth = 0;
        // Reads the content size, the track space and `_lineHeadWidth`, so all three must be set
        // by now.
        _initLineContentSize();
    } else {
        nodes.stringContent[0]->setActive(true);
        scroll.content = nodes.content;
        scroll.horizontal = enableScroll;
        scroll.vertical = false;
        _multipleWidth = -1;
        _cursorOffsetWidth = cursorOffset;
        setPositionX(nodes.cursor, cursorOffset);
        nodes.makeStaffLines(lineSpaceHeight);
        nodes.staveLeft->setSize({_contentSize.x + _cursorOffsetWidth, 4 * lineSpaceHeight + _trackSpaceHeight + 2});
    }
}

// Drops the selected beat and the choice of tracks, since both belonged to the score before. A
// path that names no file leads to the demo score instead of a failure.
void MusicalNotationLayer::initData(const std::string& bgtPath) {
    std::string path = bgtPath;
    if (!base::fileExists(path)) {
        base::logInfo("MusicalNotationLayer: no score at \"{}\"; the demo score stands in", bgtPath);
        path = base::packagedFile("/bgt/demo.bgt").string();
    }
    if (isNolinear == 1)
        _headMeasureNum = 0;
    _bgtInfor = BGT::BGTParse::parse(path, BgtConfig(_headMeasureNum));
    setSelectedBeatIndex(0, -1);
    _curTrackIndex = 0;
    _combineTrackIndex = -1;
    initRender();
}

// Lays the parsed score out afresh. The line heads are fitted before `resetLineNode` clones the
// template, or the pooled lines would keep the old margin. The first spread shows a track before
// `processTrack` decides; its choice may then spread once more.
void MusicalNotationLayer::initRender() {
    // Every track is named, so that the choice of tracks sees each one's instrument and first clef.
    List<int> all = List<int>::ofSize(_bgtInfor.trackNum);
    std::iota(all.begin(), all.end(), 0);
    _render = BGT::BGTParse::render(_renderInfor, all, {}, _multipleWidth, 1);
    // The heads can be measured only on a finished layout, so a wide head costs a second pass with
    // the narrower width.
    if (_multipleLineMode && fitLineHeads())
        _render = BGT::BGTParse::render(_renderInfor, all, {}, _multipleWidth, 1);
    _renderPtr = BGT::BGTParse::currentMSRenderPtr();
    // Nodes drawn so far carry the indices of the old layout.
    _windows->clear();

    _curCelfArr.assign(_render.trackRenderArr.size(), clefs::treble);
    for (int t = 0; t < _render.trackRenderArr.size(); ++t)
        _curCelfArr[t] = clefOf(_render.trackRenderArr[t]);
    if (_render.lyricsTrackIndex != -1 && !_render.lyrics.empty()) {
        if (_allTextStr.find(_render.lyrics) == std::string::npos)
            _allTextStr += _render.lyrics;
        setText(_nodes->allTextStrNode, _allTextStr);
    }
    // This must come before the clamp, whose upper bound would otherwise be -1, below its lower
    // one.
    if (_render.trackRenderArr.empty()) {
        base::logWarning("MusicalNotationLayer: the score has no tracks");
        return;
    }
    _curTrackIndex = std::clamp(_curTrackIndex, 0, _render.trackRenderArr.size() - 1);
    resetLineNode();
    spreadMusicScore(_curTrackIndex);
    processTrack();
    resetStringContentActive();
    // The indices of the last layout mean nothing in the new one.
    Reset();
    keepMarkerOnItsBeat();
}

// Tracks.

void MusicalNotationLayer::processTrack() {
    const TrackPick pick = pickTracks(_render);
    switch (pick.change) {
    case TrackPick::Change::None:
        _curTrackIndex = pick.curTrackIndex;
        _combineTrackIndex = -1;
        break;
    case TrackPick::Change::OneTrack: changeTrack(pick.curTrackIndex); break;
    case TrackPick::Change::GrandStaff:
        _curTrackIndex = pick.curTrackIndex;
        _combineTrackIndex = pick.combineTrackIndex;
        combineTrack();
        break;
    }
    _rightHandTrackIndex = _curTrackIndex;
    _leftHandTrackIndex = _combineTrackIndex;
}

// Lays out and shows both tracks together. Without two staves to show, it drops the second index,
// lays out the current track alone and leaves the drawing to `changeTrack`.
void MusicalNotationLayer::combineTrack() {
    if (!CombineFlag()) {
        _combineTrackIndex = -1;
        _render =
            BGT::BGTParse::render(_renderInfor, {_curTrackIndex}, List<int>::of(_voiceShowArr), _multipleWidth, 0);
        changeTrack(_curTrackIndex);
        return;
    }
    // The line height and the pooled shape depend on the number of staves, so they are renewed
    // before the lines are dealt.
    if (_multipleLineMode)
        resetLineNode();
    else
        showPart2(true);
    _render = BGT::BGTParse::render(_renderInfor, {_curTrackIndex, _combineTrackIndex}, List<int>::of(_voiceShowArr),
                                    _multipleWidth, 0);
    _windows->clear();
    spreadMusicScore(_curTrackIndex);
    _updateObjects(_curTrackIndex);
    _updateObjects(_combineTrackIndex);
}

// Mode 0 shows the right hand, 1 the left and 2 both. A mode that needs a track recorded as -1
// changes nothing, so a score on one staff ignores modes 1 and 2.
void MusicalNotationLayer::setHandMode(int mode) {
    if (mode == 2 && _rightHandTrackIndex != -1 && _leftHandTrackIndex != -1) {
        _curTrackIndex = _rightHandTrackIndex;
        _combineTrackIndex = _leftHandTrackIndex;
        combineTrack();
    } else if (mode == 1 && _leftHandTrackIndex != -1) {
        changeTrack(_leftHandTrackIndex);
    } else if (mode == 0 && _rightHandTrackIndex != -1) {
        changeTrack(_rightHandTrackIndex);
    }
}

// An unknown track leaves the view untouched, since the check precedes any change. The score is
// not laid out again here; only the lines and the windows follow the new choice.
void MusicalNotationLayer::changeTrack(int index) {
    if (!track(index)) {
        base::logWarning("MusicalNotationLayer: no track {} to show", index);
        return;
    }
    _curTrackIndex = index;
    _combineTrackIndex = -1;
    // The lower staff's nodes would stay behind, hidden, for a track no longer shown.
    _windows->clearStaff(1);
    if (_multipleLineMode)
        resetLineNode();
    else
        showPart2(false);
    spreadMusicScore(index);
    _updateObjects(index);
}

// Works from the finished `_render`. For wrapped lines it deals the shown tracks into lines and
// keeps their offsets in an array parallel to `_lines`, by which the windows find what is in
// sight. It ends by reloading both staves at the present scroll position; `reload` passes over a
// second index of -1.
void MusicalNotationLayer::spreadMusicScore(int index) {
    _curTrackIndex = index;
    if (_multipleLineMode) {
        _lines = dealLineRender(_render, _curTrackIndex, CombineFlag() ? _combineTrackIndex : -1, _multipleLineHeight,
                                _multipleWidth);
        _totalHeight = _multipleLineHeight * static_cast<float>(_lines.size());
        _multipleLineOffsetHeightArr.clear();
        for (const MultipleLineRender& line : _lines)
            _multipleLineOffsetHeightArr.push_back(line.lineOffsetHeight);
    }
    calBeatSpeeds();
    _hasLyrics = _render.lyricsTrackIndex != -1 ? 1 : 0;
    reload(getPosition(_nodes->content), _curTrackIndex);
    reload(getPosition(_nodes->content), _combineTrackIndex);
}

// Resizes the content for the layout and refills the windows. With wrapped lines `point` plays no
// part, and one window of lines covers both staves.
void MusicalNotationLayer::reload(Vec2 point, int trackIndex) {
    const TrackRender* shown = track(trackIndex);
    if (!shown)
        return;
    StaffNodes& nodes = *_nodes;
    if (_multipleLineMode) {
        nodes.content->setActive(false);
        for (const Ref<Node>& lines : nodes.stringContent)
            lines->setActive(false);
        nodes.multipleContent->setActive(true);
        nodes.multipleContent->setHeight(_totalHeight);
        _windows->reloadLines(_multipleLineOffsetHeightArr, getPosition(nodes.multipleContent).y,
                              nodes.scrollViewNode->size().y);
        return;
    }
    nodes.content->setActive(true);
    nodes.multipleContent->setActive(false);
    nodes.content->setSize({shown->totalWidth + _contentSize.x, _contentSize.y});
    setPosition(nodes.content, point);
    const int staff = trackIndex == _combineTrackIndex ? 1 : 0;
    // Syllables go under the staff's low notes, dynamics and hairpins, but no nearer the staff below than that.
    const float below = StaffRoom::ofTrack(*shown, _renderInfor.spaceHeight).bottom;
    // With a space of 10 the limit is -36: low notes down to -50 put the syllables at -36, and
    // those down to -30 at -30.
    setPositionY(nodes.parts[staff].lyrics, std::max(below, -lyricsDepth * _renderInfor.spaceHeight));
    _windows->reload(staff, -point.x, node().size().x);
    if (staff == 0)
        _windows->updateTimeline(-point.x, node().size().x);
}

void MusicalNotationLayer::resetStringContentActive() {
    StaffNodes& nodes = *_nodes;
    if (_multipleLineMode) {
        for (const Ref<Node>& lines : nodes.stringContent)
            lines->setActive(false);
        nodes.cursor->setActive(false);
        return;
    }
    nodes.stringContent[0]->setActive(true);
    nodes.cursor->setActive(true);
    showPart2(_combineTrackIndex != -1);
}

// Moves the upper staff up and the lower one down by half the track space: 120 puts them at 60 and
// -60, while a single staff goes back to 0. The cursor's height follows.
void MusicalNotationLayer::showPart2(bool isShow) {
    StaffNodes& nodes = *_nodes;
    const float half = _trackSpaceHeight / 2;
    setPositionY(nodes.stringContent[0], isShow ? half : 0);
    setPositionY(nodes.parts[0].part, isShow ? half : 0);
    setPositionY(nodes.stringContent[1], -half);
    setPositionY(nodes.parts[1].part, -half);
    nodes.stringContent[1]->setActive(isShow);
    nodes.parts[1].part->setActive(isShow);
    nodes.cursor->setHeight(isShow ? twoStaffCursorHeight : oneStaffCursorHeight);
    nodes.staveLeft->setActive(isShow);
}

// Wrapped lines.

void MusicalNotationLayer::_initLineContentSize() {
    Node& line = *_nodes->lineTemplate;
    const float h = _contentSize.y, g = _trackSpaceHeight, space = _renderInfor.spaceHeight;
    line.find("leftBrackets")->setHeight(2 * h + g);
    line.find("contentNode")->setHeight(2 * h + g);
    for (const std::string_view part : {"contentNode/part1ContentNode", "contentNode/part2ContentNode"}) {
        const Ref<Node> staff = line.find(part);
        staff->setHeight(h);
        for (int i = 1; i <= 5; ++i)
            setPositionY(staff->find(fmt::format("stringContentNode/{}", i)), -space * (i - 1));
    }
    // A head of 80 makes `_lineHeadWidth` 110: the measures begin there, and the staff lines get
    // an offset of 30 - 110 = -80, which brings them back to 30.
    setPositionOffsetLeft(line.find("contentNode"), _lineHeadWidth);
    setPositionX(line.find("leftBrackets"), lineLeftMargin - braceGap);
    // A line's staves stand in the middle of its height, half the gap between lines above them: so what rises over
    // the upper staff (the clef, chord names, the bar number) shows on the first line too, under the layer's top edge.
    setPositionY(line.find("contentNode"), -g / 2);
    setPositionY(line.find("leftBrackets"), -g / 2);
    // The staff lines run on under the head, to the brace.
    for (const std::string_view lines :
         {"contentNode/part1ContentNode/stringContentNode", "contentNode/part2ContentNode/stringContentNode"})
        setPositionOffsetLeft(line.find(lines), lineLeftMargin - _lineHeadWidth);
}

// The new height must be set before `shapeLineNode`, which reads it.
void MusicalNotationLayer::resetLineNode() {
    const float h = _contentSize.y, g = _trackSpaceHeight;
    // With h at 40 and g at 60, two staves take 80 + 120 = 200 and one takes 100; the staves
    // themselves fill 140 or 40, which leaves 60, half above and half below.
    _multipleLineHeight = CombineFlag() ? 2 * h + 2 * g : h + g;
    Node& line = *_nodes->lineTemplate;
    shapeLineNode(line);
    // Line nodes in use stay, and go to the new pool when they are removed; each is shaped again when it is taken.
    ObjectPool::getInstance().createPool(std::string(pools::line), linePoolCopies, line.clone());
}

// Fits a line node, whether pooled or the template, to the staves now in view. It sets visibility
// both ways, because a reused node may come from either layout.
void MusicalNotationLayer::shapeLineNode(Node& line) const {
    const float h = _contentSize.y, g = _trackSpaceHeight;
    const bool twoStaves = CombineFlag();
    line.find("leftBrackets")->setActive(twoStaves);
    line.find("leftBrackets")->setHeight(2 * h + g);
    line.find("contentNode/part2ContentNode")->setActive(twoStaves);
    line.find("contentNode")->setHeight(twoStaves ? 2 * h + g : h);
    const Ref<Node> upper = line.find("contentNode/part1ContentNode");
    upper->setAnchors({0, 1}, {1, 1});
    upper->setHeight(h);
    setPositionY(upper, 0);
    line.setHeight(_multipleLineHeight);
}

// Returns whether the width has shrunk, in which case the caller must lay out again.
bool MusicalNotationLayer::fitLineHeads() {
    // The clef, key and metre that open a line stand left of its first measure, in the margin of the line's staves;
    // a wider head narrows the lines instead of running past the layer's right edge.
    float head = 0;
    for (int t = 0; t < _render.trackRenderArr.size(); ++t) {
        const TrackRender& record = _render.trackRenderArr[t];
        // The widest head of all the tracks counts, so a later change of track needs no new fit.
        head = std::max(head, MNMeasureNode::lineHeadWidth(_factories->contextOf(record, t)));
    }
    _lineHeadWidth = lineLeftMargin + head;
    _initLineContentSize();
    // With a layer of 800 and a head of 80 this is 800 - 110 - 15 = 675, less than 755, so the
    // lines are narrowed. With no head it is 755 and nothing changes.
    const float width = _contentSize.x - _lineHeadWidth - lineRightMargin;
    if (width >= _multipleWidth)
        return false;
    _multipleWidth = width;
    return true;
}

Node& MusicalNotationLayer::createLineNode(int index) {
    if (index < 0 || index >= std::ssize(_lines)) {
        base::logWarning("MusicalNotationLayer: no line {}", index);
        Node& empty = ScorePools::take(pools::line);
        shapeLineNode(empty);
        empty.setName(fmt::format("{}-{}", pools::line, index));
        return empty;
    }
    return MNLineNode(*this, _lines[index]).drawLineNode();
}

// The windows.

void MusicalNotationLayer::_updateObjects(int trackIndex) {
    if (!track(trackIndex))
        return;
    if (_multipleLineMode) {
        _windows->updateLines(_multipleLineOffsetHeightArr, getPosition(_nodes->multipleContent).y,
                              _renderInfor.viewHeight);
        return;
    }
    // The content at -500 with a cursor offset of 200 gives a start of 300.
    const float start = -(getPosition(_nodes->content).x + _cursorOffsetWidth);
    const int staff = trackIndex == _combineTrackIndex ? 1 : 0;
    _windows->update(staff, start, _contentSize.x);
    // Both staves share one timeline, so it is updated with the upper one only.
    if (staff == 0)
        _windows->updateTimeline(start, _contentSize.x);
}

// Keeps the windows filled for both staves and, on the strip, takes the play position from the
// scroll while nothing is running. Wrapped lines stop after the windows and report no event.
void MusicalNotationLayer::onScrollviewChanged(Vec2 normalized) {
    _updateObjects(_curTrackIndex);
    _updateObjects(_combineTrackIndex);
    if (_multipleLineMode)
        return;
    const float x = getPosition(_nodes->content).x;
    // While running, the frame has moved the content and keeps the unrounded play time itself.
    if (_playhead->isRun == 0) {
        deriveStoppedIndices(x);
        if (normalized.x < 1)
            _playhead->isGameEnd = false;
        _playhead->position = x;
        updatePlayTime(x);
    }
    if (onScrollViewChangedEvent)
        onScrollViewChangedEvent(x, normalized.x);
}

const StaffWindows& MusicalNotationLayer::windows() const {
    return *_windows;
}

// Compares what is drawn with what the layout calls for and returns a message for what differs; an
// empty list means that no difference was found.
std::vector<std::string> MusicalNotationLayer::checkWindows() const {
    if (_multipleLineMode) {
        std::vector<std::string> faults = _windows->checkLines(
            _multipleLineOffsetHeightArr, getPosition(_nodes->multipleContent).y, _renderInfor.viewHeight);
        // A line shows the staves that the view shows, whichever layout its pooled node was made for.
        const bool twoStaves = CombineFlag();
        for (Node* line : _nodes->multipleContent->children()) {
            if (!line->name().starts_with(fmt::format("{}-", pools::line)))
                continue;
            if (line->find("leftBrackets")->activeSelf() != twoStaves ||
                line->find("contentNode/part2ContentNode")->activeSelf() != twoStaves ||
                std::abs(line->rect().size().y - _multipleLineHeight) > 0.5f)
                faults.push_back(
                    fmt::format("{} is laid out for {}", line->name(), twoStaves ? "one staff" : "two staves"));
        }
        if (const Ref<Node>& judge = _nodes->judgeLine;
            judge && judge->activeSelf() && std::abs(judge->rect().size().y - judgeLineHeight()) > 0.5f)
            faults.push_back(fmt::format("the judge line is {} high", judge->rect().size().y));
        return faults;
    }
    // The same start as in `_updateObjects`, or the check would expect other items than were
    // drawn.
    std::vector<std::string> faults =
        _windows->check(-(getPosition(_nodes->content).x + _cursorOffsetWidth), _contentSize.x);
    // The marker stands on its beat as this layout draws it, on a staff that is shown.
    const auto [staff, beatIndex] = markedBeat();
    if (const TrackRender* shown = beatIndex >= 0 ? staves().tracks[staff] : nullptr;
        shown && _selection->selectedNode) {
        const BeatRender* beat = shown->beatRenderArr.find(beatIndex);
        const Ref<Node>& marker = _selection->selectedNode;
        // A beat at 300 with a cursor offset of 200 must have its marker at 500, as high as the
        // staff.
        if (!beat || std::abs(getPosition(marker).x - (beat->beatOffsetWidth + _cursorOffsetWidth)) > 0.05f ||
            std::abs(marker->rect().size().y - 4 * _renderInfor.spaceHeight) > 0.5f)
            faults.push_back(fmt::format("the marker of beat {} on staff {} stands at {}, {} high", beatIndex, staff,
                                         getPosition(marker).x, marker->rect().size().y));
    }
    return faults;
}

// Beat colours.

Ref<Node> MusicalNotationLayer::beatNode(int staff, int beatIndex) const {
    const std::string name = fmt::format("{}-{}", pools::element, beatIndex);
    if (!_multipleLineMode)
        return _nodes->parts[staff].beats->find(name);
    // In lines, each line holds its own beats.
    const std::string path = fmt::format("{}/{}", pools::lineContainers[2 * staff + 1], name);
    for (const int line : _windows->lines().indexes())
        if (const Ref<Node> lineNode = _nodes->multipleContent->find(fmt::format("{}-{}", pools::line, line)))
            if (const Ref<Node> beat = lineNode->find(path))
                return beat;
    return {};
}

// A status of 1 or more shows as right, 0 as wrong and a negative one as black. Beats that are not
// drawn are passed over, and any staff but 0 counts as the lower.
void MusicalNotationLayer::changeBeatNodeColor(int status, int beatIndex, int staff, bool /*animate*/) {
    const Ref<Node> beat = beatNode(staff == 0 ? 0 : 1, beatIndex);
    if (!beat)
        return;
    const Color color = status >= 1 ? _rightBeatColor : status == 0 ? _wrongBeatColor : Color::black();
    for (Node* child : beat->children())
        if (child->name().ends_with("doColor"))
            setColor(*child, color);
}

// Sends -1, which means black, to the beats that the windows hold. With wrapped lines these come
// from the index ranges, ends included, of the lines in sight.
void MusicalNotationLayer::resetBeatsColor() {
    if (_multipleLineMode) {
        // The window can name a line outside `_lines`, for which `createLineNode` made an empty
        // node.
        for (const int line : _windows->lines().indexes())
            if (line >= 0 && line < std::ssize(_lines))
                for (int staff = 0; staff < staffCount(); ++staff)
                    for (int beat = _lines[line].beatStartIndexArr[staff]; beat <= _lines[line].beatEndIndexArr[staff];
                         ++beat)
                        changeBeatNodeColor(-1, beat, staff, false);
        return;
    }
    for (int staff = 0; staff < 2; ++staff)
        for (const int beat : _windows->of(staff, ElementKind::Beat).indexes())
            changeBeatNodeColor(-1, beat, staff, false);
}

} // namespace app::com::brisolt::MusicalNotation
