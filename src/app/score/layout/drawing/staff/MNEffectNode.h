// Draws a mark of staff notation that stretches over several beats.
#pragma once

#include "app/score/layout/drawing/SpanKinds.h"
#include "app/score/layout/drawing/staff/StaffDrawer.h"

namespace app::com::brisolt::MusicalNotation {

class MNEffectNode : public StaffDrawer {
public:
    /// The node is named after the kind and `effectIndex`.
    MNEffectNode(const DrawContext& context, SpanKind kind, const SpanRender& effectRender, int effectIndex);

    engine::Node& drawEffectNode();

private:
    void drawOctaveABRender();
    void drawCrescendoRender();
    void drawVibratoRender();
    void drawTrillRender();
    void drawTorusRender();
    /// A label with a dashed line to the last head; the hook that ends it hangs by `hookPivot`.
    void drawLabelledLine(const engine::Sprite& label, base::Vec2 hookPivot);
    void drawWave(const engine::Sprite& wave, float from, float to, float y);

    float spanY() const { return StaffRoom::spanY(context.track, _kind, _span, spaceHeight); }
    float endOfLastHead() const { return _span.width + headWidth(_beats.back()); }

    const SpanKind _kind;
    const SpanRender _span;
    Beats _beats;
};

} // namespace app::com::brisolt::MusicalNotation
