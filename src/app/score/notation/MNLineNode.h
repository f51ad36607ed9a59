// Draws one wrapped line of the staff view: its measures, beats and spans, on one staff or two.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "engine/scene/Node.h"

namespace app::com::brisolt::MusicalNotation {

using namespace BGT::structs;

class MusicalNotationLayer;

class MNLineNode {
public:
    MNLineNode(MusicalNotationLayer& layer, const MultipleLineRender& lineRender);

    /// A pooled line node, named after its index and placed at its line's top, with all that the line holds.
    engine::Node& drawLineNode();

private:
    void drawMeasureNode();
    void drawBeatNode();
    void drawEffectNode();

    MusicalNotationLayer& _layer;
    const MultipleLineRender& _lineRender;
    engine::Node& _node;
    std::array<engine::Ref<engine::Node>, 2> _measures, _beats;
};

} // namespace app::com::brisolt::MusicalNotation
