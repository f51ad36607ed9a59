// Finds the chords and the recurring rhythm patterns of one track.
#pragma once

#include "app/native/score/ChordEngine.h"
#include "app/records/ChordNodeInfor.h"
#include "app/score/layout/ScoreTypes.h"
#include "app/score/layout/model/ScoreSource.h"

namespace app {
struct OrvescoScoreData;
}

namespace app::MultiScore {

/// The patterns of one kind, broken chords or strums, as the analysis of a track lists them.
struct PatternTypes {
    std::string_view kindName;
    List<int> ids;
    List<List<int>> measures;     ///< Of each type.
    List<List<int>> rhythmGroups; ///< Types of the same durations.

    /// Those that recur and have enough beats to be worth learning, with the types of one rhythm together.
    std::vector<int> worthShowing(const List<MeasureRender>& trackMeasures) const;
};

struct ChordExcavation {
    /// Maps the user's rhythms and shapes onto the track, so that the source shows them from here on, and leaves the
    /// chords, tuning, capo and key in the app state.
    static ChordExcavation of(ScoreSource& source, int track, const ChordMapInputs& inputs);
    /// A chord score brings its own chords, and strums every measure that is not a rest.
    static ChordExcavation of(const ScoreSource& source, std::shared_ptr<OrvescoScoreData> chordScore);

    TrackRender excavateTrackRender;
    std::vector<int> resolveTypeIndexList, strokeTypeIndexList;
    List<ChordNodeInfor> chordInfoArr;
    std::shared_ptr<OrvescoScoreData> orvescoScoreData;
};

/// Gives the whole track one rhythm, in a new score that becomes the selected one.
void mapUnfinishedScore(ScoreSource& source, int track, const std::string& grammar);

/// The chord library's results of one kind, each name once.
List<ChordNodeInfor> dealChordDatas(const ChordEngine& engine, ChordEngine::ChordEngineDataType type);

} // namespace app::MultiScore
