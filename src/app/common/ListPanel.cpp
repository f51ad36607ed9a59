/*
 * Keeps a list of strings and a current index and draws rows from them: InitList,
 * SetCurrentItemIndex and removeFirst each change that state and then call refresh, which rebuilds
 * the rows from scratch.
 */
#include "app/common/ListPanel.h"

#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

namespace {

constexpr Color currentRowColor = Color::black().withAlpha(0.5f);
constexpr Color otherRowColor = Color::black().withAlpha(0.24f);

} // namespace

void ListPanel::describe(Schema<ListPanel> schema) {
    schema.field("rows", &ListPanel::_rows).field("row", &ListPanel::_row);
}
REGISTER_COMPONENT(ListPanel);

void ListPanel::InitList(std::vector<std::string> data) {
    curIndex = 0;
    listData = std::move(data);
    refresh();
}

void ListPanel::SetCurrentItemIndex(int index, Color) {
    Show();
    curIndex = index;
    refresh();
}

void ListPanel::removeFirst() {
    if (listData.empty())
        return;
    // curIndex stays as it is, so the mark passes to the next item: at index 0, the former second
    // item becomes current.
    listData.erase(listData.begin());
    refresh();
}

void ListPanel::refresh() {
    if (!_rows)
        return logError("This scene has no picker list");
    _rows->destroyChildren();
    _rows->setAnchoredY(0);
    for (int index = 0; index < std::ssize(listData); ++index) {
        Node& row = _row->clone(_rows);
        row.setActive(true);
        row.at<Text>("Text").setText(listData[index]);
        row.at<Text>("Text").setColor(index == curIndex ? currentRowColor : otherRowColor);
        // At index 2 of four items, rows 0 and 1 are ticked, row 2 is darker and row 3 is neither.
        row.at("OK").setActive(index < curIndex);
    }
}

} // namespace app
