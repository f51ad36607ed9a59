/*
 * Adds fret and capo to a string's open pitch, for single places and for whole lists. The capo
 * must be counted once: pairs from `convertFretToSoundArr` and tunings from `withCapo` already
 * include it, so pass 0 with them afterwards.
 */
#include "app/core/util/SoundUtil.h"

namespace app::com::brisolt::common {

int SoundUtil::convertSoundToPitch(const Tuning& tuneArr, int stringIndex, int fretIndex, int capo) {
    const uint8_t* openPitch = tuneArr.find(stringIndex - 1);
    return openPitch ? *openPitch + fretIndex + capo : -1;
}

SoundUtil::Tuning SoundUtil::withCapo(const Tuning& tuneArr, int capo) {
    return Tuning::made(tuneArr.size(),
                        [&](uint8_t& pitch, int string) { pitch = static_cast<uint8_t>(tuneArr[string] + capo); });
}

SoundUtil::Numbers SoundUtil::convertFretToSoundArr(const Numbers& fretArr, int capo) {
    std::vector<int> pairs;
    for (int i = 0; i < fretArr.size(); ++i) {
        // Frets {-1, 3, 0} with capo 2 give {2, 5, 3, 2}: string 2 at 5, string 3 at 2.
        if (fretArr[i] != -1)
            pairs.insert(pairs.end(), {i + 1, fretArr[i] + capo});
    }
    return pairs;
}

SoundUtil::Numbers SoundUtil::convertSoundArrToPitchArr(const Tuning& tuneArr, const Numbers& soundArr, int capo) {
    std::vector<int> pitches;
    // Stops before a last number that has no partner.
    for (int i = 0; i + 1 < soundArr.size(); i += 2)
        pitches.push_back(convertSoundToPitch(tuneArr, soundArr[i], soundArr[i + 1], capo));
    return pitches;
}

SoundUtil::Numbers SoundUtil::convertFretArrToPitchArr(const Tuning& tuneArr, const Numbers& fretArr, int capo) {
    std::vector<int> pitches;
    for (int i = 0; i < fretArr.size(); ++i) {
        // Skipped strings leave no gap, so a pitch's position does not tell its string.
        if (fretArr[i] >= 0)
            pitches.push_back(convertSoundToPitch(tuneArr, i + 1, fretArr[i], capo));
    }
    return pitches;
}

} // namespace app::com::brisolt::common
