/*
 * Turns the raw fields of post and comment records into display text, plain values and merged
 * lists. The functions keep no state between calls. Posts are matched by "id" and authors by
 * "user_id", and takeViewerStates alone writes to what it is given, changing the shown posts in
 * place.
 */
#include "app/community/posts/PostTexts.h"

#include "base/LocalTime.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <unordered_set>

namespace app {

std::string postTime(std::string_view unixSeconds, std::chrono::system_clock::time_point now) {
    const auto seconds = base::parseInt64(unixSeconds);
    if (!seconds)
        return std::string(unixSeconds);
    const std::time_t then = *seconds;
    const int64_t age = std::chrono::system_clock::to_time_t(now) - then;
    // The steps run from the youngest age up and divide whole numbers, so each result is rounded
    // down: 3599 seconds give 59 minutes, and 86399 give 23 hours.
    if (age < 600)
        return "刚刚";
    if (age < 3600)
        return fmt::format("{}分钟前", age / 60);
    if (age < 86400)
        return fmt::format("{}小时前", age / 3600);
    const std::tm when = base::localFields(then);
    const std::tm today = base::localFields(std::chrono::system_clock::to_time_t(now));
    // From a day on, the calendar year decides and not the age: a post of 30 December read on 2
    // January gets its year, though it is three days old.
    if (when.tm_year == today.tm_year)
        return fmt::format("{}月{:02}日", when.tm_mon + 1, when.tm_mday);
    return fmt::format("{}年{:02}月{:02}日", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday);
}

std::string postTimeOf(const base::Json& record) {
    const std::string created = record["created_at"].asText();
    if (record["need_format"].asInt() != 1)
        return created;
    return postTime(created, std::chrono::system_clock::now());
}

std::string playCountText(int64_t count) {
    if (count <= 10000)
        return std::to_string(count);
    // The remainder below 10000 is divided by 1000 to give one digit: 19999 becomes 1 and 9999 /
    // 1000 = 9, so "1.9W", and 10001 becomes "1.0W".
    return fmt::format("{}.{}W", count / 10000, count % 10000 / 1000);
}

bool readFlag(const base::Json& value) {
    if (value.isBool())
        return value.asBool();
    if (value.isNumber())
        return value.asDouble() != 0;
    // "true" does not parse as a number and would count as 0, hence the comparison of its own.
    if (value.isText())
        return base::parseInt64(value.asText()).value_or(0) != 0 || value.asText() == "true";
    return false;
}

int likesAfter(int count, bool liked) {
    return std::max(0, count + (liked ? 1 : -1));
}

base::Json unseenPosts(const base::Json& shown, const base::Json& received) {
    std::unordered_set<int64_t> ids;
    for (const base::Json& post : shown)
        ids.insert(post["id"].asInt64());
    base::Json fresh = base::Json::array();
    for (const base::Json& post : received) {
        // The set grows with each post taken, so one check covers both the shown posts and repeats
        // within the received ones.
        if (ids.insert(post["id"].asInt64()).second)
            fresh.add(post);
    }
    return fresh;
}

std::unordered_set<int64_t> takeViewerStates(const base::Json& shown, const base::Json& fresh) {
    std::unordered_set<int64_t> found;
    for (const base::Json& update : fresh) {
        const int64_t id = update["id"].asInt64();
        const int64_t author = update["user_id"].asInt64();
        for (base::Json post : shown) {
            // The author is compared before the id, and the loop does not stop at a match, because
            // other shown posts by the same author need the follow state too.
            if (post["user_id"].asInt64() == author)
                post.set("has_attention", readFlag(update["has_attention"]));
            if (post["id"].asInt64() != id)
                continue;
            post.set("has_like", readFlag(update["has_like"]));
            post.set("like_count", update["like_count"].asInt());
            found.insert(id);
        }
    }
    return found;
}

std::vector<Mention> findMentions(std::string_view text, std::string_view callUsers) {
    const std::vector<std::string> ids = base::split(callUsers, ',', base::EmptyParts::Drop);
    std::vector<Mention> found;
    for (size_t start = text.find("{@"); start != std::string_view::npos; start = text.find("{@", start)) {
        const size_t end = text.find('}', start + 2);
        if (end == std::string_view::npos)
            break;
        // For "{@Al}" at 0, the closing brace is at 4, so the length is 5 and the name is the 2
        // bytes from 2 on.
        Mention mention{
            .start = start, .length = end + 1 - start, .name = std::string(text.substr(start + 2, end - start - 2))};
        // Ids are paired by position: with two ids, a third code keeps uid 0. An id that is no
        // number gives 0 as well.
        if (found.size() < ids.size())
            mention.uid = base::parseInt64(ids[found.size()]).value_or(0);
        found.push_back(std::move(mention));
        start = end + 1;
    }
    return found;
}

std::string mentionCode(std::string_view nickname) {
    // Doubled braces are how fmt writes a literal brace, so "Al" becomes "{@Al}".
    return fmt::format("{{@{}}}", nickname);
}

std::string joinIds(const std::vector<int64_t>& ids) {
    std::string joined;
    for (const int64_t id : ids)
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    return joined;
}

} // namespace app
