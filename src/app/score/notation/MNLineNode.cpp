/*
 * Fills one pooled line node with what a wrapped line shows. The constructor takes, shapes, names
 * and places the node and finds its containers; `drawLineNode` then draws measures, beats and
 * spans in turn through the layer's factories. The node outlives this object, which holds only
 * references to the layer and the line record, so both must exist while it draws.
 */
#include "app/score/notation/MNLineNode.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/layout/drawing/SpanKinds.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffFactories.h"

using namespace engine;

namespace app::com::brisolt::MusicalNotation {

namespace {

constexpr std::array<std::string_view, 2> partPaths{"contentNode/part1ContentNode/", "contentNode/part2ContentNode/"};

/// The spans that a line draws, in their order; trills are left to the strip.
struct LineSpan {
    SpanKind kind;
    // A pointer to member, so that one loop can read the lists of each kind; the lists are then
    // indexed by staff.
    MultipleLineRender::SpanLists MultipleLineRender::*lists;
};
constexpr LineSpan lineSpans[] = {
    {SpanKind::OctaveAB, &MultipleLineRender::octaveABRenderListArr},
    {SpanKind::Crescendo, &MultipleLineRender::crescendoRenderListArr},
    {SpanKind::LetRing, &MultipleLineRender::letRingRenderListArr},
    {SpanKind::Vibrato, &MultipleLineRender::vibratoRenderListArr},
    {SpanKind::Torus, &MultipleLineRender::torusRenderListArr},
};

} // namespace

MNLineNode::MNLineNode(MusicalNotationLayer& layer, const MultipleLineRender& lineRender)
    : _layer(layer), _lineRender(lineRender), _node(ScorePools::take(pools::line)) {
    // A node parked while the view showed another number of staves comes back shaped for them.
    _layer.shapeLineNode(_node);
    // The layer finds a line by this name, and a beat's node through it.
    _node.setName(fmt::format("{}-{}", pools::line, lineRender.index));
    _node.setPivot({0, 1});
    setPosition(_node, 0, -lineRender.lineOffsetHeight);
    // Both staves are looked up even when one is shown; the drawing loops stop at the layer's
    // staff count.
    for (int staff = 0; staff < 2; ++staff) {
        _measures[staff] = _node.find(std::string(partPaths[staff]) + "measureContentNode");
        _beats[staff] = _node.find(std::string(partPaths[staff]) + "beatContentNode");
    }
}

Node& MNLineNode::drawLineNode() {
    drawMeasureNode();
    drawBeatNode();
    drawEffectNode();
    return _node;
}

void MNLineNode::drawMeasureNode() {
    StaffFactories& make = *_layer._factories;
    for (int measure = _lineRender.measureStartIndex; measure <= _lineRender.measureEndIndex; ++measure)
        for (int staff = 0; staff < _layer.staffCount(); ++staff)
            make.createMeasureNode(measure, _layer.trackOfStaff(staff), &_lineRender).setParent(_measures[staff]);
}

void MNLineNode::drawBeatNode() {
    StaffFactories& make = *_layer._factories;
    for (int staff = 0; staff < _layer.staffCount(); ++staff)
        for (int beat = _lineRender.beatStartIndexArr[staff]; beat <= _lineRender.beatEndIndexArr[staff]; ++beat)
            make.createBeatNode(beat, _layer.trackOfStaff(staff)).setParent(_beats[staff]);
}

void MNLineNode::drawEffectNode() {
    StaffFactories& make = *_layer._factories;
    // Spans go into the beats' container of their staff, so they share the origin of the beats
    // that they cover.
    for (int staff = 0; staff < _layer.staffCount(); ++staff)
        for (const LineSpan& span : lineSpans)
            for (const SpanRender& record : (_lineRender.*span.lists)[staff])
                make.createEffectNode(record.index, _layer.trackOfStaff(staff), span.kind, &record)
                    .setParent(_beats[staff]);
}

} // namespace app::com::brisolt::MusicalNotation
