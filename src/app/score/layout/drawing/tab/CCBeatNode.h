// Draws one beat of tablature: its frets or its strum, its ties and its playing techniques.
#pragma once

#include "app/score/layout/drawing/tab/BeatReading.h"
#include "app/score/layout/drawing/tab/TabDrawer.h"

namespace app {

/// The node places itself a stave below its parent's origin, so that its own lies on the bottom string.
class CCBeatNode : public TabDrawer {
public:
    /// The step in x at which the ball's path is sampled.
    static constexpr int BeatBallPathWidth = 4;

    CCBeatNode(const DrawContext& context, const BeatRender& beatRender);

    engine::Node& drawBeatNode();

    // Extras that `drawBeatNode` leaves out.
    /// For a stave without measure nodes; only a measure's first beat has it.
    void drawTimeSignature(float x);
    void drawSelected(base::Color color);
    void drawBallPath(std::span<const float> ballYArr);

private:
    void drawRest();
    void drawBeatNoteGroup();
    void drawFretNum(const NoteRender& note);
    void drawTies();
    void drawTiesToNextLine();
    void drawDeadStrumBox();

    void drawBeatEffect();
    void drawArpeggio();
    void drawHPS();
    void drawAccented();
    void drawBend();
    void drawHarmonic();
    void drawPalmMute();
    void drawPickStroke();

    bool isStrummedUp() const;
    float halfWidthOf(const NoteRender& note) const;
    /// An arc over the note on `string`, between two points counted from the note. Returns the height of its top.
    float drawArc(int string, float from, float to);
    /// Puts a mark over the stave and the marks before it. Returns the height of its middle.
    float stackAbove(Glyph mark);

    const BeatRender& _beat;
    const BeatReading _reading;
    const List<NoteRender>& _notes;
    float _markY;
};

} // namespace app
