// The chords of a rhythm pattern by the beat on which they are taught, and the small chord and token queries with which
// the practice score is written.
#pragma once

#include "app/records/RSTypeChords.h"

#include <map>
#include <string_view>
#include <vector>

namespace app {

struct PatternChords {
    /// For each beat on which chords are taught, the chords in teaching order, each once.
    std::map<int, std::vector<ChordNodeInfor>> _rsTypeChordDict;
    /// The chords of the first such beat; empty for a pattern without chords, which then has no chord steps.
    std::vector<ChordNodeInfor> _rsTypeChordList;

    /// A chord number or beat list that the table lacks is logged and passed over.
    static PatternChords _dealChordsData(const RSTypeChords& chords, int rsIndex);

    /// The strings, from 1, whose fret is -1.
    static std::vector<int> getNonStringNumArr(const ChordNodeInfor& chordInfo);
    /// The chord whose segment holds the beat; `chordPos` holds the chords' first beats. A beat before the first falls
    /// to the last chord; -1 without chords.
    static int getChordIndex(int beatIndex, const std::vector<int>& chordPos);
    /// The rhythm token strums: it holds one of d, s, u, r, w, W.
    static bool GetIsStroke(std::string_view s);
    /// 1 to 6 for the digits "1" to "6", else -1.
    static int getStrings(char c);
};

} // namespace app
