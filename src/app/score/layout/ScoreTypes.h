// The modes, notations and rows of the score view.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "engine/core/Callback.h"

namespace app::MultiScore {

enum class ShowMode {
    Horizontal, ///< One endless line that moves under a fixed cursor.
    Vertical,   ///< Wrapped lines, over which a judge line moves.
    Page,       ///< Wrapped lines on pages side by side.
};

enum class ScoreType { MusicalNotation, GuitarTabs, NumberedNotation, ChordTabs, AITrainer };

enum class TrackType { MusicalNotation, GuitarTabs, NumberedNotation, ChordName, Lyrics };

/// One shown row of a score.
struct TrackInfor {
    int index = 0; ///< Among the rows; 0 is the main row.
    TrackType trackType = TrackType::GuitarTabs;
    int trackIndex = 0;
    /// The band that the row draws in, and the room above and below it.
    float trackContentHeight = 0, topContentHeight = 0, bottomContentHeight = 0;
};

/// The beats that start at one micro-beat, as two lists of the same length.
struct MicroBeatParts {
    std::vector<int> trackIndexArr, beatIndexArr;

    /// From triples of track, entry and beat.
    static MicroBeatParts of(const List<int>& triples);
    int size() const { return static_cast<int>(trackIndexArr.size()); }
};

/// A user's own rhythms and chord shapes. They take the place of the score's at the next load or `reloadData`.
struct ChordMapInputs {
    List<std::string> api_rsStrArr;
    List<int> api_ruleArr;
    List<std::string> api_chordNameArr;
    List<List<int>> api_fretArrArr;
    List<List<int>> api_fretArrArr0; ///< The score's own shapes, in the same order.
    List<List<int>> api_fingerArrArr;
};

using CollisionDelegate = engine::Callback<void(int index, const List<int>& datas)>;
using VoidDelegate = engine::Action;

} // namespace app::MultiScore
