#include "app/toolkit/config/DeveloperDebug.h"

#include "base/Log.h"
#include "base/Text.h"

#include <functional>
#include <utility>

namespace app::AppCommon::Scripts::Utils {

namespace {

using Words = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::function<void(const Words&)> run;
};

/// The log always passes exceptions: below them the filter's lowest level is the one kept.
const Command commands[] = {
    {"debug",
     [](const Words& words) { base::setLogFilter(words[1] == "1" ? base::LogLevel::Info : base::LogLevel::Error); }},
    {"test02", [](const Words&) {}},
};

Words wordsOf(std::string_view command) {
    Words words;
    std::string word;
    for (const char c : command) {
        if (c == '=' || c == ' ' || c == '\t') {
            if (!word.empty())
                words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

} // namespace

bool DeveloperDebug::SetCmd(std::optional<std::string_view> command) {
    base::logError("开始命令......000....{}", command.value_or(""));
    if (!command || command->empty())
        return false;
    try {
        return _SetCmd(*command);
    } catch (const std::exception&) {
        return false;
    }
}

bool DeveloperDebug::_SetCmd(std::string_view command) {
    base::logError("开始命令..........{}", command);
    const std::string lower = base::toLower(command);
    const Words words = wordsOf(lower);
    if (words.size() >= 2)
        for (const Command& known : commands)
            if (words[0] == known.name) {
                known.run(words);
                return true;
            }
    base::logError("开始命令.......33...{}", lower);
    return false;
}

} // namespace app::AppCommon::Scripts::Utils
