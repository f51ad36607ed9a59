// Cuts a song into the lines of a chord sheet.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <span>

namespace app::MultiScore {

/// A beat a micro-beat: the lyrics track's, under the chord name of the chord track's.
std::vector<BeatRender> mergeChordsAndLyrics(const MusicScoreRender& render, int chordTrack, int lyricsTrack);

/// Lines end at rests, at gaps between phrases, or after three measures. Those before the first words are left out.
std::vector<List<BeatRender>> cutIntoLyricLines(std::span<const BeatRender> beats);

} // namespace app::MultiScore
