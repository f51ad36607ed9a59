/*
 * Lays an optional JSON file over the built-in defaults; config() does so once, at its first call,
 * and gives every caller the same object.
 */
#include "base/Config.h"

#include "base/Log.h"
#include "base/Paths.h"

namespace base {

Config Config::fromJson(const Json& json) {
    Config result;
    result.productName = json["productName"].asOptionalText().value_or(result.productName);
    result.version = json["version"].asOptionalText().value_or(result.version);
    result.bundleId = json["bundleId"].asOptionalText().value_or(result.bundleId);
    for (const auto& [role, value] : json["hosts"].members()) {
        std::string host = value.asText();
        // "host//" becomes "host". For slashes alone the search gives npos, npos + 1 is 0, and the
        // whole text goes.
        host.erase(host.find_last_not_of('/') + 1);
        // An empty entry would keep host() from falling back to "api".
        if (!host.empty())
            result.hosts.set(role, host);
    }
    for (const auto& [name, value] : json["keys"].members())
        result.keys.set(name, value.asText());
    return result;
}

Config Config::load() {
    const std::optional<std::string> chosen = environmentVariable("STRUMBOOK_CONFIG");
    const Path path = chosen ? Path(*chosen) : dataFolder() / "config.json";
    const std::optional<std::string> text = readTextFile(path);
    const Json json = Json::parse(text.value_or(""));
    // A missing file is reported only when the environment variable named it.
    if ((text || chosen) && !json.isObject())
        logError("The configuration in {} cannot be read as a JSON object; using the defaults", path.string());
    return fromJson(json);
}

Config& config() {
    // Never deleted, so that destructors of statics can still read it.
    static auto* instance = new Config(Config::load());
    return *instance;
}

} // namespace base
