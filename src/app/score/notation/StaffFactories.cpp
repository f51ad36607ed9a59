/*
 * Turns one index in a track's render records into a scene node for the staff layer. Beats, chords
 * and lyrics share one lookup path, while measures and effects do their own because they need a
 * second track or accept a record from the caller. Each lookup that fails ends in a named
 * placeholder instead of a null, since the factories return references. Settings are read from the
 * layer on every call, so a node reflects the layout in force when it was made.
 */
#include "app/score/notation/StaffFactories.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/layout/drawing/staff/MNBeatNode.h"
#include "app/score/layout/drawing/staff/MNChordNode.h"
#include "app/score/layout/drawing/staff/MNEffectNode.h"
#include "app/score/layout/drawing/staff/MNLyricsNode.h"
#include "app/score/layout/drawing/staff/MNMeasureNode.h"
#include "app/score/layout/drawing/staff/MNSpriteSet.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffNodes.h"
#include "base/Log.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

/// The staff system's edge stands this far left of the clef that opens the strip.
constexpr float staveLeftGap = 20;

} // namespace

// Designated initializers must follow the order in which DrawContext declares its fields, so a
// reordering there has to be repeated here. Only the value 1 of `isNolinear` counts as on.
DrawContext StaffFactories::contextOf(const TrackRender& track, int trackIndex) const {
    return {.track = track,
            .spaceHeight = _layer._renderInfor.spaceHeight,
            .baseNoteWidth = _layer._renderInfor.baseNoteWidth,
            .cursorOffsetWidth = _layer._cursorOffsetWidth,
            .headNum = _layer._headMeasureNum,
            .verticalMode = _layer._multipleLineMode,
            .voiceShowArr = _layer._voiceShowArr,
            .isNolinear = _layer.isNolinear == 1,
            .isCombineTrack = trackIndex == _layer._combineTrackIndex,
            .combineTrackIndex = _layer._combineTrackIndex};
}

Node& StaffFactories::missing(std::string_view kind, std::string_view id, int trackIndex) const {
    base::logWarning("MusicalNotationLayer: no {} {} in track {}", kind, id, trackIndex);
    Node& node = ScorePools::take(pools::element);
    node.setName(fmt::format("{}-{}", pools::element, id));
    return node;
}

// `records` selects which list of the track to search, so one body serves several record types.
// `draw` runs only once both track and record are found; a missing track leaves `record` null,
// which is why the single test also covers dereferencing `track`.
template <class Record, class Draw>
Node& StaffFactories::drawRecord(std::string_view kind, List<Record> TrackRender::*records, int index, int trackIndex,
                                 Draw draw) {
    const TrackRender* track = _layer.track(trackIndex);
    const Record* record = track ? (track->*records).find(index) : nullptr;
    if (!record)
        return missing(kind, std::to_string(index), trackIndex);
    return draw(contextOf(*track, trackIndex), *record);
}

Node& StaffFactories::createBeatNode(int index, int trackIndex) {
    // The explicit `Node&` return type matters: without it the lambda would deduce a plain Node
    // and try to copy it. The drawer is a temporary, so the node it returns has to outlive it.
    return drawRecord("beat", &TrackRender::beatRenderArr, index, trackIndex,
                      [](const DrawContext& context, const BeatRender& beat) -> Node& {
                          return MNBeatNode(context, beat).drawBeatNode();
                      });
}

Node& StaffFactories::createMeasureNode(int index, int trackIndex, const MultipleLineRender* line) {
    const TrackRender* track = _layer.track(trackIndex);
    const MeasureRender* measure = track ? track->measureRenderArr.find(index) : nullptr;
    if (!measure)
        return missing("measure", std::to_string(index), trackIndex);
    (void)line; // The records of wrapped lines already count offsets from the line's start.
    const DrawContext context = contextOf(*track, trackIndex);
    // The split is worked out from the current track and, when combined, the second one, whichever
    // of them is being drawn. If the current track is missing, the drawn track takes its place.
    const TrackRender* upper = _layer.track(_layer._curTrackIndex);
    const TrackRender* lower = _layer.CombineFlag() ? _layer.track(_layer._combineTrackIndex) : nullptr;
    const BarRoom room = BarRoom::of(context);
    const float split = splitX(upper ? *upper : *track, lower, index, room);
    MNMeasureNode drawer(context, *measure);
    Node& node = drawer.drawMeasureNode(split);
    // Read after drawing, from the same drawer. With a cursor offset of 200 and `clefLeft` of -30,
    // the edge goes to 200 - 30 - 20 = 150; the sign makes no difference. Zero leaves the edge
    // where it was, as do wrapped lines.
    if (drawer.clefLeft != 0 && !_layer._multipleLineMode)
        setPositionX(_layer._nodes->staveLeft, _layer._cursorOffsetWidth - std::abs(drawer.clefLeft) - staveLeftGap);
    return node;
}

Node& StaffFactories::createChordNode(int index, int trackIndex) {
    return drawRecord("chord", &TrackRender::chordRenderArr, index, trackIndex,
                      [](const DrawContext& context, const ChordRender& chord) -> Node& {
                          return MNChordNode(context, chord).drawChordNode();
                      });
}

Node& StaffFactories::createLyricsNode(int index, int trackIndex) {
    return drawRecord("lyric", &TrackRender::lyricsRenderArr, index, trackIndex,
                      [](const DrawContext& context, const LyricsRender& lyrics) -> Node& {
                          return MNLyricsNode(context, lyrics).drawLyricsNode();
                      });
}

// A record passed in is drawn as it is; otherwise `kind` picks the span list and `index` the entry
// in it. The index also goes to the drawer in both cases.
Node& StaffFactories::createEffectNode(int index, int trackIndex, SpanKind kind, const SpanRender* record) {
    const TrackRender* track = _layer.track(trackIndex);
    if (!record && track)
        record = (track->*infoOf(kind).spans).find(index);
    if (!record)
        return missing(infoOf(kind).name, fmt::format("{}{}", infoOf(kind).name, index), trackIndex);
    return MNEffectNode(contextOf(*track, trackIndex), kind, *record, index).drawEffectNode();
}

// The holder carries the position, so the handler's node is placed relative to the beat: an offset
// of 96 with a cursor offset of 200 puts it at 296. An unknown beat counts as offset 0, and the
// handler is still called. With no handler, or a null from it, the holder is returned without a
// child.
Node& StaffFactories::createCustomNode(int index, int trackIndex) {
    Node& holder = ScorePools::take(pools::element);
    holder.setName(fmt::format("{}-{}", pools::element, index));
    holder.setPivot({0, 0});
    const TrackRender* track = _layer.track(trackIndex);
    const BeatRender* beat = track ? track->beatRenderArr.find(index) : nullptr;
    setPosition(holder, (beat ? beat->beatOffsetWidth : 0) + _layer._cursorOffsetWidth, 0);
    if (_layer.OnCustomBeatNodeCreateEvent)
        if (Node* made = _layer.OnCustomBeatNodeCreateEvent(trackIndex, index))
            made->setParent(holder);
    return holder;
}

} // namespace app::com::brisolt::MusicalNotation
