// The six kinds of marks that stretch over several beats, and where a track keeps each.
#pragma once

#include "app/native/score/MusicScoreRender.h"

namespace app {

using namespace com::brisolt::BGT::structs;

enum class SpanKind { OctaveAB, Crescendo, LetRing, Vibrato, Trill, Torus };

struct SpanKindInfo {
    SpanKind kind;
    std::string_view name; ///< In the names of its nodes.
    int TrackRender::*present;
    List<SpanRender> TrackRender::*spans;
    List<float> TrackRender::*offsets;
};

/// In the order of `SpanKind`.
inline constexpr std::array<SpanKindInfo, 6> spanKinds{{
    {SpanKind::OctaveAB, "OctaveABRender", &TrackRender::hasOctaveAB, &TrackRender::octaveABRenderArr,
     &TrackRender::octaveABWidthOffsetArr},
    {SpanKind::Crescendo, "CrescendoRender", &TrackRender::hasCrescendo, &TrackRender::crescendoRenderArr,
     &TrackRender::crescendoWidthOffsetArr},
    {SpanKind::LetRing, "LetRingRender", &TrackRender::hasLetRing, &TrackRender::letRingRenderArr,
     &TrackRender::letRingWidthOffsetArr},
    {SpanKind::Vibrato, "VibratoRender", &TrackRender::hasLetVibrato, &TrackRender::vibratoRenderArr,
     &TrackRender::vibratoWidthOffsetArr},
    {SpanKind::Trill, "TrillRender", &TrackRender::hasTrill, &TrackRender::trillRenderArr,
     &TrackRender::trillWidthOffsetArr},
    {SpanKind::Torus, "TorusRender", &TrackRender::hasTorus, &TrackRender::torusRenderArr,
     &TrackRender::torusWidthOffsetArr},
}};

constexpr const SpanKindInfo& infoOf(SpanKind kind) {
    return spanKinds[static_cast<size_t>(kind)];
}

} // namespace app
