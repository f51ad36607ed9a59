/*
 * Keeps scene nodes for just the score elements in sight, with a window for each element kind of a
 * staff and one for the wrapped lines. A scroll position becomes an index range, which goes to
 * NodeWindow::show, while the factories build the node of an index. The range of a staff is worked
 * out from the track stored with it, so updateStaff stores the track first and drops the windows
 * when it changes. The judge line is parked before line nodes change and attached again after an
 * update. The checks recompute the ranges and compare them with the stored ones and the child
 * nodes.
 */
#include "app/score/notation/StaffWindows.h"

#include "app/native/score/BGTParse.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/layout/drawing/SpanKinds.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffFactories.h"
#include "app/score/notation/StaffNodes.h"

#include <set>

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr int kindCount = static_cast<int>(ElementKind::Count);

/// Where each kind's offsets and nodes are. Beats have one more node built ahead, so that the next is always there.
struct KindInfo {
    List<float> TrackRender::*offsets;
    Ref<Node> PartNodes::*container;
    bool oneAhead = false;
    std::optional<SpanKind> span;
};
// Indexed by ElementKind, so the rows must keep the order of the enum. A row missing at the end
// would still compile and leave null member pointers. All span kinds share the effects container.
const std::array<KindInfo, kindCount> kinds{{
    {&TrackRender::beatWidthOffsetArr, &PartNodes::beats, true},
    {&TrackRender::measureWidthOffsetArr, &PartNodes::measures},
    {&TrackRender::lyricsWidthOffsetArr, &PartNodes::lyrics},
    {&TrackRender::chordWidthOffsetArr, &PartNodes::chords},
    {&TrackRender::octaveABWidthOffsetArr, &PartNodes::effects, false, SpanKind::OctaveAB},
    {&TrackRender::crescendoWidthOffsetArr, &PartNodes::effects, false, SpanKind::Crescendo},
    {&TrackRender::letRingWidthOffsetArr, &PartNodes::effects, false, SpanKind::LetRing},
    {&TrackRender::vibratoWidthOffsetArr, &PartNodes::effects, false, SpanKind::Vibrato},
    {&TrackRender::trillWidthOffsetArr, &PartNodes::effects, false, SpanKind::Trill},
    {&TrackRender::torusWidthOffsetArr, &PartNodes::effects, false, SpanKind::Torus},
}};

const KindInfo& infoOf(ElementKind kind) {
    return kinds[static_cast<int>(kind)];
}

// The non-beat branch keeps only the first and last entry of the list, so it relies on the list
// being an ascending run without gaps. An empty list must be caught before front and back are
// read.
IndexRange rangeOf(std::span<const float> offsets, float start, float width, bool oneAhead) {
    if (oneAhead)
        return MultiScore::itemsInSight(offsets, start, width);
    const List<int> window = BGT::BGTParse::reuse_createArr(start, offsets, width);
    return window.empty() ? IndexRange{} : IndexRange{window.front(), window.back()};
}

/// The name of an element's node, as the drawers give it.
std::string nodeName(ElementKind kind, int index) {
    // Beat 7 is named "ccNode-7". A span puts its kind's name before the index, which keeps spans
    // of different kinds but equal index apart in their shared container.
    const std::optional<SpanKind> span = infoOf(kind).span;
    return fmt::format("ccNode-{}{}", span ? app::infoOf(*span).name : "", index);
}

} // namespace

// The windows' factories hold trackIndex by value, so the windows are good for that one track
// only. An index of -1 means no track is laid out.
struct StaffWindows::Staff {
    int trackIndex = -1;
    std::array<std::unique_ptr<NodeWindow>, kindCount> windows;
    std::unique_ptr<NodeWindow> custom;
};

StaffWindows::StaffWindows(MusicalNotationLayer& layer) : _layer(layer) {
    for (int staff = 0; staff < 2; ++staff)
        _staves.push_back(std::make_unique<Staff>());
}

// Defined here because Staff is complete only in this file, and the unique pointers need its full
// type to delete it.
StaffWindows::~StaffWindows() = default;

// Uses the track stored for the staff, not the layer's current one. No track, or a kind that is
// not present, gives an empty range, so showing it leaves no nodes of that kind. Lyrics depend on
// a flag of the whole layer, the other optional kinds on the track.
IndexRange StaffWindows::windowOf(int staff, ElementKind kind, float start, float width) const {
    const int trackIndex = _staves[staff]->trackIndex;
    const TrackRender* track = _layer.track(trackIndex);
    if (!track)
        return {};
    const KindInfo& info = infoOf(kind);
    const bool shown = info.span                     ? (track->*app::infoOf(*info.span).present) == 1
                       : kind == ElementKind::Lyrics ? _layer._hasLyrics == 1
                       : kind == ElementKind::Chord  ? track->hasChord == 1
                                                     : true;
    return shown ? rangeOf(track->*info.offsets, start, width, info.oneAhead) : IndexRange{};
}

// Needed when the track stays the same but its nodes must be built again, since update would keep
// them.
void StaffWindows::reload(int staff, float start, float width) {
    updateStaff(staff, start, width, true);
}

void StaffWindows::update(int staff, float start, float width) {
    updateStaff(staff, start, width, false);
}

void StaffWindows::updateStaff(int staffIndex, float start, float width, bool anew) {
    Staff& staff = *_staves[staffIndex];
    const int trackIndex = staffIndex == 0 ? _layer._curTrackIndex : _layer._combineTrackIndex;
    // Each window is emptied before it is dropped, while its callbacks still name the old track.
    // When the lower staff's track goes from 1 to -1, this clears its nodes and the test below
    // then returns.
    if (anew || staff.trackIndex != trackIndex) {
        for (std::unique_ptr<NodeWindow>& window : staff.windows)
            if (window)
                window->show({});
        if (staff.custom)
            staff.custom->show({});
        staff.windows = {};
        staff.custom.reset();
        staff.trackIndex = trackIndex;
    }
    if (!_layer.track(trackIndex))
        return;
    const PartNodes& part = _layer._nodes->parts[staffIndex];
    StaffFactories& make = *_layer._factories;
    for (int kind = 0; kind < kindCount; ++kind) {
        const ElementKind elementKind = static_cast<ElementKind>(kind);
        std::unique_ptr<NodeWindow>& window = staff.windows[kind];
        // Windows are made on the first update and kept, so later scrolling only changes their
        // range. The lambda holds the factories by reference, so they must outlive the windows.
        if (!window) {
            const KindInfo& info = kinds[kind];
            window = std::make_unique<NodeWindow>(
                *(part.*info.container), [&make, elementKind, trackIndex](int index) -> Node& {
                    switch (elementKind) {
                    case ElementKind::Beat: return make.createBeatNode(index, trackIndex);
                    case ElementKind::Measure: return make.createMeasureNode(index, trackIndex);
                    case ElementKind::Lyrics: return make.createLyricsNode(index, trackIndex);
                    case ElementKind::Chord: return make.createChordNode(index, trackIndex);
                    // Only span kinds may reach this case, because the span is read without a
                    // test. A new kind without one needs a case of its own.
                    default: return make.createEffectNode(index, trackIndex, *infoOf(elementKind).span);
                    }
                });
        }
        const IndexRange range = windowOf(staffIndex, elementKind, start, width);
        window->show(range);
        // Custom nodes follow the beats' range, the beat ahead included. The handler is tested on
        // each update, so one set later gets its nodes at the next update.
        if (elementKind == ElementKind::Beat && _layer.OnCustomBeatNodeCreateEvent) {
            if (!staff.custom) {
                staff.custom = std::make_unique<NodeWindow>(*part.custom, [&make, trackIndex](int index) -> Node& {
                    return make.createCustomNode(index, trackIndex);
                });
                staff.custom->onRemove = [this, trackIndex](int index) {
                    if (_layer.OnCustomBeatNodeRemoveEvent)
                        _layer.OnCustomBeatNodeRemoveEvent(trackIndex, index);
                };
            }
            staff.custom->show(range);
        }
    }
}

void StaffWindows::updateTimeline(float start, float width) {
    const TrackRender* track = _layer.track(_layer._curTrackIndex);
    if (!track)
        return;
    // Tempo sections are score-wide, so the current track's offsets serve whichever tracks are laid out.
    _tempo = rangeOf(track->tempoWidthOffsetArr, start, width, false);
    if (_layer.CombineFlag())
        _microBeats = rangeOf(track->microBeatWidthOffsetArr, start, width, false);
}

// The judge line is parked before the old lines go, so that it does not go with one of them.
// updateLines then builds a new window and attaches the judge line again.
void StaffWindows::reloadLines(std::span<const float> tops, float top, float height) {
    _layer.parkJudgeLine();
    if (_lines)
        _lines->show({});
    _lines.reset();
    updateLines(tops, top, height);
}

void StaffWindows::updateLines(std::span<const float> tops, float top, float height) {
    if (!_lines)
        _lines = std::make_unique<NodeWindow>(*_layer._nodes->multipleContent,
                                              [this](int index) -> Node& { return _layer.createLineNode(index); });
    _layer.parkJudgeLine();
    // The same search as for beats, run downwards: the tops are the offsets, and the view's top
    // and height take the place of start and width.
    _lines->show(tops.empty() ? IndexRange{} : MultiScore::itemsInSight(tops, top, height));
    _layer.attachJudgeLine();
}

IndexRange StaffWindows::lines() const {
    return _lines ? _lines->range() : IndexRange{};
}

// Resetting the record puts trackIndex back to -1, so the next update with a real track starts
// anew, even if it is the same track.
void StaffWindows::clearStaff(int staff) {
    for (std::unique_ptr<NodeWindow>& window : _staves[staff]->windows)
        if (window)
            window->show({});
    if (_staves[staff]->custom)
        _staves[staff]->custom->show({});
    *_staves[staff] = {};
}

void StaffWindows::clear() {
    for (int staff = 0; staff < 2; ++staff)
        clearStaff(staff);
    _layer.parkJudgeLine();
    if (_lines)
        _lines->show({});
    _lines.reset();
    _tempo = _microBeats = {};
}

// Gives the range last shown, without computing it again; it is empty until the first update has
// made the window. A staff other than 0 or 1 throws.
IndexRange StaffWindows::of(int staff, ElementKind kind) const {
    const std::unique_ptr<NodeWindow>& window = _staves.at(staff)->windows[static_cast<int>(kind)];
    return window ? window->range() : IndexRange{};
}

// Changes nothing and returns one text for each mismatch, so an empty list means that both
// comparisons agree. Children without the line prefix are ignored, as the content may hold other
// nodes.
std::vector<std::string> StaffWindows::checkLines(std::span<const float> tops, float top, float height) const {
    std::vector<std::string> faults;
    const IndexRange stored = lines();
    const IndexRange fresh = tops.empty() ? IndexRange{} : MultiScore::itemsInSight(tops, top, height);
    if (fresh != stored)
        faults.push_back(fmt::format("lines {}..{}, but {}..{} from the position", stored.first, stored.last,
                                     fresh.first, fresh.last));
    std::set<std::string> expected, found;
    for (const int line : stored.indexes())
        expected.insert(fmt::format("{}-{}", pools::line, line));
    for (const Node* child : _layer._nodes->multipleContent->children())
        if (child->name().starts_with(fmt::format("{}-", pools::line)))
            found.insert(child->name());
    if (found != expected)
        faults.push_back(
            fmt::format("the lines' content holds {} lines for a window of {}", found.size(), expected.size()));
    return faults;
}

std::vector<std::string> StaffWindows::check(float start, float width) const {
    std::vector<std::string> faults;
    for (int staffIndex = 0; staffIndex < 2; ++staffIndex) {
        const Staff& staff = *_staves[staffIndex];
        if (!_layer.track(staff.trackIndex))
            continue;
        const PartNodes& part = _layer._nodes->parts[staffIndex];
        // Keyed by container, because the span kinds put their nodes in the same one and can only
        // be compared together.
        std::map<const Node*, std::set<std::string>> expected;
        for (int kind = 0; kind < kindCount; ++kind) {
            const ElementKind elementKind = static_cast<ElementKind>(kind);
            const IndexRange stored = of(staffIndex, elementKind);
            // Taken even when the window is empty, so that nodes left behind in a container that
            // should be empty are still found.
            std::set<std::string>& names = expected[(part.*kinds[kind].container).get()];
            for (const int index : stored.indexes())
                names.insert(nodeName(elementKind, index));
            const IndexRange fresh = windowOf(staffIndex, elementKind, start, width);
            if (fresh != stored)
                faults.push_back(fmt::format("staff {} kind {}: window {}..{}, but {}..{} from the position",
                                             staffIndex, kind, stored.first, stored.last, fresh.first, fresh.last));
        }
        for (const auto& [container, names] : expected) {
            std::set<std::string> found;
            for (const Node* child : container->children())
                found.insert(child->name());
            // Here every child counts, so a node of any other name in one of these containers is
            // reported as well.
            if (found != names)
                faults.push_back(fmt::format("staff {}: {} holds {} nodes for a window of {}", staffIndex,
                                             container->name(), found.size(), names.size()));
        }
    }
    return faults;
}

} // namespace app::com::brisolt::MusicalNotation
