// Named tunings, and the rules by which a frequency is given to a string.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace app {

/// Strings count from 0, the first string, in all lists.
struct TunerRule {
    int pos;
    std::string name;
    float fre;
    float minFre, maxFre; ///< The readings that belong to this string.
    float cursorStep;     ///< Dial units a hertz.
    std::string resName;
};
using TunerRules = std::vector<TunerRule>;

struct TunerInfo {
    std::string name;
    std::vector<std::string> keys;
    std::vector<int> values; ///< MIDI pitches.
};

/// For each string, 0 when a lesson skips it. Empty asks for all.
using PracticeRules = std::vector<int>;

inline constexpr int guitarIndex = 0, ukuleleIndex = 1;
inline constexpr float instrumentMinFre = 55, instrumentMaxFre = 2200;

const TunerRules& builtInRules(int instrument);

/// The instrument's tunings: those in the settings store, or else the packaged ones.
std::vector<TunerInfo> loadTunings(int instrument);
std::vector<TunerInfo> getSpecialTunerInfo(std::string_view json);
/// The entry with these pitches, or a tuning made of them; an empty one for an empty list.
TunerInfo GetTunerInfo(std::span<const TunerInfo> list, const std::vector<int>& pitches);

/// The string whose band holds the frequency, among a lesson's strings if it names them; else the nearest of them.
int getMatchPos(const TunerRules& rules, float frequency, const PracticeRules& practice = {});

} // namespace app
