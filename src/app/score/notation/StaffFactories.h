// Makes the node of one element of the staff view, of any kind, from the layer's records and settings.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/SpanKinds.h"

namespace app::com::brisolt::MusicalNotation {

class MusicalNotationLayer;

/// Each returns a pooled node named after the element, for the caller to attach. A bad index is logged, and gives
/// an empty node of that name, so that the windows still account for it.
class StaffFactories {
public:
    explicit StaffFactories(MusicalNotationLayer& layer) : _layer(layer) {}

    DrawContext contextOf(const TrackRender& track, int trackIndex) const;

    engine::Node& createBeatNode(int index, int trackIndex);
    /// `line` is given on wrapped lines, whose offsets count from the line's start.
    engine::Node& createMeasureNode(int index, int trackIndex, const MultipleLineRender* line = nullptr);
    engine::Node& createChordNode(int index, int trackIndex);
    engine::Node& createLyricsNode(int index, int trackIndex);
    /// `record` is the line's own copy of the span, perhaps shifted; else the track's record.
    engine::Node& createEffectNode(int index, int trackIndex, SpanKind kind, const SpanRender* record = nullptr);
    /// Holds what `OnCustomBeatNodeCreateEvent` makes for the beat.
    engine::Node& createCustomNode(int index, int trackIndex);

private:
    /// The node of record `index` of one of the track's lists, or an empty one when it is missing.
    template <class Record, class Draw>
    engine::Node& drawRecord(std::string_view kind, List<Record> TrackRender::*records, int index, int trackIndex,
                             Draw draw);
    engine::Node& missing(std::string_view kind, std::string_view id, int trackIndex) const;

    MusicalNotationLayer& _layer;
};

} // namespace app::com::brisolt::MusicalNotation
