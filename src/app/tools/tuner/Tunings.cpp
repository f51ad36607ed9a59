/*
 * Loads named tunings from JSON, finds the one that fits a set of pitches, and gives a measured
 * frequency to a string. loadTunings chooses the JSON text and getSpecialTunerInfo parses it;
 * GetTunerInfo searches such a list by pitch. getMatchPos needs no tuning, just rules like those
 * of builtInRules.
 */
#include "app/tools/tuner/Tunings.h"

#include "app/records/ChordTools.h"
#include "base/Json.h"
#include "base/Paths.h"
#include "engine/storage/Settings.h"

namespace app {

using namespace base;

const TunerRules& builtInRules(int instrument) {
    static const TunerRules guitarRules{{0, "E", 329.6f, 288.01f, 440, 6, "e"}, {1, "B", 246.9f, 220.01f, 288, 6, "b"},
                                        {2, "G", 196, 171.01f, 220, 6, "g"},    {3, "D", 146.8f, 129.01f, 171, 6, "d"},
                                        {4, "A", 110, 95.01f, 129, 6, "a"},     {5, "E", 82.4f, 27, 95, 6, "e"}};
    // String order is not pitch order here: string 3, at 392 Hz, has its band between those of
    // strings 1 and 0.
    static const TunerRules ukuleleRules{{0, "A", 440, 415.01f, 630, 6, "a"},
                                         {1, "E", 329.6f, 293.01f, 358, 6, "e"},
                                         {2, "C", 261.63f, 162.01f, 293, 6, "c"},
                                         {3, "G", 392, 358.01f, 414, 6, "g"}};
    return instrument == ukuleleIndex ? ukuleleRules : guitarRules;
}

std::vector<TunerInfo> loadTunings(int instrument) {
    const std::string name = instrument == ukuleleIndex ? "ukulele" : "guitar";
    const std::string stored = engine::settings().getString(name + "TunerJson");
    // Text in the settings wins over the packaged file. For the ukulele the key is
    // ukuleleTunerJson and the file tuner/ukulele.json; a file that cannot be read counts as empty
    // text.
    return getSpecialTunerInfo(stored.empty() ? readFile(contentFolder() / "tuner" / (name + ".json")).value_or("")
                                              : stored);
}

std::vector<TunerInfo> getSpecialTunerInfo(std::string_view json) {
    std::vector<TunerInfo> tunings;
    const Json list = Json::parse(json);
    for (const Json& entry : list.isArray() ? list : Json()) {
        if (!entry["keys"].isArray() || !entry["values"].isArray())
            continue;
        TunerInfo& tuning = tunings.emplace_back(entry["name"].asText());
        for (const Json& key : entry["keys"])
            tuning.keys.push_back(key.asText());
        for (const Json& value : entry["values"])
            tuning.values.push_back(value.asInt());
    }
    return tunings;
}

TunerInfo GetTunerInfo(std::span<const TunerInfo> list, const std::vector<int>& pitches) {
    if (list.empty())
        return {};
    // Pitches must agree in number and order, and the first such entry wins over later duplicates.
    if (const auto found = std::ranges::find(list, pitches, &TunerInfo::values); found != list.end())
        return *found;
    TunerInfo tuning{"非标准调弦", {}, pitches};
    for (const int pitch : pitches)
        tuning.keys.push_back(ChordTools::getToneName(pitch));
    return tuning;
}

int getMatchPos(const TunerRules& rules, float frequency, const PracticeRules& practice) {
    // The range test is negated so that NaN fails it too. Such readings, and 55 and 2200
    // themselves, give 0, the same value as a match on the first string.
    if (!(frequency > instrumentMinFre && frequency < instrumentMaxFre))
        return 0;
    const bool isLesson = !practice.empty() && practice.size() == rules.size();
    int nearest = 0;
    float nearestDistance = 1000;
    for (const TunerRule& rule : rules) {
        // Skipped strings drop out of both the band test and the nearest search: in a guitar
        // lesson for string 5 alone, 110 Hz lies outside its band of 27 to 95 but still gives 5.
        if (isLesson && practice[rule.pos] == 0)
            continue;
        if (frequency >= rule.minFre && frequency <= rule.maxFre)
            return rule.pos;
        // A reading between two bands, from a string tuned far off, is meant for the string it is nearest to.
        if (const float distance = std::abs(frequency - rule.fre); distance < nearestDistance) {
            nearest = rule.pos;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace app
