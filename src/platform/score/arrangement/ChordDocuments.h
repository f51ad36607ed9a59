// The two JSON descriptions of a score's chords, which the server sends and the app can also work out by itself.
#pragma once

#include "base/Json.h"
#include "platform/score/analysis/Performance.h"

namespace platform::score {

/// A score's chord track.
struct ChordTrack {
    analysis::Performance performance;
    std::vector<int> tuning; ///< MIDI notes, string 1 first.
    std::vector<std::string> rhythmTexts;
    std::vector<int> rhythmRules; ///< For each written measure, its index in `rhythmTexts`.
};

struct Score;
/// Empty when the score has no such track.
ChordTrack chordTrackOf(const Score& score, int track);

/// The "data" of a chord-grade document: the track's chords at four levels, each lined up with "master_list". The
/// caller words "content" and "simple_content", which are left empty.
base::Json chordGradeData(const ChordTrack& track);

/// The "chords", "all_rhy_chords" and "rhy_chords" members of a chord-score record.
base::Json chordScoreData(const ChordTrack& track);

} // namespace platform::score
