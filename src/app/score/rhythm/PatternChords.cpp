/*
 * Builds the map from beat to chords in one pass over the sorted chord numbers, then takes the
 * map's first entry as the list for the chord steps. The other functions keep no state; three of
 * them serve PracticeScoreText, telling it which strings a chord leaves silent, which chord
 * governs a beat and whether a token strums.
 */
#include "app/score/rhythm/PatternChords.h"

#include "base/Log.h"

#include <algorithm>

namespace app {

PatternChords PatternChords::_dealChordsData(const RSTypeChords& chords, int rsIndex) {
    PatternChords table;
    for (int i = 0; i < chords.length1 && i < chords.chordSortedIndex.size(); ++i) {
        const int k = chords.chordSortedIndex[i];
        // k indexes three parallel arrays and must fit them all. A missing fingering does not
        // reject the chord: it gets an empty finger list below.
        if (k < 0 || k >= chords.nameArr1.size() || k >= chords.fretArrArr1.size() ||
            k >= chords.chordBeatIndexArrArr1.size()) {
            base::logWarning("rsIndex = {}: no chord {} in the pattern's table", rsIndex, k);
            continue;
        }
        const ChordNodeInfor shape{.name = chords.nameArr1[k],
                                   .baseFret = 1,
                                   .fretArr = chords.fretArrArr1[k],
                                   .fingerArr =
                                       k < chords.fingerArrArr1.size() ? chords.fingerArrArr1[k] : List<int>{}};
        for (int beat : chords.chordBeatIndexArrArr1[k]) {
            // operator[] creates the list on first use and the first shape always goes in, so no
            // beat is left with an empty list.
            std::vector<ChordNodeInfor>& list = table._rsTypeChordDict[beat];
            if (std::ranges::find(list, shape) == list.end())
                list.push_back(shape);
        }
    }
    // The map is sorted by beat, so begin() is the lowest beat whatever the order of the chords.
    if (!table._rsTypeChordDict.empty())
        table._rsTypeChordList = table._rsTypeChordDict.begin()->second;
    std::string names;
    for (const ChordNodeInfor& chord : table._rsTypeChordList)
        names += (names.empty() ? "" : ",") + chord.name;
    base::logInfo("rsIndex = {} _rsTypeChordList = {}", rsIndex, names);
    return table;
}

std::vector<int> PatternChords::getNonStringNumArr(const ChordNodeInfor& chordInfo) {
    std::vector<int> muted;
    for (int i = 0; i < chordInfo.fretArr.size(); ++i)
        if (chordInfo.fretArr[i] == -1)
            muted.push_back(i + 1);
    return muted;
}

int PatternChords::getChordIndex(int beatIndex, const std::vector<int>& chordPos) {
    const int count = static_cast<int>(chordPos.size());
    // The last entry is taken without a bound: with {0, 4}, beat 2 gives 0 and beat 5 gives 1. A
    // single position therefore governs every beat.
    for (int j = 0; j < count; ++j)
        if (j == count - 1 || (chordPos[j] <= beatIndex && beatIndex < chordPos[j + 1]))
            return j;
    return -1;
}

bool PatternChords::GetIsStroke(std::string_view s) {
    return s.find_first_of("dsurwW") != std::string_view::npos;
}

int PatternChords::getStrings(char c) {
    return c >= '1' && c <= '6' ? c - '0' : -1;
}

} // namespace app
