/*
 * Turns the sorted chord changes of a table into exercises by matching the beats where each chord
 * comes with the chord marks of the measure. Each change takes two neighbouring rows of shapes;
 * these are looked up among the table's chords, which give the beats to try. An empty order gives
 * an empty result before the render is asked for.
 */
#include "app/score/rhythm/ChangeExercises.h"

#include "app/records/ChordTools.h"
#include "app/score/services/RhythmUtil.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <set>

namespace app {

namespace {

/// The beats, counted in their measure, on which the render has a chord mark with frets, and how many marks it has.
struct ChordMarks {
    std::set<int> beats;
    int count = 0;
};

ChordMarks chordMarksOf(const MusicScoreRender& render, int trackIndex) {
    ChordMarks marks;
    const TrackRender* track = render.trackRenderArr.find(trackIndex);
    if (!track)
        return marks;
    for (const ChordRender& mark : track->chordRenderArr) {
        if (!mark.fretArr)
            continue;
        // The count goes up even when the mark's beat is not found or is already in the set, so it
        // can exceed `beats.size()`.
        ++marks.count;
        if (const BeatRender* beat = track->beatRenderArr.find(mark.beatRenderIndex))
            marks.beats.insert(beat->beatInMeasureIndex);
    }
    return marks;
}

// `fretArrArr2[row]` is read unchecked, so the caller must test the row first; a missing name or
// fingering becomes empty instead.
ChordNodeInfor changeShape(const RSTypeChords& table, int row) {
    return {.name = table.nameArr2.hasIndex(row) ? table.nameArr2[row] : std::string(),
            .baseFret = 0,
            .fretArr = table.fretArrArr2[row],
            .fingerArr = table.fingerArrArr2.hasIndex(row) ? table.fingerArrArr2[row] : List<int>()};
}

} // namespace

std::vector<ChordChangeExercise> ChangeExercises::_dealChordChangeData(const RSTypeChords& table, int measureIndex,
                                                                       int trackIndex) {
    std::vector<ChordChangeExercise> pairs;
    if (table.chordChangeSortedIndex.empty())
        return pairs;
    const RhythmUtil& rhythms = RhythmUtil::Instance();
    const ChordMarks marks = chordMarksOf(rhythms.getMusicScoreRender(measureIndex), trackIndex);
    std::set<std::string> seen;
    for (int i = 0; i < table.chordChangeSortedIndex.size(); ++i) {
        const int k = table.chordChangeSortedIndex[i];
        // Change k takes rows 2k and 2k + 1, as k = 3 takes 6 and 7, so the higher row is the one
        // to test.
        if (!table.fretArrArr2.hasIndex(2 * k + 1)) {
            base::logError("chord change {} is not in the table", k);
            continue;
        }
        const ChordNodeInfor first = changeShape(table, 2 * k), second = changeShape(table, 2 * k + 1);
        const int firstChord = ChordTools::findFretIndex(table.fretArrArr1, first.fretArr);
        const int secondChord = ChordTools::findFretIndex(table.fretArrArr1, second.fretArr);
        if (!table.chordBeatIndexArrArr1.hasIndex(firstChord) || !table.chordBeatIndexArrArr1.hasIndex(secondChord))
            continue;
        for (const int e : table.chordBeatIndexArrArr1[firstChord]) {
            for (const int f : table.chordBeatIndexArrArr1[secondChord]) {
                // With several marks the two chords must come on different beats. With a single
                // mark the set holds at most one beat, so only e == f can pass.
                const bool played = marks.beats.contains(e) && marks.beats.contains(f);
                if (!played || (e == f && marks.count > 1))
                    continue;
                if (seen.insert(fmt::format("{0}-{1}-{2}", i, e, f)).second)
                    pairs.push_back({e < f ? ChordPair{first, second} : ChordPair{second, first}, {e, f}});
            }
        }
    }
    return pairs;
}

} // namespace app
