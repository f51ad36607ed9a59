// Reads the small score files behind the chord sheet's accompaniment: drum loops and strum rhythms.
#pragma once

#include "base/List.h"

#include <string>

namespace app::BGTSubset {

using base::List;

struct TrackMidi {
    List<float> beatTimeArr, beatTimeOffsetArr; ///< Seconds at the stream's tempo.
    List<List<int>> pitchArrArr, dynamicArrArr; ///< Absent for a beat without notes.
    List<int> noteArrLen;
    int beatLength = 0;
    int instrument = 0;
};

struct StreamMidi {
    List<TrackMidi> trackMidiArr;
    int trackNum = 0;
    int numerator = 0, denominator = 0;
    int tempo = 0;
};

struct BeatRhythm {
    int duration = 0;
    int numerator = 0, denominator = 0; ///< The beat's share of its measure.
    int isDotted = 0, isDoubleDotted = 0, nTuplet = 0;
    int isEmpty = 0, isDead = 0, isTied = 0;
    int direction = 0, type = 0, beatIndex = 0;
};

struct MeasureRhythm {
    int numerator = 0, denominator = 0;
    List<BeatRhythm> beatRhythmArr;
    int beatLength = 0;
};

struct StrumRhythm {
    List<MeasureRhythm> measureRhythmArr;
    int measureLength = 0;
    int beatIndexLength = 0;
};

/// The results are copies that outlive the `free` calls, and empty for an unreadable file. None of this disturbs the
/// score that `BGTParse` has open.
struct BGTSubset {
    static StreamMidi createStreamMidiWithBgt(const std::string& fileName, int flag);
    static void freeStreamMidi();
    static void debugStreamMidi();

    static StrumRhythm createStrumRhythmWithBgt(const std::string& fileName, int trackIndex,
                                                const List<int>& measureIndexArr);
    static void freeStrumRhythm();
    static void debugStrumRhythm();
};

} // namespace app::BGTSubset
