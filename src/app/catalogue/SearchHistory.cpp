/*
 * Holds the entries in memory and writes the whole list back as JSON, under "data", after each
 * change. The layout function beside it is separate: it works on widths alone and touches no
 * history.
 */
#include "app/catalogue/SearchHistory.h"

#include "base/Json.h"
#include "engine/storage/Settings.h"

namespace app {

using namespace engine;

SearchHistory::SearchHistory(std::string key) : _key(std::move(key)) {
    const Json stored = Json::parse(settings().getString(_key))["data"];
    for (const Json& entry : stored)
        histroyArray.push_back(entry.asText());
}

void SearchHistory::add(std::string text) {
    // Erasing first keeps each text in the list once.
    std::erase(histroyArray, text);
    histroyArray.insert(histroyArray.begin(), std::move(text));
    save();
}

void SearchHistory::remove(const std::string& text) {
    std::erase(histroyArray, text);
    save();
}

void SearchHistory::save() const {
    settings().setString(_key, Json::object({{"data", histroyArray}}).dump());
}

std::vector<ChipPlace> placeHistoryChips(std::span<const float> textWidths, float rowWidth) {
    constexpr float margins = 80;
    constexpr float gap = 20;
    constexpr float narrowest = 129;
    constexpr int rows = 2;

    std::vector<ChipPlace> places;
    ChipPlace next;
    for (const float textWidth : textWidths) {
        // In a row 600 wide, texts of 200 and 200 make chips of 280 at x 0 and 300. The next x is
        // 600, where the narrowest chip no longer fits, so a new row starts. A row's first chip is
        // placed however narrow the row is.
        if (next.x > 0 && next.x + narrowest > rowWidth)
            next = {.row = next.row + 1};
        if (next.row == rows)
            break;
        // A chip that would run over the edge is cut to the rest of the row.
        next.width = std::min(textWidth + margins, rowWidth - next.x);
        places.push_back(next);
        next.x += next.width + gap;
    }
    return places;
}

} // namespace app
