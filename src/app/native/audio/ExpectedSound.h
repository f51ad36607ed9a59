// Turns tunings, frets and pitches into the frequency lists that the audio engine is told to expect.
#pragma once

#include "base/List.h"

#include <cstdint>

namespace app::com::brisolt::Audio {

using base::List;

/// Callers reach these through `AudioProcess`. A pair for a string that the tuning lacks is logged and skipped.
struct ExpectedSound {
    /// Open-string MIDI pitches, string 1 first, from a list of bytes or of integers.
    struct Tuning : List<int> {
        Tuning(const List<int>& pitches) : List(pitches) {}
        Tuning(const List<uint8_t>& pitches) : List(pitches ? of(pitches) : List()) {}
        Tuning(std::initializer_list<int> pitches) : List(pitches) {}
    };

    static float getFreNew(int pitch);
    static List<float> convertPitchArrToFreArr(const List<int>& pitchArr);
    /// `strIndex` counts from 0; 0 Hz for a string that the tuning lacks.
    static float convertSoundToFre(const Tuning& tuneArr, int strIndex, int fretIndex, int capo);
    /// Ascending, without unisons and without the octaves of lower notes. Strings count from 1.
    static List<float> convertSoundArrToFreArr(const Tuning& tuneArr, const List<int>& soundArr, int capo);
    /// The open strings under a chord's fingers, which sound when it is not pressed home.
    static List<float> validFreArr(const Tuning& tuneArr, const List<int>& soundArr, int stringNum, int capo,
                                   const List<float>& referFreArr, const List<float>& tieFreArr);
    /// Whether `arr` has `fre`, or an octave of it, to within 1 Hz.
    static bool _freInArr(float fre, const List<float>& arr);

    /// (string, fret) pairs of the played strings, which count from `stringBegin`. `stringNum` below 1 means all.
    static List<int> fretArrToDataArr(const List<int>& fretArr, int stringBegin, int stringNum);
    static bool isSameBeatSound(const List<int>& a, const List<int>& b) { return a && a == b; }

    /// Whether a pair of `dataArr` sounds the same on a ukulele as `string` at `fret`. Strings count from 0.
    static bool isInUkuleleArr(const List<int>& dataArr, int string, int fret);
    /// The near misses of a ukulele shape with one or two fingers, as pairs.
    static List<int> ukuleleAlternatives(const List<int>& dataArr);
};

} // namespace app::com::brisolt::Audio
