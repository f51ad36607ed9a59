/*
 * Turns catalogue entries into the JSON records that replies carry, joining each with its stored
 * counts, the caller's favourites and addresses built by the call. The plural builders loop over
 * the singular ones, so each listed score costs its own queries. Counts lie in one table under an
 * entry's id and a counter number, and both the records and the order by popularity read them from
 * there. Looking up a single id throws a Refusal when the catalogue lacks it, while a list of rows
 * just loses that entry. The publisher and share fields are added last, to a record that already
 * has "_id" and "name".
 */
#include "server/state/Records.h"

#include "base/Config.h"
#include "base/Url.h"
#include "server/api/Feature.h"
#include "server/state/Users.h"

#include <fmt/format.h>

namespace server {

namespace {

// The key over both columns is what the upsert in addOne runs into; without it every count would
// become a new row. "score_id" refers to no table, so a favourite can outlast its score, which is
// why scoresOfRows filters.
const Feature records(R"(
    CREATE TABLE IF NOT EXISTS counters (
        id TEXT NOT NULL,
        counter INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (id, counter));
    CREATE TABLE IF NOT EXISTS favourites (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        score_id TEXT NOT NULL,
        UNIQUE (uid, score_id));
)");

} // namespace

// An entry that was never counted has no row, and `number` then gives 0.
int64_t countOf(const Call& call, Counter counter, std::string_view id) {
    return call.database().number("SELECT count FROM counters WHERE id = ? AND counter = ?", id,
                                  static_cast<int>(counter));
}

void addOne(const Call& call, Counter counter, std::string_view id) {
    call.database().byProduct([&] {
        // The first call inserts a 1, and later ones meet the primary key and raise that row:
        // three calls leave 3.
        call.database().run("INSERT INTO counters VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1", id,
                            static_cast<int>(counter));
    });
}

Scores byPopularity(const Call& call, Scores scores) {
    // Each count is read once before the sort, because the projection runs again for every
    // comparison and would query each time.
    std::map<const Score*, int64_t> plays;
    for (const Score* score : scores)
        plays[score] = countOf(call, Counter::Plays, score->id);
    // The sort must be stable to keep equals in the order they came: A, B and C with 3, 7 and 3
    // plays come out as B, A, C.
    std::ranges::stable_sort(scores, std::greater(), [&](const Score* score) { return plays[score]; });
    return scores;
}

// Gives a reference to the catalogue's own score, not a copy.
const Score& scoreNamed(const Call& call, std::string_view id) {
    const Score* score = call.catalogue().findScore(id);
    if (!score)
        throw Refusal("曲谱不存在");
    return *score;
}

Collection collectionNamed(const Call& call, std::string_view id) {
    std::optional<Collection> collection = call.catalogue().findCollection(id);
    if (!collection)
        throw Refusal("合集不存在");
    // Without the move the collection would be copied out of the optional.
    return std::move(*collection);
}

// No owner is stored with an own score, so the answer depends on who asks.
UserId publisherOf(const Call& call, const Score& score) {
    return score.hasTag(ownScoreTag) ? call.user() : editorialUser;
}

Json scoreRecord(const Call& call, const Score& score) {
    const int64_t plays = countOf(call, Counter::Plays, score.id);
    const bool isFavourite =
        call.database().number("SELECT 1 FROM favourites WHERE uid = ? AND score_id = ?", call.user(), score.id);
    return Json::object({
        {"_id", score.id},
        {"name", score.name},
        {"author", score.author},
        {"cover", call.url(coverPath(score.id))},
        {"hot", plays},
        {"play_count", plays},
        {"is_ladder", int{score.hasTag(beginnerTag)}},
        {"bgt", score.isChordsOnly ? "" : call.url(score.filePath())},
        {"is_only_chord", int{score.isChordsOnly}},
        {"instrument", static_cast<int>(score.instrument)},
        {"instrument_show", displayName(score.instrument)},
        {"pusher_id", publisherOf(call, score)},
        // A boolean, because the older pages would take the number 0 for a yes.
        {"is_collected", isFavourite},
        {"sniffinfo", score.sniffInfo},
    });
}

Json scoreRecords(const Call& call, const Scores& scores) {
    Json records = Json::array();
    for (const Score* score : scores)
        records.add(scoreRecord(call, *score));
    return records;
}

Json collectionRecord(const Call& call, const Collection& collection) {
    // A collection's plays are the sum over its scores, not a counter of its own: scores with 4, 0
    // and 3 plays give 7. A score in two collections counts for both.
    int64_t plays = 0;
    for (const Score* score : collection.scores)
        plays += countOf(call, Counter::Plays, score->id);
    return Json::object({
        {"_id", collection.id},
        {"name", collection.name},
        {"cover", call.url(coverPath(collection.id))},
        {"desc", collection.description},
        {"hot", plays},
        {"play_count", plays},
        {"is_ladder", int{collection.isGraded}},
        {"score_count", collection.scores.size()},
    });
}

Json collectionRecords(const Call& call, const Collections& collections) {
    Json records = Json::array();
    for (const Collection& collection : collections)
        records.add(collectionRecord(call, collection));
    return records;
}

Json bannerRecords(const Call& call, std::string_view place) {
    Json records = Json::array();
    for (const Banner& banner : call.catalogue().banners(place, call.instrument())) {
        records.add(Json::object({{"img_url", call.url(bannerPath(banner.id))},
                                  {"banner_type", banner.action},
                                  {"type", int{banner.opensScore}},
                                  {"extra", call.url(banner.target)}}));
    }
    return records;
}

Scores scoresOfRows(const Call& call, const Json& rows) {
    Scores scores;
    // The order of the rows is kept, and an id that appears twice gives its score twice.
    for (const Json& row : rows) {
        if (const Score* score = call.catalogue().findScore(row["score_id"].asText()))
            scores.push_back(score);
    }
    return scores;
}

Json withPublisher(const Call& call, Json record, UserId publisherId) {
    const std::string id = record["_id"].asText();
    // Guests must be handled before profileOf, which refuses an id that has no account.
    if (publisherId == guest) {
        record.set("pusher_id", "");
    } else {
        const Profile publisher = profileOf(call, publisherId);
        record.set("pusher_id", publisher.id)
            .set("pusher_name", publisher.nickname)
            .set("pusher_avatar", publisher.avatarUrl)
            .set("is_attention", int{follows(call, call.user(), publisher.id)});
    }
    // Scores and collections share this code, as the counter is keyed by the entry's id alone. The
    // id is escaped so that it stays a single part of the path.
    return record.set("share_count", countOf(call, Counter::Shares, id))
        .set("share_title", fmt::format("我在{}弹《{}》", base::config().productName, record["name"].asText()))
        .set("share_url", call.url("/share/" + base::escapeUrlPart(id)));
}

} // namespace server
