// Reads, from a score's stored chord-grade document, what the score library needs to arrange it at one grade.
#pragma once

#include "app/records/ChordNodeInfor.h"

#include <string_view>

namespace app {

/// What the document does not give stays absent.
struct RSChordData {
    List<std::string> rsStrArr;
    List<int> ruleArr;
    List<List<int>> fretArrArr0; ///< The score's own chords.
    List<std::string> chordNameArr;
    List<List<int>> fretArrArr, fingerArrArr;

    /// Whether the score can be mapped with it.
    bool isComplete() const { return rsStrArr && ruleArr && chordNameArr && fretArrArr && fretArrArr0; }
};

struct RSChordMapUtil {
    /// Grade 0 gives nothing unless the score is marked as unfinished.
    static RSChordData dealRSChordData(std::string_view jsonData, int type);
    /// The name, frets and fingers of one chord given as JSON text.
    static ChordNodeInfor dealChordString(std::string_view chordString);
    /// Maps track `track` of the parsed score onto a complete arrangement and makes the mapped score the current one.
    /// Gives the index of the arranged render.
    static int arrange(int track, const RSChordData& data);
};

} // namespace app
