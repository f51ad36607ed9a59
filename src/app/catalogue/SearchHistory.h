// What the user has searched for on one page, newest first, kept in the settings store.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace app {

class SearchHistory {
public:
    /// Reads what is stored under `key`; every change is written back.
    explicit SearchHistory(std::string key);

    const std::vector<std::string>& entries() const { return histroyArray; }
    /// A text that is there already moves to the front.
    void add(std::string text);
    void remove(const std::string& text);
    void save() const;

private:
    std::string _key;
    std::vector<std::string> histroyArray;
};

struct ChipPlace {
    float x = 0;
    int row = 0;
    float width = 0;

    bool operator==(const ChipPlace&) const = default;
};

/// The places of as many chips as fit into two rows, given the widths of their texts.
std::vector<ChipPlace> placeHistoryChips(std::span<const float> textWidths, float rowWidth);

} // namespace app
