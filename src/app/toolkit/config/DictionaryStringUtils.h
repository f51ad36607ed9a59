// Settings kept as lines of a key and a value, in a map whose keys are stored in lower case, with typed reads.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct DictionaryStringUtils {
    using Map = std::map<std::string, std::string, std::less<>>;
    /// No key at all gives the default.
    using Key = std::optional<std::string_view>;

    /// How long `Load` waits for a fetch, in seconds.
    static constexpr double loadTimeout = 10;

    /// Reads the file or URL at `cfgPath`: on each line the first word is the key and the second the value, with "="
    /// and blanks between and around them. A later line of a key wins. A failed fetch is logged and leaves the map.
    static void Load(std::string_view cfgPath, Map& appCfgDic);

    /// Keys are looked up in lower case; an absent key, or a value that does not parse, gives the default.
    static std::string GetString(const Map& map, Key key, std::string_view defaultValue);
    static int GetInt(const Map& map, Key key, int defaultValue);
    static float GetFloat(const Map& map, Key key, float defaultValue);
    static int64_t GetLong(const Map& map, Key key, int64_t defaultValue);
    /// "1" or "true", whatever their case and the blanks around them; any other stored text is false.
    static bool GetBool(const Map& map, Key key, bool defaultValue);
};

} // namespace app
