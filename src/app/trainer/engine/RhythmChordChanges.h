// The chord changes that a rhythm pattern's measure can teach, as the lesson's frames list them: the rhythm lesson's
// own exercises, without their beats.
#pragma once

#include "app/score/rhythm/ChangeExercises.h"
#include "app/score/services/RhythmUtil.h"

namespace app {

struct RhythmChordChanges {
    static List<ChordPair> dealChordChangeData(const RSTypeChords& table, int measureIndex) {
        std::vector<ChordPair> pairs;
        for (const ChordChangeExercise& exercise :
             ChangeExercises::_dealChordChangeData(table, measureIndex, RhythmUtil::Instance().TrackIndex()))
            pairs.push_back(exercise.chords);
        return pairs;
    }
};

} // namespace app
