// Between MIDI pitches, frequencies and note names, and from a tuning to its rules.
#pragma once

#include "app/tools/tuner/Tunings.h"

namespace app {

struct PitchConversions {
    static float getFreNew(int pitch);
    /// From a table that is rounded to three places; 0 for what is no MIDI pitch.
    static float getFre(int pitch);
    static int getPitch(float frequency);
    /// "C#4"; empty for what is no MIDI pitch.
    static std::string getPitchName(int pitch, bool flat);
    static std::string getPitchName(float frequency, bool flat);

protected:
    /// The bands of neighbouring pitches end 1 Hz short of their midpoint; the outer ones reach to the given limits.
    static TunerRules rulesOf(const TunerInfo& tuning, float lowest, float highest);
};

struct PitchUtil : PitchConversions {
    static constexpr float MinFre = 55, MaxFre = 2200;

    using PitchConversions::getPitch;
    /// In the naming by octaves: C is 36, c 48 and c1 60.
    static int getPitch(std::string_view name);
    static TunerRules initSpecialTuner(const TunerInfo& tuning) { return rulesOf(tuning, MinFre, MaxFre); }
};

namespace Assets::Scripts::Utils {

struct PitchUtil : PitchConversions {
    static constexpr float MinFre = 27, MaxFre = 2000;

    static TunerRules initSpecialTuner(const TunerInfo& tuning) { return rulesOf(tuning, MinFre, MaxFre); }
};

} // namespace Assets::Scripts::Utils
} // namespace app
