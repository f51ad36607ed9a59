// The two lists of the message centre. Opening one marks it as read.
#include "server/Calendar.h"
#include "server/api/Feature.h"
#include "server/state/Users.h"
#include "server/state/Works.h"

namespace server {

namespace {

/// The app's "notice_type" tells how "content" is laid out.
enum class NoticeLayout { Text = 0, Quote = 1, Video = 2, QuoteAndVideo = 3 };

// Builds "content" by position, so the layout number and the order of adding must change together.
// The text comes first, then the quote if there is one, then a video's address and cover. A quote
// on a video gives layout 3 and four entries.
Json noticeRecord(const Call& call, const Json& row) {
    const Profile sender = profileOf(call, row["sender"].asInt64());
    const Json work = workRecord(call, call.database().row("SELECT * FROM works WHERE id = ?", row["work"]));
    const bool quotes = !row["quote"].asText().empty();

    // Starts from the layout without a video; the video branch below replaces it.
    NoticeLayout layout = quotes ? NoticeLayout::Quote : NoticeLayout::Text;
    Json content = Json::array({row["text"]});
    if (quotes)
        content.add(row["quote"]);
    if (work["file_type"].asInt() == videoWork) {
        layout = quotes ? NoticeLayout::QuoteAndVideo : NoticeLayout::Video;
        content.add(work["accessory_url"]).add(work["score_cover"]);
    }
    return Json::object({{"id", row["id"]},
                         {"notice_type", static_cast<int>(layout)},
                         {"from_uid", sender.id},
                         {"nick_name", sender.nickname},
                         {"avatar", sender.avatarUrl},
                         {"title", row["title"]},
                         {"created_at", formatTime(row["time"].asInt64(), "%m-%d %H:%M")},
                         {"content", content}});
}

// Here the time goes out as the stored number in text form, while a notice sends a formatted date.
Json messageRecord(const Call& call, const Json& row) {
    return Json::object({{"type", row["kind"]},
                         {"message", row["text"]},
                         {"created_at", row["time"].asText()},
                         {"url", call.url(row["link"].asText())}});
}

/// `table` is also the reply's name for the list.
HttpReply readOut(const Call& call, const std::string& table, Json (*recordOf)(const Call&, const Json&)) {
    Database& database = call.database();
    const Page page = call.page();
    Json records = Json::array();
    // A table name cannot be bound as a parameter, so it is joined into the SQL. It must stay a
    // fixed name given by the code, as both callers do, and never come from a request. Each table
    // needs the columns "id", "uid" and "is_read".
    for (const Json& row : database.rows("SELECT * FROM " + table + " WHERE uid = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                                         call.user(), page.size, page.offset()))
        records.add(recordOf(call, row));
    // Reading comes first: a disk that is full or read-only still shows the list, which then stays unread.
    database.byProduct([&] { database.run("UPDATE " + table + " SET is_read = 1 WHERE uid = ?", call.user()); });
    // The total covers read and unread rows alike, since reading a list does not shorten it.
    return okPagedInside(Json::object({{table, records}}), page,
                         database.number("SELECT count(*) FROM " + table + " WHERE uid = ?", call.user()));
}

// The function passed along turns one row into its record; paging, marking and counting are shared
// with `messages`.
HttpReply notices(const Call& call) {
    return readOut(call, "notices", noticeRecord);
}

HttpReply messages(const Call& call) {
    return readOut(call, "messages", messageRecord);
}

const Feature feature("", {
                              {"GET", "/v1/community/notices", Access::User, notices},
                              {"GET", "/v1/messages", Access::User, messages},
                          });

} // namespace

} // namespace server
