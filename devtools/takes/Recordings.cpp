/*
 * Loads recorded notes and chords and labels each with the pitches that its file name stands for.
 * One folder reader serves both kinds: it gets a table from name to pitches, fixed for chords and
 * computed for notes, and looks up the start of each file name in it.
 */
#include "devtools/takes/Recordings.h"

#include "engine/audio/SoundFile.h"

#include <filesystem>
#include <map>
#include <set>

namespace takes {
namespace {

using PitchesByName = std::map<std::string, std::vector<int>>;

const PitchesByName Chords{{"A", {64, 61, 57, 52, 45}},     {"Am", {64, 60, 57, 52, 45}},
                           {"Bm", {66, 62, 59, 54, 47}},    {"C", {64, 60, 55, 52, 48}},
                           {"D", {66, 62, 57, 50}},         {"Dm", {65, 62, 57, 50}},
                           {"E", {64, 59, 56, 52, 47, 40}}, {"Em", {64, 59, 55, 52, 47, 40}},
                           {"F", {65, 60, 57, 53, 48, 41}}, {"G", {67, 59, 55, 50, 47, 43}}};

PitchesByName noteNames() {
    constexpr std::array Classes{"C", "Cs", "D", "Ds", "E", "F", "Fs", "G", "Gs", "A", "As", "B"};
    PitchesByName names;
    // Pitch 49 gives class 49 % 12 = 1 and octave 49 / 12 - 1 = 3, hence `Cs3`. The names run from
    // C1 to B6.
    for (size_t pitch = 24; pitch < 96; ++pitch) {
        names[Classes[pitch % 12] + std::to_string(pitch / 12 - 1)] = {static_cast<int>(pitch)};
    }
    return names;
}

std::vector<Recording> readFolder(const base::Path& folder, const PitchesByName& names) {
    // A directory is listed in no particular order. The set sorts the paths, so that takes drawn
    // by index with a fixed seed stay the same.
    const std::set<base::Path> files(std::filesystem::directory_iterator(folder), {});
    std::vector<Recording> recordings;
    for (const base::Path& file : files) {
        const std::string stem = file.stem();
        // `Am-guitar1-quiet-2` is looked up as `Am`; a stem without a dash is looked up whole.
        const auto named = names.find(stem.substr(0, stem.find('-')));
        if (named == names.end()) {
            continue;
        }
        std::optional<engine::Sound> sound = engine::readSound(file, platform::audio::AnalysisRate, 1);
        if (!sound || sound->samples.empty()) {
            throw std::runtime_error(file.string() + " cannot be read");
        }
        recordings.push_back({named->second, std::move(sound->samples), stem});
    }
    if (recordings.empty()) {
        throw std::runtime_error(folder.string() + " holds no recordings");
    }
    return recordings;
}

} // namespace

std::optional<RecordedGuitars> readRecordings() {
    const char* folder = std::getenv("STRUMBOOK_RECORDINGS");
    if (!folder) {
        return std::nullopt;
    }
    return RecordedGuitars{readFolder(base::Path(folder) / "notes", noteNames()),
                           readFolder(base::Path(folder) / "chords", Chords)};
}

} // namespace takes
