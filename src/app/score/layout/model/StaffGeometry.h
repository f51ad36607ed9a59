// Where bar lines and signatures of staff notation stand. Positions count from their measure's start.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"

namespace app::MultiScore {

/// Amid the room after the last note of the measure before, in whichever shown voice that comes.
float calSplitX(const DrawContext& context, int measure);
/// The same by the main voice alone, and `firstMeasureX` for the first measure.
float calTimeSignatureX(const DrawContext& context, int measure, float firstMeasureX);
/// The room of the opening clef and key signature.
float calCelfWidth(const DrawContext& context);

} // namespace app::MultiScore
