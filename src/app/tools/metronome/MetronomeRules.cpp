/*
 * Loads, checks and saves the metronome's settings, and works out the accents of a bar and the
 * steps between its beats. One table drives both loading and saving, so a key, its member and its
 * range stand together. Values that fail their check leave the present ones in place.
 * `getTempoRule` gives one accent per beat, and `getSyncopationRule` spreads a list of accents
 * over a pattern of steps.
 */
#include "app/tools/metronome/MetronomeRules.h"

#include "app/core/util/UtilTools.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

namespace app {
namespace {

using namespace engine;
using Settings = MetronomeSettings;

struct StoredNumber {
    std::string_view key;
    int Settings::*member;
    int min, max;
};
constexpr StoredNumber storedNumbers[] = {
    {"last_tone", &Settings::tone, 0, Settings::nameArr.size() - 1},
    {"last_tempo", &Settings::tempo, Settings::MIN_TEMPO, Settings::MAX_TEMPO},
    {"last_numerator", &Settings::numerator, Settings::MIN_NUM, Settings::MAX_NUM},
    {"last_denominator", &Settings::denominator, Settings::MIN_DEN, Settings::MAX_DEN},
    {"blinking_mode", &Settings::blinking, 0, 1}};
constexpr std::string_view quarterNoteKey = "base_quarternote";

bool isWithin(std::optional<int> value, int min, int max) {
    return value && *value >= min && *value <= max;
}

enum class Step { Silent, Weak, Beat };

TempoMode calcRule(TempoMode rule, Step sync) {
    // A muted beat silences all its steps, so the rule is tested before the weak steps are given a
    // sound.
    if (sync == Step::Beat || rule == TempoMode::None)
        return rule;
    return sync == Step::Weak ? TempoMode::Weak : TempoMode::None;
}

} // namespace

MetronomeSettings MetronomeSettings::load() {
    MetronomeSettings loaded;
    // A missing tone or blinking mode reads as -1, which is below its range, and so the default
    // stays.
    for (const auto& [key, member, min, max] : storedNumbers)
        if (const int value = settings().getInt(key, -1); isWithin(value, min, max))
            loaded.*member = value;
    // Lying within the range is not enough for a denominator, so it must pass this second test as
    // well.
    if (!UtilTools::checkDen(loaded.denominator))
        loaded.denominator = MetronomeSettings().denominator;
    loaded.isQuarterNoteMode = settings().getInt(quarterNoteKey) == 1;
    return loaded;
}

void MetronomeSettings::save() const {
    for (const StoredNumber& number : storedNumbers)
        settings().setInt(number.key, this->*number.member);
    settings().setInt(quarterNoteKey, isQuarterNoteMode);
}

void MetronomeSettings::readTempo(std::string_view text) {
    if (const auto value = parseInt(text); isWithin(value, MIN_TEMPO, MAX_TEMPO))
        tempo = *value;
}

void MetronomeSettings::readTimeSignature(std::string_view text) {
    const std::vector<std::string> parts = split(text, '/');
    if (parts.size() != 2)
        return;
    const auto beats = parseInt(parts[0]), value = parseInt(parts[1]);
    // Both parts are checked before either is stored, so "5/x" changes nothing.
    if (isWithin(beats, MIN_NUM, MAX_NUM) && isWithin(value, MIN_DEN, MAX_DEN) && UtilTools::checkDen(*value)) {
        numerator = *beats;
        denominator = *value;
    }
}

std::string MetronomeSettings::timeSignature() const {
    return fmt::format("{}/{}", numerator, denominator);
}

std::vector<TempoMode> getTempoRule(int numerator) {
    // Threes where they fill the bar or leave a pair; else halves; else pairs and a closing three.
    const bool inThrees = numerator % 3 == 0 || (numerator % 2 == 1 && numerator % 3 == 2);
    // Nine beats go in threes, five as 3+2, eight as 4+4 and seven in pairs. The `max` keeps a bar
    // of two from having groups of one.
    const int group = inThrees ? 3 : numerator % 2 == 0 ? std::max(numerator / 2, 2) : 2;

    std::vector<TempoMode> accents(numerator, TempoMode::Weak);
    // No group starts on the last beat: with seven beats the second accents fall on indexes 2 and
    // 4, which leaves a closing three.
    for (int beat = group; beat + 1 < numerator; beat += group)
        accents[beat] = TempoMode::SecondStrong;
    // Needs at least one beat, as `at` throws on an empty list.
    accents.at(0) = TempoMode::Strong;
    return accents;
}

BarSteps getSyncopationRule(std::span<const TempoMode> ruleArr, int mode) {
    using enum Step;
    static const std::vector<Step> syncopationArr[] = {
        {Beat}, {Beat, Weak}, {Beat, Weak, Weak}, {Beat, Weak, Weak, Weak}, {Silent, Weak}, {Beat, Silent}};
    // Any mode outside the table falls back to plain beats.
    const std::vector<Step>& pattern = syncopationArr[mode >= 0 && mode < std::ssize(syncopationArr) ? mode : 0];

    // `size` is the number of steps in a beat, so three beats with a pattern of two give six
    // levels. Strong and Weak in mode 1 become Strong, Weak, Weak, Weak.
    BarSteps bar{.size = static_cast<int>(pattern.size())};
    for (const TempoMode rule : ruleArr)
        for (const Step sync : pattern)
            bar.levels.push_back(calcRule(rule, sync));
    return bar;
}

} // namespace app
