// All that there is to play and learn: the packaged scores, the user's own, the exercises, and how they are presented.
#pragma once

#include "server/catalogue/Content.h"

#include <deque>
#include <map>

namespace server {

/// Does not change once it is loaded.
class Catalogue {
public:
    /// From the content folder and the user's library. A file that cannot be used is logged with the reason and
    /// skipped.
    static Catalogue load(const base::Path& libraryFolder);

    // Collections point at the scores, which a move leaves where they are and a copy would not.
    Catalogue(Catalogue&&) = default;

    const Score* findScore(std::string_view id) const;
    Scores scores(Instrument instrument, std::string_view tag = everyScoreTag) const;
    /// Those that have a score for the instrument.
    std::vector<Category> categories(Instrument instrument) const;

    /// Finds weekly sets too.
    std::optional<Collection> findCollection(std::string_view id) const;
    Collections collections(Instrument instrument) const;
    /// A few songs and exercises, always the same ones for one date. None when the instrument has no scores.
    std::optional<Collection> weeklySet(Instrument instrument, const std::string& monday) const;

    const Banner* findBanner(std::string_view id) const;
    std::vector<Banner> banners(std::string_view place, Instrument instrument) const;

    const std::vector<Course>& courses() const { return _courses; }

    /// The cover of whatever has this id, or a plain one.
    Artwork artworkOf(const std::string& id) const;

private:
    Catalogue() = default;

    void addPackagedScores(const Json& songs);
    void addOwnScores(const base::Path& folder);
    void addScore(Score score, const std::string& source);
    void addCollection(const Json& entry, Instrument instrument);
    void addBanner(const Json& entry, Instrument instrument);
    void addCourses();

    std::deque<Score> _scores;
    std::vector<Category> _categories;
    Collections _collections;
    std::vector<Banner> _banners;
    std::vector<Course> _courses;
    std::map<std::string, Artwork> _otherCovers;
};

} // namespace server
