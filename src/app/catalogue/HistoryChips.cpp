/*
 * Every change to the history, whether from `load`, `add`, a tap on a chip or its delete button,
 * ends in `InitHistoryItem`, which throws all chips away and builds them again from the stored
 * entries. `load` has to come first, since it creates the history that the others work on.
 */
#include "app/catalogue/HistoryChips.h"

#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

void HistoryChips::describe(Schema<HistoryChips> schema) {
    schema.field("container", &HistoryChips::_container)
        .field("chip-model", &HistoryChips::_chipModel)
        .event("pick", &HistoryChips::onPick)
        .event("change", &HistoryChips::onChanged);
}
REGISTER_COMPONENT(HistoryChips);

void HistoryChips::load(std::string key) {
    _history.emplace(std::move(key));
    InitHistoryItem();
}

void HistoryChips::add(std::string text) {
    _history.value().add(std::move(text));
    InitHistoryItem();
}

void HistoryChips::pick(std::string text) {
    add(text);
    onPick.emit(text);
}

void HistoryChips::remove(std::string text) {
    _history->remove(text);
    InitHistoryItem();
}

void HistoryChips::InitHistoryItem() {
    constexpr float rowPitch = 75;
    const std::vector<std::string>& entries = _history->entries();
    std::vector<float> widths;
    for (const std::string& entry : entries)
        widths.push_back(std::ceil(_chipModel->at<Text>("Text").preferredWidthOf(entry)));

    _container->destroyChildren();
    // There may be fewer places than entries. The oldest entries then get no chip but stay in the
    // history.
    for (int index = 0; const ChipPlace& place : placeHistoryChips(widths, _container->size().x)) {
        const std::string& entry = entries[index];
        Node& chip = _chipModel->clone(_container);
        chip.setName(toText(index++));
        chip.setWidth(place.width);
        chip.setAnchoredPosition({place.x, -rowPitch * place.row});
        chip.at<Text>("Text").setText(entry);
        // Both handlers hold their own copy of the entry, because `pick` and `remove` reorder or
        // shrink the vector that `entry` refers to.
        chip.require<Button>().onClick.add(bind([this, entry] { pick(entry); }));
        chip.at<Button>("delete").onClick.add(bind([this, entry] { remove(entry); }));
        chip.setActive(true);
    }
    node().setActive(!entries.empty());
    onChanged.emit(!entries.empty());
}

} // namespace app
