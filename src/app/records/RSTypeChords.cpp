/*
 * Builds a table of chords and changes by picking shapes out of a shared list by index, then has
 * both parts sorted into teaching order. Indexes are filtered before any lookup, since the lookups
 * themselves check no range.
 */
#include "app/records/RSTypeChords.h"

#include "app/native/score/ChordUtils.h"
#include "app/records/ChordIndexes.h"

namespace app {

RSTypeChords RSTypeChords::of(const List<ChordNodeInfor>& chordsArr, std::span<const int> chordIndexes,
                              std::span<const int> changeIndexes) {
    const List<int> chords = validChordIndexes(chordIndexes, chordsArr.size());
    // Checked in twos, so a bad index takes its partner with it and rows 2k and 2k + 1 remain one
    // change. With three shapes, 0 1 0 9 1 2 becomes 0 1 1 2.
    const List<int> changes = validChordIndexes(changeIndexes, chordsArr.size(), 2);
    const auto column = [&]<class T>(const List<int>& indexes, T ChordNodeInfor::*field) {
        return List<T>::of(indexes | std::views::transform([&](int index) { return chordsArr[index].*field; }));
    };

    // `length2` counts rows, not changes: two changes make it 4.
    RSTypeChords table{
        .fretArrArr1 = column(chords, &ChordNodeInfor::fretArr),
        .nameArr1 = column(chords, &ChordNodeInfor::name),
        .length1 = chords.size(),
        .fretArrArr2 = column(changes, &ChordNodeInfor::fretArr),
        .nameArr2 = column(changes, &ChordNodeInfor::name),
        .length2 = changes.size(),
        .chordBeatIndexArrArr1 = List<List<int>>::filled(chords.size(), {0}),
        .fingerArrArr1 = column(chords, &ChordNodeInfor::fingerArr),
        .fingerArrArr2 = column(changes, &ChordNodeInfor::fingerArr),
    };
    // The first shape sets the string count for both sorts, so the shapes of one score should all
    // have equally many strings.
    const int stringNum = chordsArr.empty() ? 0 : chordsArr.front().fretArr.size();
    table.chordSortedIndex =
        ChordUtils::calSortHandArrIndex(table.fretArrArr1, table.fingerArrArr1, table.length1, stringNum);
    table.chordChangeSortedIndex =
        ChordUtils::calSortHandChangeArrIndex(table.fretArrArr2, table.fingerArrArr2, table.length2, stringNum);
    return table;
}

} // namespace app
