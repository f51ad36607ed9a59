// A score that the server sends as text with its chords and what to teach of them, in place of a score file.
#pragma once

#include "app/records/RSTypeChords.h"
#include "base/Json.h"
#include "base/OrderedMap.h"

#include <map>
#include <optional>

namespace app {

struct OrvescoScoreData {
    /// Lists of indexes into `chordsArr`, by measure.
    using RhythmChords = std::map<int, List<int>>;

    /// Reads the "data" of a reply. Only `dealRSChord` fills the fields from `tabChords` on.
    static OrvescoScoreData JSONNode2OrvescoScoreData(const base::Json& data, bool dealRSChord);
    static List<ChordNodeInfor> _dealChords(const base::Json& chords);
    /// Empty for a node that is no array.
    static List<int> _jsonArrToIntArr(const base::Json& array);
    static RSTypeChords _dealTabChords(const List<ChordNodeInfor>& chordsArr, const List<int>& chordChangeArr);

    std::string score_id, name, author, lyrics;
    std::string grammar; ///< Score text; empty only when the record has no chords either.
    List<ChordNodeInfor> chordsArr;
    base::StringMap scoreInfoDict;

    std::optional<RSTypeChords> tabChords;
    std::optional<RhythmChords> rhythmChordsDict;
    std::optional<RhythmChords> rhythmChordChhangeDict; ///< Flat lists of pairs.
    List<int> all_rhy_chords;                           ///< The changes of the whole score, a flat list of pairs.
};

} // namespace app
