// The kinds of thing that the catalogue holds.
#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "server/art/Artwork.h"

#include <array>

namespace server {

using base::Json;

/// The values are the app's. It knows of other instruments, for which the catalogue is empty.
enum class Instrument { Guitar = 0, Ukulele = 1 };
inline constexpr std::array instruments{Instrument::Guitar, Instrument::Ukulele};

/// "吉他" or "尤克里里".
std::string_view displayName(Instrument instrument);
/// "guitar" or "ukulele", which closes the id of whatever exists for both.
std::string_view idSuffix(Instrument instrument);

/// Every score has this tag; it names the first category.
constexpr std::string_view everyScoreTag = "recommend";
constexpr std::string_view beginnerTag = "beginner";
constexpr std::string_view exerciseTag = "exercise";
constexpr std::string_view ownScoreTag = "mine";

struct Score {
    std::string id;
    std::string text; ///< The score file's content.
    std::string description;
    std::string keywords; ///< Further words by which a search finds it.
    std::vector<std::string> tags;
    Artwork artwork;

    // What the score library finds in the text.
    std::string name;
    std::string author;
    Instrument instrument = Instrument::Guitar;
    bool hasChords = false;
    bool isChordsOnly = false;
    Json sniffInfo;

    bool hasTag(std::string_view tag) const;
    /// Changes with the text, since the app never fetches a file of one name twice.
    std::string filePath() const;
};

using Scores = std::vector<const Score*>;

struct Category {
    std::string tag;
    std::string name;
};

struct Collection {
    std::string id;
    std::string name;
    std::string description;
    Instrument instrument = Instrument::Guitar;
    bool isMusician = false;
    bool isGraded = false; ///< Ordered from easy to hard.
    std::string date;      ///< A weekly set's Monday, as "2020-06-01".
    Scores scores;
    Artwork artwork;
};

using Collections = std::vector<Collection>;

struct Banner {
    std::string id;
    Instrument instrument = Instrument::Guitar;
    std::vector<std::string> places;
    int action = 0;     ///< The app's "banner_type".
    std::string target; ///< A path on this server, or a score's or a collection's id.
    bool opensScore = false;
    Artwork artwork;
};

/// One step of a lesson: a short score to play, or else a video to watch.
struct Piece {
    std::string id;
    std::string name;
    std::string score;
    std::string video; ///< A file of the media folder.
};

struct Lesson {
    std::string id;
    std::string name;
    std::vector<Piece> pieces;
    Artwork artwork;
};

struct Course {
    struct Section {
        std::string name;
        std::vector<Lesson> lessons;
    };

    int id = 0;
    std::string name;
    std::string description;
    Json passRule;
    base::StringMap voiceClips; ///< Files of the media folder, by the occasion on which they are spoken.
    std::vector<Section> sections;
    Artwork artwork;

    std::string artworkId() const { return "course-" + std::to_string(id); }
    bool hasPiece(std::string_view pieceId) const;
};

} // namespace server
