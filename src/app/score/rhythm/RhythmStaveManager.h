// Draws a measure or two of a rhythm pattern as a small stave of tablature.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "app/score/layout/drawing/ScorePools.h"

namespace app {

/// One serves all the staves of a screen. It shares its pools with the score view.
class RhythmStaveManager : public ScorePools {
public:
    // These describe the stave that was drawn last.
    RenderInfor renderInfor;
    int stringNum = 0;
    std::vector<float> stringYArr; ///< Down from the top string.

    /// Fills the child "contentObj", whose origin becomes the stave's top-left corner. The strings span the stave's
    /// height.
    void ShowRhytmStave(engine::Node& stave, const MusicScoreRender& msRender, int trackIndex, bool hideChord);

private:
    void drawStrings(engine::Node& content, float width);
};

} // namespace app
