/*
 * Looks up the usual tuning for an instrument number and string count, decides whether a given
 * tuning departs from it, and names single notes.
 */
#include "app/records/Tunings.h"

#include "app/records/ChordTools.h"

#include <algorithm>

namespace app {

// The number of strings matters only to rows that state one; a bass with eight strings matches no
// row.
std::vector<uint8_t> getStandardTuneArr(int instrument, int stringNum) {
    constexpr int anyStrings = 0;
    struct Standard {
        int firstInstrument, lastInstrument, strings;
        std::vector<uint8_t> notes;
    };
    static const Standard standards[] = {
        {24, 31, 6, {64, 59, 55, 50, 45, 40}}, // guitars
        {24, 31, 7, {64, 59, 55, 50, 45, 40, 35}},
        {24, 31, 8, {64, 59, 55, 50, 45, 40, 35, 30}},
        {25, 25, anyStrings, {76, 69, 62, 55}},   // mandolin
        {106, 106, anyStrings, {69, 64, 60, 67}}, // ukulele
        {105, 105, 6, {64, 59, 55, 50, 45, 40}},  // banjos
        {105, 105, 5, {62, 59, 55, 48, 67}},
        {105, 105, 4, {64, 57, 50, 43}},
        {32, 39, 4, {43, 38, 33, 28}}, // basses
        {32, 39, 5, {43, 38, 33, 28, 23}},
        {32, 39, 6, {48, 43, 38, 33, 28, 23}},
        {32, 39, 7, {48, 43, 38, 33, 28, 23, 17}},
        {40, 40, anyStrings, {76, 69, 62, 55}}, // violin to double bass
        {41, 41, anyStrings, {69, 62, 55, 48}},
        {42, 42, anyStrings, {57, 50, 43, 36}},
        {43, 43, anyStrings, {43, 38, 33, 28}},
    };
    // The first match wins, so the order of the rows counts. Instrument 25 lies in the guitar
    // range: with six strings it is tuned as a guitar, with four it falls through to the mandolin
    // row, which would take both if it came first.
    for (const auto& [first, last, strings, notes] : standards) {
        if (instrument >= first && instrument <= last && (strings == anyStrings || strings == stringNum))
            return notes;
    }
    return {0};
}

// A tuning of another length, or one that contains a 0, is not shown. A six-string guitar tuned to
// 63 58 54 49 44 39 is.
bool needShowTuneArr(std::span<const uint8_t> tuneArr, int instrument, int stringNum) {
    const std::vector<uint8_t> standard = getStandardTuneArr(instrument, stringNum);
    return tuneArr.size() == standard.size() && std::ranges::count(tuneArr, 0) == 0 &&
           !std::ranges::equal(tuneArr, standard);
}

std::string calTuneName(int note) {
    constexpr int semitones = 12, highestOctave = 9;
    if (note < semitones)
        return {};
    // Note 12 starts octave 0, and 64 / 12 - 1 gives 4. From note 132 on the octave would be 10,
    // and the name stands without a number.
    const int octave = note / semitones - 1;
    return ChordTools::getToneName(note) + (octave <= highestOctave ? std::to_string(octave) : "");
}

} // namespace app
