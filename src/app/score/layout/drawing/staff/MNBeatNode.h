// Draws one beat of staff notation: its rest or its notes, their marks and their grace notes.
#pragma once

#include "app/score/layout/drawing/staff/StaffDrawer.h"

namespace app::com::brisolt::MusicalNotation {

class MNBeatNode : public StaffDrawer {
public:
    MNBeatNode(const DrawContext& context, const BeatRender& beatRender);
    /// A beat of an extra voice, whose beats are `voice`. It is drawn in that voice's colour.
    MNBeatNode(const DrawContext& context, const BeatRender& beatRender, const List<BeatRender>& voice, int voiceIndex);

    engine::Node& drawBeatNode();

private:
    enum class Side { Above, Below };

    void drawRest();
    void drawBeatNoteGroup();
    void drawLedgerLines(const BeatRender1& beat, float x, float scale);
    void drawHeads();
    void drawTies(const NoteRender& note);
    /// Left of `x`; returns the left edge of them all.
    float drawAccidentals(const BeatRender1& beat, float x, float scale);
    void drawStem(float x, float from, float to);
    void drawFlag(const BeatRender1& beat, float x, float stemEnd, float scale);
    void drawDot(float x, float y);

    void drawBeatEffect();
    void drawSimpleEffects();
    void drawArpeggio();
    void drawGhost();
    void drawTremoloPicking();
    void drawSlide(const NoteRender& note);
    void drawHandFlag();
    void drawDynamic();
    void drawPedal();
    void drawGraceRender();
    /// Puts a mark clear of the beat and of the marks before it.
    void stack(Glyph mark, Side side);

    const BeatRender* neighbour(int step) const { return _beats.find(_beat.beatRenderIndex + step); }
    bool isBeamed() const;
    float headX(const NoteRender& note) const;
    base::Color voiceColor() const;

    const BeatRender& _beat;
    const List<BeatRender>& _beats;
    const List<NoteRender>& _notes = _beat.noteRenderLinearArr;
    const std::optional<int> _voiceIndex;
    const float _headWidth = headWidth(_beat);

    /// How far what has been drawn so far reaches.
    float _left = 0;
    float _top = above({&_beat, 1});
    float _bottom = below({&_beat, 1});
};

} // namespace app::com::brisolt::MusicalNotation
