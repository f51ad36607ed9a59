// Turns a list of prompt keys into the clips that say it, with the pauses that its punctuation asks for.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

struct PromptChain {
    /// None, with an error in the log, when a key is not in the table. Without `finalPause` it closes with "empty600".
    static std::optional<PromptChain> of(std::span<const std::string> keys,
                                         const std::optional<std::string>& finalPause);

    /// On Android the launch's copies in the app data folder; elsewhere, and while a copy is missing, the packaged
    /// clips.
    std::vector<std::string> files() const;

    std::vector<std::string> clipKeys;
    std::string caption;
};

} // namespace app
