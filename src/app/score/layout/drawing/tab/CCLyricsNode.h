// Syllables under tablature are those of the staff, shifted by `CCCalculationManager::CalLyricsSpan`.
#pragma once

#include "app/score/layout/drawing/staff/MNLyricsNode.h"

namespace app {

using CCLyricsNode = com::brisolt::MusicalNotation::MNLyricsNode;

} // namespace app
