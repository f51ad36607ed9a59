// Where bar lines and signatures of staff notation stand. Positions count from their measure's start.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"

namespace app::MultiScore {

/// What decides where a staff's bar lines and signatures stand.
struct BarRoom {
    float headWidth = 0; ///< Of a whole note head, as drawn.
    float baseNoteWidth = 0;
    std::array<int, 3> voiceShowArr{-1, -1, -1}; ///< -1 hides that extra voice.

    static BarRoom of(const DrawContext& context);
    bool showsVoice(int voice) const {
        return voice >= 0 && voice < std::ssize(voiceShowArr) && voiceShowArr[voice] >= 0;
    }
};

/// Amid the room after the last note of the measure before, in whichever shown voice that comes.
float calSplitX(const TrackRender& track, int measure, const BarRoom& room);
float calSplitX(const DrawContext& context, int measure);
/// The same by the main voice alone, and `firstMeasureX` for the first measure.
float calTimeSignatureX(const TrackRender& track, int measure, float firstMeasureX, const BarRoom& room);
float calTimeSignatureX(const DrawContext& context, int measure, float firstMeasureX);

} // namespace app::MultiScore
