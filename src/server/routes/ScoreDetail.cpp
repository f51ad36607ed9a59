// One score in full: its detail record, what is derived from its file, and keeping or sharing it.
#include "server/api/Feature.h"
#include "server/catalogue/ScoreAnalysis.h"
#include "server/state/Records.h"

namespace server {

namespace {

// The UNIQUE pair is what lets REPLACE drop an earlier visit and insert it again under a new,
// highest rowid. The visit list sorts by that rowid, so coming back to a score moves it to the
// top.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS visits (
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        score_id TEXT NOT NULL,
        UNIQUE (uid, score_id));
)";

/// The other scores of the instrument, those that share the most tags first.
Scores relatedScores(const Call& call, const Score& score) {
    Scores others = call.catalogue().scores(score.instrument);
    // Scores are compared by address, so `score` must be the catalogue's own object and not a
    // copy, or it would be listed as related to itself.
    std::erase(others, &score);
    // The projection counts the tags that both scores have, and the sort puts the highest count
    // first. It is stable, so equals keep the catalogue's order: counts of 2, 0 and 2 give the
    // first, the third, then the second.
    std::ranges::stable_sort(others, std::greater(), [&](const Score* other) {
        return std::ranges::count_if(score.tags, [&](const std::string& tag) { return other->hasTag(tag); });
    });
    return others;
}

/// A visit that cannot be written, as on a full disk, still shows the page.
void noteVisit(const Call& call, const Score& score) {
    // Guests leave no visits. The write goes through byProduct so that its failure does not take
    // the reply with it.
    if (call.user() != guest)
        call.database().byProduct(
            [&] { call.database().run("REPLACE INTO visits VALUES (?, ?)", call.user(), score.id); });
}

HttpReply detailOf(const Call& call, std::string_view id) {
    const Score& score = scoreNamed(call, id);
    const Page page = call.page(5);
    noteVisit(call, score);

    // Kept as numbers, not booleans, because they go into the record as 0 or 1. A score of chords
    // only has no file to hear or practise with.
    const int hasFile = !score.isChordsOnly;
    const int hasChords = score.hasChords;
    Json record = withPublisher(call, scoreRecord(call, score), publisherOf(call, score));
    // There may be no banner for this place; `advert` is then missing, which "advertising_show"
    // reports as 0.
    const Json advert = bannerRecords(call, "detail")[0];
    // "is_collected" is read from the record and written back as a number, so this must follow
    // scoreRecord. The flags combine the file and the chords: a chords-only score with chords gets
    // "is_practice" 0, "has_course" 1, "has_Opern" 0, and "is_knowledge" -1 rather than 0.
    // "collected" counts the favourites of all users, not the caller's.
    record.set("desc", score.description)
        .set("is_collected", int{record["is_collected"].asBool()})
        .set("collected", call.database().number("SELECT count(*) FROM favourites WHERE score_id = ?", score.id))
        .set("is_seen_hear", hasFile)
        .set("is_practice", hasFile)
        .set("chord_trend", 0)
        .set("is_knowledge", hasChords && hasFile ? 1 : -1)
        .set("has_course", hasChords)
        .set("has_Opern", int{hasChords && hasFile})
        .set("advertising_show", int{!advert.isMissing()})
        .set("advertising_img", advert["img_url"].asText())
        .set("advertising_url", advert["extra"].asText())
        .set("isNeedARFace", 0)
        // The game ranking, the works and the related scores.
        .set("segements", Json::array({hasFile, hasFile, 1}))
        .set("name_search", scoreRecords(call, page.of(relatedScores(call, score))));
    return ok(record);
}

HttpReply detail(const Call& call) {
    return detailOf(call, call.tail());
}

/// The same record, for the community's Study button, which names the score in the query.
HttpReply detailByQuery(const Call& call) {
    return detailOf(call, call.text("score_id"));
}

// The common gate of the two chord handlers: it refuses a score without chords before any analysis
// of it starts.
const Score& scoreWithChords(const Call& call) {
    const Score& score = scoreNamed(call, call.text("score_id"));
    if (!score.hasChords)
        throw Refusal("这首曲谱没有和弦");
    return score;
}

HttpReply chordGrades(const Call& call) {
    return ok(chordGradesOf(scoreWithChords(call)));
}

HttpReply chordScore(const Call& call) {
    return ok(chordScoreOf(scoreWithChords(call)));
}

HttpReply countShare(const Call& call) {
    const std::string id = call.text("id");
    // Type 0 shares a score, and any other value a collection. The id that is counted comes from
    // the object found, not from the request's text.
    addOne(call, Counter::Shares, call.number("type") == 0 ? scoreNamed(call, id).id : collectionNamed(call, id).id);
    return ok();
}

// A higher rowid means a later insert, so the latest favourite comes first. The table needs no
// time column for this.
Scores favouritesOf(const Call& call, UserId user) {
    return scoresOfRows(
        call, call.database().rows("SELECT score_id FROM favourites WHERE uid = ? ORDER BY rowid DESC", user));
}

HttpReply toggleFavourite(const Call& call) {
    const std::string id = call.text("score_id");
    // The delete is also the test: it reports whether a row was removed, so no separate query is
    // needed. Removing does not look the score up, and so works for an id that the catalogue no
    // longer has.
    const bool wasKept = call.database().run("DELETE FROM favourites WHERE uid = ? AND score_id = ?", call.user(), id);
    // Adding goes through scoreNamed, so the id stored is that of a score in the catalogue. A
    // second call with the same score removes it again.
    if (!wasKept)
        call.database().run("INSERT INTO favourites VALUES (?, ?)", call.user(), scoreNamed(call, id).id);
    return ok(Json::object({{"is_collected", int{!wasKept}}}));
}

/// Anyone's, as they stand on that user's public page.
HttpReply favourites(const Call& call) {
    // Without "uid" the caller's own favourites are shown.
    const Scores scores = favouritesOf(call, call.number("uid", call.user()));
    return okPaged(scoreRecords(call, call.page().of(scores)), call.page(), std::ssize(scores));
}

/// For the earlier library. Collections cannot be kept, so it shows those that hold a kept score.
HttpReply favouritesByKind(const Call& call) {
    const Scores scores = favouritesOf(call, call.user());
    Collections collections;
    // The collections come out grouped by instrument, in the order of `instruments`.
    for (const Instrument instrument : instruments) {
        // One kept score is enough for a collection to be taken, and it is taken once however many
        // it holds. Without favourites nothing matches and the list stays empty.
        std::ranges::copy_if(call.catalogue().collections(instrument), std::back_inserter(collections),
                             [&](const Collection& collection) {
                                 return std::ranges::find_first_of(collection.scores, scores) !=
                                        collection.scores.end();
                             });
    }
    return ok(
        Json::object({{"collection", collectionRecords(call, collections)}, {"score", scoreRecords(call, scores)}}));
}

HttpReply visitedScores(const Call& call) {
    // Latest visit first, as noteVisit renews the rowid. Unlike the favourites, this reply gives
    // no total.
    const Scores scores = scoresOfRows(
        call, call.database().rows("SELECT score_id FROM visits WHERE uid = ? ORDER BY rowid DESC", call.user()));
    return ok(scoreRecords(call, call.page().of(scores)));
}

const Feature feature(tables, {
                                  {"GET", "/v1/manage/score/*", Access::Anyone, detail},
                                  {"GET", "/v1/manage/score", Access::Anyone, detailByQuery},
                                  {"GET", "/v1/kp/chord_grade", Access::Anyone, chordGrades},
                                  {"GET", "/v1/kp/chord_score", Access::Anyone, chordScore},
                                  {"GET", "/v1/kp/score_collection_share", Access::Anyone, countShare},
                                  {"POST", "/v1/update_favorites", Access::User, toggleFavourite},
                                  {"GET", "/v1/get_favorites", Access::User, favourites},
                                  {"GET", "/v1/like", Access::User, favouritesByKind},
                                  {"GET", "/v1/browse_record", Access::User, visitedScores},
                              });

} // namespace

} // namespace server
