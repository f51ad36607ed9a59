#include "engine/http/HttpCache.h"

#include "base/Digest.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"

#include <ctime>

// An entry is one file: a line of JSON, then the body. The line gives the body's length, so that a body cut short on
// a damaged disk is fetched again rather than served, and revived by every 304, for ever.

namespace engine {
namespace {

constexpr int statusOk = 200;

Path fileOf(std::string_view url) {
    return HttpCache::folder() / sha256(url);
}

int secondsOfFreshness(std::string_view cacheControl) {
    constexpr std::string_view maxAge = "max-age=";
    if (contains(cacheControl, "no-cache"))
        return 0;
    for (const std::string& part : split(cacheControl, ','))
        if (const std::string directive = trim(part); directive.starts_with(maxAge))
            return parseInt(directive.substr(maxAge.size())).value_or(0);
    return 0;
}

} // namespace

Path HttpCache::folder() {
    return cacheFolder() / "http";
}

std::optional<HttpCache::Entry> HttpCache::find(std::string_view url) {
    const std::string content = readFile(fileOf(url)).value_or("");
    const size_t lineEnd = content.find('\n');
    const Json head = Json::parse(content.substr(0, lineEnd));
    if (lineEnd == content.npos || !head.isObject())
        return std::nullopt;
    // Entries from before the length was kept have none.
    const size_t length = content.size() - lineEnd - 1;
    if (head.has("length") && head["length"].asInt64() != static_cast<int64_t>(length))
        return std::nullopt;

    Entry entry{.isFresh = std::time(nullptr) < head["freshUntil"].asInt64()};
    entry.response = {HttpState::Finished, statusOk, "OK", {}, content.substr(lineEnd + 1)};
    for (const auto& [name, value] : head["headers"].members())
        entry.response.headers.set(name, value.asText());
    return entry;
}

void HttpCache::store(std::string_view url, const HttpResponse& response) {
    const std::string cacheControl = toLower(response.headers.get("cache-control"));
    if (response.status != statusOk || contains(cacheControl, "no-store"))
        return;

    Json headers = Json::object();
    for (const char* name : {"cache-control", "content-type", "etag", "last-modified"})
        if (const std::string* value = response.headers.find(name))
            headers.set(name, *value);
    const Json head = Json::object({{"freshUntil", std::time(nullptr) + secondsOfFreshness(cacheControl)},
                                    {"length", static_cast<int64_t>(response.body.size())},
                                    {"headers", headers}});
    writeFile(fileOf(url), head.dump() + '\n' + response.body);
}

} // namespace engine
