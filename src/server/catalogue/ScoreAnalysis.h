// Everything that the server says about a score's music, worked out from its text with the score library.
#pragma once

#include "server/catalogue/Entries.h"

namespace server {

/// Fills in what is found in `score.text`. Throws `std::runtime_error`, with the reason, for a text that does not parse
/// or has no guitar or ukulele track.
void analyse(Score& score);

/// The "data" of the chord-grade document and of the chord-score record, for a score that has chords.
Json chordGradesOf(const Score& score);
Json chordScoreOf(const Score& score);

} // namespace server
