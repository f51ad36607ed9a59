// Searching the library by text, and the lists that are offered before anything is typed.
#include "base/Text.h"
#include "server/api/Feature.h"
#include "server/state/Records.h"

#include <fmt/format.h>

namespace server {

namespace {

constexpr int collectionSlots = 8;
constexpr int keywordCount = 10;

/// Whether every word of the search stands somewhere in `text`.
bool matches(const Call& call, std::string_view text) {
    // Both sides are lowered, so case does not matter.
    const std::string lower = base::toLower(text);
    // The ideographic space, common in Chinese input, is turned into a plain one so that it
    // separates words too.
    const std::string search = base::replaceAll(base::toLower(call.text("text", "搜索内容", 200)), "\u3000", " ");
    // Empty parts are dropped, so repeated spaces add no words. A search without words matches
    // everything, because all_of holds for an empty range. The words may stand in any order, also
    // inside longer words.
    return std::ranges::all_of(base::split(search, ' ', base::EmptyParts::Drop),
                               [&](const std::string& word) { return base::contains(lower, word); });
}

/// With "is_custom", only the scores that a course or an arrangement can be made of.
Scores candidates(const Call& call, std::string_view tag = everyScoreTag) {
    // A list of its own, so erasing from it leaves the catalogue as it is.
    Scores scores = call.catalogue().scores(call.instrument(), tag);
    if (call.number("is_custom") != 0)
        std::erase_if(scores, [](const Score* score) { return !score->hasChords; });
    return scores;
}

Scores matchingScores(const Call& call) {
    // The three fields are joined into one text, so the words may be spread over them: one may be
    // found in the name and another in the author.
    Scores scores = candidates(call);
    std::erase_if(scores, [&](const Score* score) {
        return !matches(call, fmt::format("{} {} {}", score->name, score->author, score->keywords));
    });
    // Scores whose name alone holds all the words move to the front, and both groups keep their
    // order. This must come after the erasing, which decides what matches at all.
    std::ranges::stable_partition(scores, [&](const Score* score) { return matches(call, score->name); });
    // With "ranking" the popularity order is asked for in place of this one.
    return call.number("ranking") != 0 ? byPopularity(call, scores) : scores;
}

Collections matchingCollections(const Call& call) {
    Collections collections = call.catalogue().collections(call.instrument());
    std::erase_if(collections, [&](const Collection& collection) { return !matches(call, collection.name); });
    return collections;
}

HttpReply search(const Call& call) {
    const std::string kind = call.text("score_type");
    const Page page = call.page(15);
    // Needed for two of the kinds: as the whole reply for "collections", and as a side block for
    // "all". In the first case the scores are never searched.
    const Collections collections = matchingCollections(call);
    if (kind == "collections")
        return okPaged(collectionRecords(call, page.of(collections)), page, std::ssize(collections));

    const Scores scores = matchingScores(call);
    Json data = scoreRecords(call, page.of(scores));
    if (kind == "all") {
        // The block shows the first collections whatever page is asked for. With 9 matches it
        // holds 8 and "need_more" is true; with exactly 8 it is false.
        const Json block = Json::object({{"type", 1},
                                         {"label", "合集"},
                                         {"need_more", std::ssize(collections) > collectionSlots},
                                         {"data", collectionRecords(call, Page{0, collectionSlots}.of(collections))}});
        // The reply changes shape here: the score list, until now the data itself, moves under
        // "score_data". The total below still counts scores alone.
        data = Json::object({{"score_data", data}, {"home_data", block}});
    }
    return okPaged(data, page, std::ssize(scores));
}

/// "type" 0 is the most visited scores, 1 those for beginners, and 2 the exercises.
HttpReply hotList(const Call& call) {
    // Any value other than 1 and 2 falls back to all scores. The tag narrows the list before it is
    // sorted by popularity.
    const int64_t type = call.number("type");
    const Scores scores = byPopularity(call, candidates(call, type == 1   ? beginnerTag
                                                              : type == 2 ? exerciseTag
                                                                          : everyScoreTag));
    const Page page = call.page(10);
    return okPaged(scoreRecords(call, page.of(scores)), page, std::ssize(scores));
}

HttpReply hotKeywords(const Call& call) {
    // A fixed first page, so the caller's paging has no effect on the keywords.
    const Page first{0, keywordCount};
    Json data = Json::object({{"collections", Json::array()}, {"scores", Json::array()}});
    for (const Collection& collection : first.of(call.catalogue().collections(call.instrument())))
        data["collections"].add(Json::object({{"text", collection.name}}));
    // Scores are suggested by popularity, while the collections above keep the catalogue's order.
    // As the scores come from candidates(), "is_custom" narrows the suggestions too.
    for (const Score* score : first.of(byPopularity(call, candidates(call))))
        data["scores"].add(Json::object({{"text", score->name}}));
    return ok(data);
}

const Feature feature("", {
                              {"GET", "/v1/kp/score/search", Access::Anyone, search},
                              {"GET", "/v1/kp/hot/search/", Access::Anyone, hotList},
                              {"GET", "/v1/hot/search/", Access::Anyone, hotKeywords},
                          });

} // namespace

} // namespace server
