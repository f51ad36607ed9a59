/*
 * Builds the catalogue once in load() and then answers lookups from it. Scores come first, from
 * three sources, and pass through addScore(), which analyses them and drops those that throw.
 * Collections and banners have to follow, because they look scores up by id or tag. Collections
 * point into _scores, a deque, whose elements stay in place while others are added at its end.
 * Weekly sets are not stored but worked out from their date on request, and artworkOf() finds
 * covers for scores, collections, courses and lessons by id alone.
 */
#include "server/catalogue/Catalogue.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "server/catalogue/Courses.h"
#include "server/catalogue/Exercises.h"
#include "server/catalogue/ScoreAnalysis.h"

#include <ranges>

namespace server {

namespace {

// Both are upper limits: an instrument with fewer songs or exercises gets a shorter set.
constexpr int songsPerWeek = 3;
constexpr int exercisesPerWeek = 2;

// A key of "song" gives "song-guitar" for the guitar. Packaged score files carry the same form as
// their stem, so a change here would part them from their entries in library.json.
std::string idFor(std::string_view key, Instrument instrument) {
    return fmt::format("{}-{}", key, idSuffix(instrument));
}

std::vector<base::Path> scoreFilesIn(const base::Path& folder, base::Depth depth) {
    std::vector<base::Path> files = base::listFiles(folder, depth);
    std::erase_if(files,
                  [](const base::Path& file) { return !base::equalsIgnoringCase(file.extension().string(), ".bgt"); });
    return files;
}

/// For a score that content/catalogue/library.json does not describe.
Score plainScore(std::string id, const base::Path& file) {
    // A file that cannot be read goes on to addScore() with an empty text instead of stopping the
    // load. The id doubles as the seed, so the cover stays the same for as long as the id does.
    return {.id = id,
            .text = base::readTextFile(file).value_or(""),
            .artwork = {.motif = "notes", .seed = id},
            .name = base::validUtf8(file.stem().string())};
}

} // namespace

Catalogue Catalogue::load(const base::Path& libraryFolder) {
    const Json library = readCatalogueFile("library.json");
    Catalogue catalogue;
    catalogue.addPackagedScores(library["songs"]);
    catalogue.addOwnScores(libraryFolder);
    for (const Score& exercise : writeExercises())
        catalogue.addScore(exercise, exercise.id);

    for (const auto& [tag, name] : library["categories"].members())
        catalogue._categories.push_back({tag, name.asText()});
    for (const Instrument instrument : instruments) {
        for (const Json& entry : library["collections"])
            catalogue.addCollection(entry, instrument);
        for (const Json& entry : library["banners"])
            catalogue.addBanner(entry, instrument);
    }
    for (const auto& [id, entry] : library["covers"].members())
        catalogue._otherCovers[id] = readArtwork(entry, id);
    // Comes after the covers from library.json, so a course or lesson replaces one that has the
    // same id.
    catalogue.addCourses();
    return catalogue;
}

/// The songs that are described come first, in that order.
void Catalogue::addPackagedScores(const Json& songs) {
    std::vector<base::Path> files = scoreFilesIn(base::contentFolder() / "scores", base::Depth::Top);
    for (const auto& [key, entry] : songs.members()) {
        // One entry can describe a score for each instrument. Where an instrument has no file,
        // nothing is added for it.
        for (const Instrument instrument : instruments) {
            const std::string id = idFor(key, instrument);
            const auto file = std::ranges::find(files, id, [](const base::Path& path) { return path.stem().string(); });
            if (file == files.end())
                continue;
            Score score = plainScore(id, *file);
            score.description = entry["description"].asText();
            score.keywords = key + " " + entry["keywords"].asText();
            score.tags = textsOf(entry["tags"]);
            score.artwork = readArtwork(entry, id, instrument);
            addScore(std::move(score), file->string());
            // Whatever remains in the list afterwards counts as not described, so a file that was
            // matched must leave it. Erasing invalidates the iterator, which is why this is the
            // last step.
            files.erase(file);
        }
    }
    // The id depends on the file name alone, so it survives a restart or a change of the contents
    // but not a renaming.
    for (const base::Path& file : files)
        addScore(plainScore("score-" + base::md5(file.filename().string()).substr(0, 12), file), file.string());
}

void Catalogue::addOwnScores(const base::Path& folder) {
    base::createFolder(folder);
    for (const base::Path& file : scoreFilesIn(folder, base::Depth::Recursive)) {
        // Hashing the path relative to the folder gives files of the same name in different
        // subfolders different ids, and keeps the ids when the whole folder moves.
        Score score = plainScore("own-" + base::md5(file.lexically_relative(folder).string()).substr(0, 12), file);
        score.description = fmt::format("来自你的曲谱文件夹：{}", base::validUtf8(file.filename().string()));
        // weeklySet() relies on this tag to leave the user's own scores out.
        score.tags = {std::string(ownScoreTag)};
        addScore(std::move(score), file.string());
    }
}

void Catalogue::addScore(Score score, const std::string& source) {
    try {
        // An exception here costs only this one score. Since it is not stored, a collection that
        // lists it passes over it as well.
        analyse(score);
    } catch (const std::exception& error) {
        base::logError("The catalogue skips {}: {}", source, error.what());
        return;
    }
    if (score.artwork.title.empty()) {
        constexpr int longestTitle = 12;
        // A name of 12 characters stays whole, while one of 13 is cut to its first 11 and an
        // ellipsis, which makes 12 again. Characters are counted rather than bytes, as a Chinese
        // character takes several bytes in UTF-8.
        score.artwork.title = base::characterCount(score.name) <= longestTitle
                                  ? score.name
                                  : base::substring(score.name, 0, longestTitle - 1) + "…";
    }
    _scores.push_back(std::move(score));
}

void Catalogue::addCollection(const Json& entry, Instrument instrument) {
    const std::string id = idFor("set-" + entry["id"].asText(), instrument);
    Collection collection{.id = id,
                          .name = entry["name"].asText(),
                          .description = entry["description"].asText(),
                          .instrument = instrument,
                          .isMusician = entry["musician"].asBool(),
                          .isGraded = entry["graded"].asBool(),
                          .artwork = readArtwork(entry, id, instrument)};
    // Musicians are shown in a round frame, which has no room for a title.
    if (collection.isMusician)
        collection.artwork.title.clear();
    // A tag and a list of songs can be combined: the tagged scores come first, in the order of the
    // catalogue, then the listed ones in their own order.
    if (entry.has("tag"))
        collection.scores = scores(instrument, entry["tag"].asText());
    for (const Json& key : entry["songs"]) {
        if (const Score* score = findScore(idFor(key.asText(), instrument)))
            collection.scores.push_back(score);
    }
    // A set with nothing to play on this instrument is left out, so a stored collection has at
    // least one score.
    if (!collection.scores.empty())
        _collections.push_back(std::move(collection));
}

void Catalogue::addBanner(const Json& entry, Instrument instrument) {
    // The ukulele has no base-course page for the banner that leads there.
    const std::vector<std::string> only = textsOf(entry["instruments"]);
    // An empty list admits the banner for every instrument.
    if (!only.empty() && std::ranges::count(only, idSuffix(instrument)) == 0)
        return;
    const std::string id = idFor("banner-" + entry["id"].asText(), instrument);
    // For the guitar, a target of "song-{instrument}" becomes "song-guitar". It opens a score
    // exactly when a loaded score has that id; otherwise the target is kept as it is.
    const std::string target = forInstrument(entry["target"], instrument);
    _banners.push_back({.id = id,
                        .instrument = instrument,
                        .places = textsOf(entry["places"]),
                        .action = entry["action"].asInt(),
                        .target = target,
                        .opensScore = findScore(target) != nullptr,
                        .artwork = readArtwork(entry, id, instrument)});
}

void Catalogue::addCourses() {
    _courses = readCourses();
    for (const Course& course : _courses) {
        // Courses and lessons have no lookup by id here, so their covers are copied to where
        // artworkOf() can find them.
        _otherCovers[course.artworkId()] = course.artwork;
        for (const Course::Section& section : course.sections) {
            for (const Lesson& lesson : section.lessons)
                _otherCovers[lesson.id] = lesson.artwork;
        }
    }
}

// Null when no score has the id. The pointer stays good for as long as the catalogue's scores
// exist.
const Score* Catalogue::findScore(std::string_view id) const {
    const auto score = std::ranges::find(_scores, id, &Score::id);
    return score != _scores.end() ? &*score : nullptr;
}

// The result keeps the order of loading: described scores, other packaged ones, the user's own,
// then exercises. weeklySet() shuffles this list, so its choice depends on that order too.
Scores Catalogue::scores(Instrument instrument, std::string_view tag) const {
    Scores found;
    for (const Score& score : _scores) {
        if (score.instrument == instrument && score.hasTag(tag))
            found.push_back(&score);
    }
    return found;
}

std::vector<Category> Catalogue::categories(Instrument instrument) const {
    std::vector<Category> found = _categories;
    std::erase_if(found, [&](const Category& category) { return scores(instrument, category.tag).empty(); });
    return found;
}

std::optional<Collection> Catalogue::findCollection(std::string_view id) const {
    if (const auto listed = std::ranges::find(_collections, id, &Collection::id); listed != _collections.end())
        return *listed;

    // A weekly id is "week", the date and the instrument's suffix, joined by underscores. The date
    // has only hyphens inside, so a valid id splits into exactly three parts.
    const std::vector<std::string> parts = base::split(id, '_');
    for (const Instrument instrument : instruments) {
        if (parts.size() == 3 && parts[0] == "week" && parts[2] == idSuffix(instrument))
            return weeklySet(instrument, parts[1]);
    }
    return std::nullopt;
}

Collections Catalogue::collections(Instrument instrument) const {
    Collections found;
    std::ranges::copy_if(_collections, std::back_inserter(found),
                         [&](const Collection& collection) { return collection.instrument == instrument; });
    return found;
}

std::optional<Collection> Catalogue::weeklySet(Instrument instrument, const std::string& monday) const {
    int year = 0, month = 0, day = 0;
    // The numbers are written out again below and compared with the input, which turns away text
    // after the date, missing leading zeros and anything that did not scan.
    std::sscanf(monday.c_str(), "%4d-%2d-%2d", &year, &month, &day);
    Scores songs = scores(instrument);
    if (songs.empty() || monday != fmt::format("{:04}-{:02}-{:02}", year, month, day))
        return std::nullopt;

    // Done after the check for an empty list, so an instrument that has only exercises still gets
    // a set.
    std::erase_if(songs, [](const Score* score) { return score->hasTag(exerciseTag) || score->hasTag(ownScoreTag); });
    Scores exercises = scores(instrument, exerciseTag);
    // Year, month and day become one number, with month 5 and day 6 ending it in 0506. The same
    // date thus starts the same sequence, and the order of the two shuffles is part of the result.
    base::Random random((year * 100 + month) * 100 + day);
    random.shuffle(songs);
    random.shuffle(exercises);
    // The minimum matters because resize() would otherwise pad a short list with null pointers.
    songs.resize(std::min<size_t>(songs.size(), songsPerWeek));
    std::ranges::copy(exercises | std::views::take(exercisesPerWeek), std::back_inserter(songs));

    // Has to match what findCollection() takes apart, since that is how the set and its cover are
    // found again later.
    const std::string id = fmt::format("week_{}_{}", monday, idSuffix(instrument));
    return Collection{.id = id,
                      .name = fmt::format("{}月{}日当周", month, day),
                      .description = "每周三首歌、两条练习，一天弹一首刚刚好。",
                      .instrument = instrument,
                      .date = monday,
                      .scores = songs,
                      .artwork = {.title = "每周精选", .emblem = fmt::format("{}.{}", month, day), .seed = id}};
}

const Banner* Catalogue::findBanner(std::string_view id) const {
    const auto banner = std::ranges::find(_banners, id, &Banner::id);
    return banner != _banners.end() ? &*banner : nullptr;
}

std::vector<Banner> Catalogue::banners(std::string_view place, Instrument instrument) const {
    std::vector<Banner> found;
    std::ranges::copy_if(_banners, std::back_inserter(found), [&](const Banner& banner) {
        return banner.instrument == instrument && std::ranges::count(banner.places, place) > 0;
    });
    return found;
}

// Scores win over collections, and those over the other covers. An unknown id still gets a
// picture, with the id as its seed, so that it looks the same each time.
Artwork Catalogue::artworkOf(const std::string& id) const {
    if (const Score* score = findScore(id))
        return score->artwork;
    if (const std::optional<Collection> collection = findCollection(id))
        return collection->artwork;
    const auto other = _otherCovers.find(id);
    return other != _otherCovers.end() ? other->second : Artwork{.motif = "notes", .seed = id};
}

} // namespace server
