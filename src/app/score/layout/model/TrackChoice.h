// Decides which tracks of a score are shown, and in which notation.
#pragma once

#include "app/score/layout/ScoreTypes.h"

namespace app::MultiScore {

struct TrackRequest {
    ScoreType scoreType = ScoreType::GuitarTabs;
    int mainTrackIndex = -1; ///< -1, or a track that the score lacks, leaves the choice open.
    bool showJianpu = false;
    bool showLyrics = false;
};

struct TrackChoice {
    /// The score must have a track.
    static TrackChoice of(const BgtInfor& score, TrackRequest request);

    /// Each shown track once, that of the main row first.
    List<int> tracks() const;

    std::vector<TrackInfor> rows; ///< Never empty. Their heights are not yet known.
    bool isGrandStaff = false;    ///< The first two rows are the hands of one piano.
};

} // namespace app::MultiScore
