// The wall on which users ask for scores and vote for each other's requests, never for their own.
#include "server/api/Feature.h"
#include "server/state/Records.h"

namespace server {

namespace {

constexpr int sortByVotes = 1;
constexpr int madeTab = 2;
constexpr int waitingStatus = 0;
constexpr int madeStatus = 2;

// Also the list of instruments a request may name. addRequest checks against it, and requestRecord
// looks names up with at(), which throws for an unknown number; removing an entry would therefore
// break the wall for requests already stored.
const std::map<int64_t, std::string_view> instrumentNames{{0, "吉他"}, {1, "尤克里里"}, {4, "钢琴"}};

// The link is not part of the UNIQUE key, so asking again with another link is still the same
// request. The key of the votes allows one vote per user and request.
const std::string tables = R"(
    CREATE TABLE IF NOT EXISTS score_requests (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        name TEXT NOT NULL,
        author TEXT NOT NULL,
        instrument INTEGER NOT NULL,
        link TEXT NOT NULL,
        UNIQUE (uid, name, author, instrument));
    CREATE TABLE IF NOT EXISTS request_votes (
        request INTEGER NOT NULL REFERENCES score_requests ON DELETE CASCADE,
        uid INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        UNIQUE (request, uid));
)";

/// A request is fulfilled as soon as the library holds a score of that name for that instrument.
Json requestRecord(const Call& call, Json row) {
    // Nothing about fulfilment is stored; it is worked out on each read, so a score added to the
    // catalogue completes its requests by itself. The name must match exactly, and the author is
    // not compared.
    const Scores scores = call.catalogue().scores(static_cast<Instrument>(row["instrument"].asInt()));
    const auto made = std::ranges::find(scores, row["name"].asText(), &Score::name);
    const bool isMade = made != scores.end();
    // Being the asker goes before having voted. The button is used only while the request waits; a
    // fulfilled one offers to open the score instead.
    const char* button = row["is_mine"].asInt() ? "我的求谱" : row["is_vote"].asInt() ? "已投票" : "同求";
    return row.set("instrument_type_msg", instrumentNames.at(row["instrument"].asInt()))
        .set("status", isMade ? madeStatus : waitingStatus)
        .set("status_msg", isMade ? "已完成" : "求谱中")
        .set("is_vote_msg", isMade ? "查看" : button)
        .set("score_id", isMade ? (*made)->id : "");
}

HttpReply list(const Call& call, bool onlyOwn) {
    // The left join keeps requests without votes, for which count gives 0 and max gives null,
    // hence the ifnull. ?2 limits the list to the caller's own. ?3 is 1 or 0: multiplying by 0
    // makes all votes equal, and only the id decides. With 3 votes on id 9 and 5 on id 4, sorting
    // by votes puts 4 first, and otherwise 9 comes first.
    const Json rows = call.database().rows(R"(
        SELECT id, name, author, instrument, count(votes.uid) AS vote_score, ifnull(max(votes.uid = ?1), 0) AS is_vote,
               score_requests.uid = ?1 AS is_mine
        FROM score_requests LEFT JOIN request_votes AS votes ON request = id
        WHERE score_requests.uid = ?1 OR NOT ?2 GROUP BY id ORDER BY vote_score * ?3 DESC, id DESC)",
                                           call.user(), onlyOwn, call.number("sort") == sortByVotes);
    // The tabs cannot be filtered in SQL, since only the catalogue knows what is fulfilled. That
    // is why all rows are fetched, and paging comes after the filter.
    const bool wantsMade = call.number("request_score_type") == madeTab;
    std::vector<Json> records;
    for (const Json& row : rows) {
        const Json record = requestRecord(call, row);
        // The caller's own list ignores the tabs and shows both states. On the wall, any tab value
        // other than `madeTab` means the waiting requests.
        if (onlyOwn || wantsMade == (record["status"].asInt() == madeStatus))
            records.push_back(record);
    }

    // The app shows its empty notice only when the array is left out.
    const Page page = call.page(10);
    Json data = Json::object();
    if (const std::vector<Json> shown = page.of(records); !shown.empty())
        data.set("api_request_sheet_music_wall", shown);
    // The total counts the records left after the filter, not the rows of the query, so that it
    // agrees with the pages.
    return okPagedInside(data, page, std::ssize(records));
}

HttpReply wall(const Call& call) {
    return list(call, false);
}

HttpReply ownRequests(const Call& call) {
    return list(call, true);
}

HttpReply addRequest(const Call& call) {
    const std::string name = call.requiredText("name", "曲谱名", 60);
    const std::string author = call.text("author", "歌手名", 60);
    const std::string link = call.text("audition_url", "试听链接", 1000);
    const int64_t instrument = call.number("instrument_type");
    // Checked before the insert, because requestRecord relies on each stored instrument having a
    // name.
    if (!instrumentNames.contains(instrument))
        throw Refusal("请选择乐器");
    // A duplicate is ignored by the database and changes no row, which is how it is recognised
    // here. The check and the insert are one statement, so two equal requests at once cannot both
    // succeed.
    if (!call.database().run("INSERT OR IGNORE INTO score_requests VALUES (NULL, ?, ?, ?, ?, ?)", call.user(), name,
                             author, instrument, link))
        throw Refusal("你已经求过这首曲谱了");
    return ok();
}

HttpReply vote(const Call& call) {
    // A result of 0 is taken as no such request. This must be settled before the asker is compared
    // with the caller.
    const UserId asker = call.database().number("SELECT uid FROM score_requests WHERE id = ?", call.number("id"));
    if (!asker)
        throw Refusal("这条求谱已不存在");
    if (asker == call.user())
        throw Refusal("不能为自己的求谱投票");
    // Voting twice is no error: the second insert is ignored and the reply is the same.
    call.database().run("INSERT OR IGNORE INTO request_votes VALUES (?, ?)", call.number("id"), call.user());
    return ok();
}

// Each banner's "extra" is repeated under "value", the key used for the wall.
HttpReply wallBanners(const Call& call) {
    Json records = bannerRecords(call, "requests");
    for (Json record : records)
        record.set("value", record["extra"]);
    return ok(records);
}

// The map is ordered by its keys, so the types are listed as 0, 1, 4.
HttpReply instrumentTypes(const Call&) {
    Json records = Json::array();
    for (const auto& [type, name] : instrumentNames)
        records.add(Json::object({{"name", name}, {"type", type}}));
    return ok(records);
}

const Feature feature(tables, {
                                  {"GET", "/v1/request_scores", Access::Anyone, wall},
                                  {"GET", "/v1/my_request_scores", Access::User, ownRequests},
                                  {"POST", "/v1/request_score", Access::User, addRequest},
                                  {"PUT", "/v1/vote_request_score", Access::User, vote},
                                  {"GET", "/v1/banners", Access::Anyone, wallBanners},
                                  {"GET", "/v1/instrument_types", Access::Anyone, instrumentTypes},
                              });

} // namespace

} // namespace server
