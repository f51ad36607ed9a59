// Writes a song's words as the lines of a chord sheet: "[C]一闪一闪[F]亮晶[C]晶".
#pragma once

#include "platform/score/model/Score.h"

namespace server {

/// A chord stands before the first syllable that is sung on it, or alone when there is none. Each line restates the
/// chord that it begins on.
std::string lyricSheet(const platform::score::Score& score, int chordTrack);

} // namespace server
