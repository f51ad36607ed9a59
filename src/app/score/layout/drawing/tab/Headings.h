// The key and the tempo that head a score, in the little letters of the tablature's sprite set.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"

namespace app::headings {

/// "1=D", with the middle of its left edge at `point`.
void drawKey(engine::Node& parent, int key, base::Vec2 point);
/// A quarter note and "=68", likewise; returns its width.
float drawTempo(engine::Node& parent, int tempo, base::Vec2 point);

} // namespace app::headings
