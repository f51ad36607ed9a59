// How the community writes what its posts and comments carry: times, play counts, flags and mentions.
#pragma once

#include "base/Json.h"

#include <chrono>
#include <string>
#include <unordered_set>
#include <vector>

namespace app {

/// "刚刚" within ten minutes (also for a time ahead of `now`), then "{n}分钟前", "{n}小时前", then "M月dd日" in the
/// current year and "yyyy年MM月dd日" before it, all in local time. A text that is no whole number of seconds is shown
/// unchanged.
std::string postTime(std::string_view unixSeconds, std::chrono::system_clock::time_point now);
/// `postTime` of the record's "created_at" when its "need_format" is 1, or else that text as it stands.
std::string postTimeOf(const base::Json& record);

/// Up to 10000 as it is; above, in tens of thousands with one decimal cut off, not rounded: 12345 is "1.2W".
std::string playCountText(int64_t count);

/// The server's yes: true, or a number other than 0, or a text of one. Everything else, 0 included, is no.
bool readFlag(const base::Json& value);

/// A count of likes after one more (`liked`) or one fewer, which never goes below 0.
int likesAfter(int count, bool liked);

/// The posts of `received` that neither `shown` nor an earlier one of `received` has: a post is known by its "id".
base::Json unseenPosts(const base::Json& shown, const base::Json& received);

/// What a post says of the user who asked for it: "has_like" and "like_count" go from each post of `fresh` to the
/// post of `shown` with its "id", and "has_attention" to every post of `shown` by its author. Returns the ids of
/// `shown` that were found in `fresh`.
std::unordered_set<int64_t> takeViewerStates(const base::Json& shown, const base::Json& fresh);

/// A mention in a comment's text is "{@" nickname "}"; "call_users" lists the mentioned users' ids, joined by ",",
/// in the order of the codes.
struct Mention {
    size_t start = 0;  ///< Of the code, in bytes.
    size_t length = 0; ///< Of the whole code.
    std::string name;
    int64_t uid = 0; ///< 0 when "call_users" has no id for it.
};

/// The codes of `text` in order, each paired with the id at its place in `callUsers`.
std::vector<Mention> findMentions(std::string_view text, std::string_view callUsers = {});
std::string mentionCode(std::string_view nickname);
/// Ids joined as "call_users" has them.
std::string joinIds(const std::vector<int64_t>& ids);

} // namespace app
