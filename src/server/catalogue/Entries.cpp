/*
 * Holds the small rules that entries share: how an instrument is named, which tags match and how a
 * score's path is formed.
 */
#include "server/catalogue/Entries.h"

#include "base/Digest.h"

#include <fmt/format.h>

namespace server {

std::string_view displayName(Instrument instrument) {
    return instrument == Instrument::Ukulele ? "尤克里里" : "吉他";
}

std::string_view idSuffix(Instrument instrument) {
    return instrument == Instrument::Ukulele ? "ukulele" : "guitar";
}

bool Score::hasTag(std::string_view tag) const {
    // The tag for every score matches even a score without tags.
    return tag == everyScoreTag || std::ranges::find(tags, tag) != tags.end();
}

std::string Score::filePath() const {
    // Part of the text's hash is in the path, so an edited score gets a new address and a cached
    // copy is not mistaken for it.
    return fmt::format("/files/scores/{}.{}.bgt", id, base::md5(text).substr(0, 8));
}

bool Course::hasPiece(std::string_view pieceId) const {
    for (const Section& section : sections) {
        for (const Lesson& lesson : section.lessons) {
            if (std::ranges::find(lesson.pieces, pieceId, &Piece::id) != lesson.pieces.end())
                return true;
        }
    }
    return false;
}

} // namespace server
