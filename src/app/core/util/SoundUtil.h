// Turns places on the fretboard into pitches. Strings count from 1, and the tuning has string 1 first.
#pragma once

#include "base/List.h"

#include <cstdint>

namespace app::com::brisolt::common {

struct SoundUtil {
    using Tuning = base::List<uint8_t>;
    using Numbers = base::List<int>;

    /// -1 for a string that the tuning lacks.
    static int convertSoundToPitch(const Tuning& tuneArr, int stringIndex, int fretIndex, int capo);
    /// The open strings as they sound with the capo on.
    static Tuning withCapo(const Tuning& tuneArr, int capo);
    /// A flat list of (string, fret + capo) pairs, for every fret but -1.
    static Numbers convertFretToSoundArr(const Numbers& fretArr, int capo);
    /// A pitch for each complete (string, fret) pair.
    static Numbers convertSoundArrToPitchArr(const Tuning& tuneArr, const Numbers& soundArr, int capo);
    /// A pitch for each fret that is not negative.
    static Numbers convertFretArrToPitchArr(const Tuning& tuneArr, const Numbers& fretArr, int capo);
};

} // namespace app::com::brisolt::common
