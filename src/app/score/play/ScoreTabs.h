// The tabs of the score screen, and which of them a score's tracks allow.
#pragma once

#include <vector>

namespace app {

/// The values are the numbers in the tabs' node names.
enum class ScoreTab { Accompaniment = 1, Melody, ChordSheet, Numbered, Scoring, Practice };

/// Which track of a score carries what.
struct ScoreTracks {
    static constexpr int none = -1;

    /// The track that a notation tab shows.
    int trackOf(ScoreTab tab) const;
    std::vector<ScoreTab> notationTabs() const;
    /// Whether a sung line exists apart from the accompaniment, to be printed as numbers.
    bool hasNumberedLine() const { return lyrics != none && lyrics != chord; }

    int chord = none, melody = none, lyrics = none;
};

} // namespace app
