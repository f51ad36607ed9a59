// Beat selection on the staff view's strip: by tap while it is switched on, or by program.
#include "app/score/notation/StaffSelection.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffNodes.h"
#include "app/score/notation/StaffWindows.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr Color markerColor{0, 1, 0, 0.5f};

} // namespace

// Switching off does more than drop the listener: the marker goes too, through the -1 path of
// setSelectedBeatIndex, which does not call onBeatSelectedEvent.
void MusicalNotationLayer::EnableSelectBeat(bool enable) {
    _enableSelectBeat = enable;
    const Ref<Node>& target = _nodes->scrollViewNode;
    if (enable) {
        ClickListener::Get(target).onClickCarryEventData = bind(&MusicalNotationLayer::onScrollClick);
        return;
    }
    if (const Ref<ClickListener> listener = target->component<ClickListener>())
        listener->destroy();
    setSelectedBeatIndex(0, -1);
}

std::pair<int, int> MusicalNotationLayer::markedBeat() const {
    return {_selection->markedStaff, _selection->markedBeat};
}

// Turns a tap into a beat and passes it to setSelectedBeatOffset, which decides whether it marks
// or clears. Wrapped lines branch off early, since the arithmetic below holds for one horizontal
// strip only.
void MusicalNotationLayer::onScrollClick(Node&, const PointerEvent& event) {
    if (!_enableSelectBeat)
        return;
    if (_multipleLineMode)
        return onLinesTap(event);
    // Taps come in screen units; the strip's offsets count from the layer's left edge.
    const Vec2 local = event.positionIn(node());
    const Rect area = node().rect();
    const float fromLeft = local.x - area.min.x, fromTop = area.max.y - local.y;
    // Without a grand staff every tap counts for the upper staff. With one, the layer is split at
    // half its height: 200 high, a tap 120 from the top gives staff 1.
    const int staff = CombineFlag() && fromTop > area.size().y / 2 ? 1 : 0;
    const TrackRender* shown = staves().tracks[staff];
    if (!shown)
        return;
    // The content moves left as the strip scrolls, so its x is negative and abs gives the distance
    // scrolled. A tap 300 from the left with the content at -500 is at 800; with a cursor offset
    // of 100, it is compared with the beat offsets as 700.
    const float contentX = fromLeft + std::abs(getPosition(_nodes->content).x);
    // Only beats that have nodes now can be chosen, so the search never reaches beyond the current
    // window.
    const IndexRange window = _windows->of(staff, ElementKind::Beat);
    const std::vector<int> entries(window.indexes().begin(), window.indexes().end());
    const int beat = nearestBeat(entries, shown->beatWidthOffsetArr, contentX - _cursorOffsetWidth);
    if (beat == -1)
        return;
    _selection->selectedBeatIndex = beat;
    _selection->selectedTrackIndex = staff;
    base::logInfo("selectedTrackIndex={} ,selectedBeatIndex={}", staff, beat);
    setSelectedBeatOffset(shown->beatWidthOffsetArr[beat] + _cursorOffsetWidth, staff, beat);
}

// A beat of -1 clears the marker, whatever the staff. Any other index must exist in the track, or
// the call logs a warning and changes nothing. Choosing the beat already marked clears it, just as
// a second tap does.
void MusicalNotationLayer::setSelectedBeatIndex(int staff, int beatIndex) {
    StaffSelection& selection = *_selection;
    if (beatIndex == -1) {
        if (selection.selectedNode)
            selection.selectedNode->destroy();
        selection.markedStaff = selection.markedBeat = -1;
        return;
    }
    const int part = staff == 0 ? 0 : 1;
    const TrackRender* shown = staves().tracks[part];
    const BeatRender* beat = shown ? shown->beatRenderArr.find(beatIndex) : nullptr;
    if (!beat)
        return base::logWarning("MusicalNotationLayer: no beat {} on staff {} to select", beatIndex, part);
    selection.selectedBeatIndex = beatIndex;
    selection.selectedTrackIndex = part;
    setSelectedBeatOffset(beat->beatOffsetWidth + _cursorOffsetWidth, part, beatIndex);
}

// Needs an existing marker node. The size is computed afresh on each call because it depends on
// the draw scale and the staff space, here four spaces high, the height of a five-line staff.
void MusicalNotationLayer::sizeMarker() {
    const MNSpriteSet& sprites = MNSpriteSet::Instance();
    _selection->selectedNode->setSize({sprites.noteHeadWhole.width() * _drawGlobalScale, 4 * _renderInfor.spaceHeight});
}

// Moves the marker directly instead of calling setSelectedBeatOffset, which would take the same
// staff and beat as a second choice and clear it. A beat no longer in the track clears the marker.
void MusicalNotationLayer::keepMarkerOnItsBeat() {
    StaffSelection& selection = *_selection;
    if (!selection.selectedNode || selection.markedBeat < 0)
        return;
    const TrackRender* shown = staves().tracks[selection.markedStaff];
    const BeatRender* beat = shown ? shown->beatRenderArr.find(selection.markedBeat) : nullptr;
    if (!beat)
        return setSelectedBeatIndex(0, -1);
    sizeMarker();
    setPosition(selection.selectedNode, beat->beatOffsetWidth + _cursorOffsetWidth, 0);
}

// Both taps and program calls end here. The marker is made on first need, and the listener hears
// -1, -1 when the choice was cleared.
void MusicalNotationLayer::setSelectedBeatOffset(float x, int staff, int beatIndex) {
    StaffSelection& selection = *_selection;
    const int part = staff == 0 ? 0 : 1;
    if (!selection.selectedNode) {
        const MNSpriteSet& sprites = MNSpriteSet::Instance();
        Node& marker = Templates::instantiate("Prefabs/MusicalNotation/spriteNode");
        marker.setName("selectedNode");
        Image& image = marker.require<Image>();
        image.setSprite(sprites.unit44);
        image.setColor(markerColor);
        // With the pivot in the corner, x is the marker's left edge, not its middle.
        marker.setPivot({0, 0});
        selection.selectedNode = marker;
    }
    sizeMarker();
    selection.selectedNode->setParent(_nodes->parts[part].selected);
    // The same beat of the same staff again clears the choice; its x alone could belong to the other staff too.
    if (selection.markedStaff == part && selection.markedBeat == beatIndex) {
        selection.selectedNode->destroy();
        selection.markedStaff = selection.markedBeat = -1;
        staff = beatIndex = -1;
    } else {
        setPosition(selection.selectedNode, x, 0);
        selection.markedStaff = part;
        selection.markedBeat = beatIndex;
    }
    if (onBeatSelectedEvent)
        onBeatSelectedEvent(staff, beatIndex);
}

} // namespace app::com::brisolt::MusicalNotation
