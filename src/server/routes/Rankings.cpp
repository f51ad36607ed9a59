// The two rankings of a score: each player's best run, and the published works by their likes.
#include "server/api/Feature.h"
#include "server/state/Works.h"

namespace server {

namespace {

constexpr int gameRanking = 1;

// A run is a row with points, published or not, and row_number keeps one row per uid. The lower id
// wins a tie: runs of 80 (id 3), 95 (id 7) and 95 (id 9) leave id 7.
constexpr std::string_view bestRuns = R"(
    SELECT * FROM (SELECT *, row_number() OVER (PARTITION BY uid ORDER BY points DESC, id) AS attempt
                   FROM works WHERE score_id = ? AND points IS NOT NULL)
    WHERE attempt = 1 ORDER BY points DESC, id)";

// Here a user may hold several places, one for each published work. Works with equally many likes
// stand newest first.
constexpr std::string_view likedWorks = R"(
    SELECT * FROM works WHERE score_id = ? AND is_published
    ORDER BY (SELECT count(*) FROM likes WHERE work = id) DESC, id DESC)";

// Both rankings share this shape. "is_post" comes from the raw row, because the best runs may
// include works that are not published.
Json entry(const Call& call, const Json& row) {
    const Json work = workRecord(call, row);
    return Json::object({
        {"uid", work["user_id"]},
        {"nickname", work["nick_name"]},
        {"avatar", work["avatar"]},
        {"user_level", work["user_level"]},
        {"score", work["play_score"]},
        {"score_level", work["level"]},
        {"like", work["like_count"]},
        {"is_like", work["has_like"]},
        {"is_post", row["is_published"]},
        {"file_type", work["file_type"]},
        {"url", work["accessory_url"]},
        {"post_id", work["id"].asText()},
    });
}

HttpReply ranking(const Call& call) {
    const Json found =
        call.database().rows(call.number("score_type") == gameRanking ? bestRuns : likedWorks, call.text("score_id"));
    // All rows are kept, not just the page, since the caller's own rank and the total must not
    // depend on the page asked for.
    const std::vector<Json> rows(found.begin(), found.end());

    Json data = Json::object({{"rank", Json::array()}});
    for (const Json& row : call.page().of(rows))
        data["rank"].add(entry(call, row));
    // The rows are in rank order, so the first match is the caller's best place. Index 0 becomes
    // rank 1, and without a match "self_info" is left out.
    const auto own = std::ranges::find(rows, call.user(), [](const Json& row) { return row["uid"].asInt64(); });
    if (own != rows.end())
        data.set("self_info", entry(call, *own).set("self_rank", own - rows.begin() + 1));
    return okPaged(data, call.page(), std::ssize(rows));
}

const Feature feature("", {{"GET", "/v1/kp/get_score_rank", Access::Anyone, ranking}});

} // namespace

} // namespace server
