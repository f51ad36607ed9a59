/*
 * Converts between MIDI pitches, frequencies and note names without keeping any state, and works
 * out the frequency band in which each string of a tuning is recognised. Naming a frequency goes
 * through the nearest pitch, and the bands are built from computed frequencies, not from the
 * rounded table.
 */
#include "app/tools/tuner/PitchUtil.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <array>
#include <cmath>
#include <set>

namespace app {

using namespace base;

// Pitch 69 is 440 Hz and each 12 pitches double it, so 81 gives 880. Unlike getFre, it has no
// range check.
float PitchConversions::getFreNew(int pitch) {
    return static_cast<float>(440 * std::pow(2.0, (pitch - 69) / 12.0f));
}

float PitchConversions::getFre(int pitch) {
    constexpr float lowestOctave[] = {8.17f,   8.662f, 9.177f,  9.723f, 10.301f, 10.913f,
                                      11.562f, 12.25f, 12.978f, 13.75f, 14.568f, 15.434f};
    // Each octave doubles the table's value: 69 is 5 * 12 + 9, so 13.75 * 2^5 = 440.
    return pitch < 0 || pitch > 127 ? 0 : std::ldexp(lowestOctave[pitch % 12], pitch / 12);
}

// The extra 0.5 turns truncation into rounding: 450 Hz gives 69.89 and so 69. The frequency must
// be above 0 for the logarithm.
int PitchConversions::getPitch(float frequency) {
    return truncateToInt(std::log2(frequency / 440.0) * 12 + 69.5);
}

std::string PitchConversions::getPitchName(int pitch, bool flat) {
    // Not built-in arrays: GCC's bounds sanitizer reads a choice between two of them from the wrong one.
    constexpr std::array<const char*, 12> sharps{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    constexpr std::array<const char*, 12> flats{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    return pitch < 0 || pitch > 127 ? "" : fmt::format("{}{}", (flat ? flats : sharps)[pitch % 12], pitch / 12 - 1);
}

std::string PitchConversions::getPitchName(float frequency, bool flat) {
    // The lower limit also keeps zero and negative readings away from the logarithm in getPitch;
    // 16 Hz still gives pitch 12, "C0".
    constexpr float minPitchFre = 16, maxPitchFre = 15805;
    return frequency >= minPitchFre && frequency <= maxPitchFre ? getPitchName(getPitch(frequency), flat) : "";
}

TunerRules PitchConversions::rulesOf(const TunerInfo& tuning, float lowest, float highest) {
    const std::span pitches(tuning.values.data(), std::min(tuning.keys.size(), tuning.values.size()));
    // Strings of equal pitch must share one band. Without the set, such a string would be its own
    // neighbour, and its band would run from 1 Hz above its pitch to 1 Hz below it.
    const std::set<int> distinct(pitches.begin(), pitches.end());

    TunerRules rules;
    for (int pos = 0; const int pitch : pitches) {
        const float fre = getFreNew(pitch);
        const auto own = distinct.find(pitch);
        // With neighbours at 110 and 146.8 Hz the midpoint is 128.4, so the lower band ends at
        // 127.4 and the upper one starts at 129.4.
        const float minFre = own == distinct.begin() ? lowest : (getFreNew(*std::prev(own)) + fre) / 2 + 1;
        const float maxFre = std::next(own) == distinct.end() ? highest : (getFreNew(*std::next(own)) + fre) / 2 - 1;
        rules.push_back({pos, tuning.keys[pos], fre, minFre, maxFre, 6, toLower(tuning.keys[pos])});
        ++pos;
    }
    logInfo("setRule_______");
    return rules;
}

int PitchUtil::getPitch(std::string_view name) {
    // The spaces hold the places of the semitones between, so a letter's index is its distance
    // from C. "♯f1" is 36 + 1 + 17 + 12 = 66.
    constexpr std::u32string_view twoOctaves = U"C D EF G A Bc d ef g a b";
    int pitch = 36;
    for (const char32_t character : toUtf32(name)) {
        if (const size_t place = twoOctaves.find(character); place != twoOctaves.npos && character != U' ')
            pitch += static_cast<int>(place);
        else if (character >= U'1' && character <= U'3')
            pitch += 12 * static_cast<int>(character - U'0');
        else
            pitch += (character == U'♯') - (character == U'♭');
    }
    return pitch;
}

} // namespace app
