// The catalogue's entries as replies carry them, with what users have done to them.
#pragma once

#include "server/api/Call.h"

namespace server {

/// Plays count the fetches of a score's file: the app fetches it when a learner first plays the score on a device,
/// so opening the score's page leaves the count alone. The stored values are the members' positions.
enum class Counter { Plays, Shares };

/// `id` is a score's or a collection's.
int64_t countOf(const Call& call, Counter counter, std::string_view id);
/// A count that cannot be written, as on a full disk, is let go.
void addOne(const Call& call, Counter counter, std::string_view id);
/// The most played first; the catalogue's order decides between equals.
Scores byPopularity(const Call& call, Scores scores);

/// These refuse an unknown id.
const Score& scoreNamed(const Call& call, std::string_view id);
Collection collectionNamed(const Call& call, std::string_view id);

Json scoreRecord(const Call& call, const Score& score);
Json scoreRecords(const Call& call, const Scores& scores);
Json collectionRecord(const Call& call, const Collection& collection);
Json collectionRecords(const Call& call, const Collections& collections);
/// The banners that are shown at `place`, for the call's instrument.
Json bannerRecords(const Call& call, std::string_view place);

/// The scores that the rows name in "score_id", but for those that have left the catalogue.
Scores scoresOfRows(const Call& call, const Json& rows);

/// The editors publish the catalogue; a score from the learner's own folder is the learner's, and no one's while nobody
/// is signed in.
UserId publisherOf(const Call& call, const Score& score);
/// Adds who published an entry, and how it is shared; no one is named for `guest`.
Json withPublisher(const Call& call, Json record, UserId publisherId);

} // namespace server
