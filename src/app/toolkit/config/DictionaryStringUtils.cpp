#include "app/toolkit/config/DictionaryStringUtils.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/http/BlockingFetch.h"

#include <vector>

namespace app {

namespace {

/// The stored text of a key, if there is one.
const std::string* find(const DictionaryStringUtils::Map& map, DictionaryStringUtils::Key key) {
    if (!key)
        return nullptr;
    const auto entry = map.find(base::toLower(*key));
    return entry == map.end() ? nullptr : &entry->second;
}

template <class T, class Parse>
T parsed(const DictionaryStringUtils::Map& map, DictionaryStringUtils::Key key, T defaultValue, const Parse& parse) {
    const std::string* text = find(map, key);
    return text ? parse(*text).value_or(defaultValue) : defaultValue;
}

} // namespace

void DictionaryStringUtils::Load(std::string_view cfgPath, Map& appCfgDic) {
    const engine::HttpResponse response = engine::fetchBlocking(std::string(cfgPath), loadTimeout);
    if (!response.isSuccess() || response.body.empty()) {
        base::logError("无法加载...文件不存在.....{}", cfgPath);
        return;
    }
    std::string text = response.body;
    std::erase(text, '\r');
    for (const std::string& line : base::split(text, '\n')) {
        std::vector<std::string> pieces;
        for (const std::string& part : base::split(line, '='))
            for (std::string& piece : base::split(part, ' '))
                pieces.push_back(std::move(piece));
        if (pieces.size() < 2)
            continue;
        std::erase(pieces, std::string());
        const std::string key = pieces.empty() ? "" : pieces[0];
        const std::string value = pieces.size() < 2 ? "" : pieces[1];
        base::logInfo("加载配置.........key={}.........value={}.............data={}", key, value, line);
        if (pieces.size() >= 2)
            appCfgDic[base::toLower(key)] = value;
    }
}

std::string DictionaryStringUtils::GetString(const Map& map, Key key, std::string_view defaultValue) {
    const std::string* text = find(map, key);
    return text ? *text : std::string(defaultValue);
}

int DictionaryStringUtils::GetInt(const Map& map, Key key, int defaultValue) {
    return parsed(map, key, defaultValue, base::parseInt);
}

float DictionaryStringUtils::GetFloat(const Map& map, Key key, float defaultValue) {
    return parsed(map, key, defaultValue, base::parseFloat);
}

int64_t DictionaryStringUtils::GetLong(const Map& map, Key key, int64_t defaultValue) {
    return parsed(map, key, defaultValue, base::parseInt64);
}

bool DictionaryStringUtils::GetBool(const Map& map, Key key, bool defaultValue) {
    const std::string* text = find(map, key);
    if (!text)
        return defaultValue;
    const std::string word = base::toLower(base::trim(*text));
    return word == "1" || word == "true";
}

} // namespace app
