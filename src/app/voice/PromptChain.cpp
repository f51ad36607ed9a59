/*
 * Builds the clip list and the caption for a group of prompts in one pass over the keys. Each
 * prompt's text decides the pause after it, and `files` later maps clip and pause keys alike to
 * paths.
 */
#include "app/voice/PromptChain.h"

#include "app/core/PlatformUtil.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"
#include "base/Paths.h"

namespace app {
namespace {

using Prompts = AITLocalizationConfig;

constexpr std::pair<std::string_view, const char*> PausesAfterMarks[] = {
    {"。", Prompts::empty400}, {"，", Prompts::empty200}, {",", Prompts::empty200},  {"！", Prompts::empty400},
    {"!", Prompts::empty400},  {"、", Prompts::empty200}, {"；", Prompts::empty300}, {";", Prompts::empty300},
    {"：", Prompts::empty200}, {":", Prompts::empty200},  {"？", Prompts::empty600}, {"?", Prompts::empty600},
};

} // namespace

std::optional<PromptChain> PromptChain::of(std::span<const std::string> keys,
                                           const std::optional<std::string>& finalPause) {
    PromptChain chain;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].empty()) {
            base::logError("AITTSPlayer speakGroup ERROR!!! pathArr[{}] is NULL!! ", i);
            return std::nullopt;
        }
        const std::string text = Prompts::GetFileText(keys[i]);
        if (text.empty()) {
            base::logError("AITTSPlayer speakGroup ERROR!!! textArr[{}] is NULL of path={}  ", i, keys[i]);
            // One unknown key gives up the whole chain, so a prompt is never said in part.
            return std::nullopt;
        }
        chain.caption += Prompts::GetCaptionText(keys[i]);
        chain.clipKeys.push_back(keys[i]);
        for (const auto& [mark, pause] : PausesAfterMarks) {
            // No mark is the ending of another, so a text gets one pause at most.
            if (text.ends_with(mark)) {
                chain.clipKeys.emplace_back(pause);
            }
        }
    }
    // An absent `finalPause` differs from "empty0" too and becomes "empty600". One key whose text
    // ends in "。" then gives the key, "empty400" and "empty600".
    if (finalPause != Prompts::empty0) {
        chain.clipKeys.push_back(finalPause.value_or(Prompts::empty600));
    }
    return chain;
}

std::vector<std::string> PromptChain::files() const {
    std::vector<std::string> paths;
    for (const std::string& key : clipKeys) {
        const std::string name = "mp3/" + key + ".mp3";
        const base::Path copy = base::dataFolder() / name;
        // Decided clip by clip, so one list can mix copies and packaged files.
        paths.push_back(PlatformUtil::isAndroid() && base::fileExists(copy) ? copy : base::packagedFile(name));
    }
    return paths;
}

} // namespace app
