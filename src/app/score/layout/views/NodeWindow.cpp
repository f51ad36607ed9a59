/*
 * Keeps a node for each item of a range, dropping those that leave it and drawing the missing ones
 * on demand. setRange drops, drawNext adds one node per call, and show does both until the range
 * is full.
 */
#include "app/score/layout/views/NodeWindow.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/native/score/BGTParse.h"

using namespace engine;

namespace app::MultiScore {

IndexRange itemsInSight(std::span<const float> offsets, float start, float size) {
    const List<int> window = BGTParse::reuse_createArr(start, offsets, size);
    if (window.empty())
        return {};
    // An item may draw a little before its offset, as a bar line or an accidental does.
    return {window.front(), std::min(window.back() + 1, static_cast<int>(offsets.size()) - 1)};
}

void NodeWindow::setRange(IndexRange range) {
    if (std::exchange(_range, range) == range)
        return;
    // When no item stays, onRemove hears -1 once instead of each index.
    const bool allGo = std::ranges::none_of(_nodes, [&](const auto& item) { return range.contains(item.first); });
    if (onRemove && allGo && !_nodes.empty())
        onRemove(-1);
    for (auto item = _nodes.begin(); item != _nodes.end();) {
        if (range.contains(item->first)) {
            ++item;
        } else {
            if (onRemove && !allGo)
                onRemove(item->first);
            removeFromParent(item->second);
            item = _nodes.erase(item);
        }
    }
}

bool NodeWindow::drawNext() {
    // setRange leaves no node outside the range, so equal counts mean that none is missing.
    if (std::ssize(_nodes) == _range.size())
        return false;
    // Nodes kept from the old range may leave gaps at both ends: with 3 to 5 drawn and a range of
    // 2 to 6, this finds 2 and then 6.
    int index = _range.first;
    while (_nodes.contains(index))
        ++index;
    Node& node = _draw(index);
    node.setParent(_parent);
    _nodes[index] = node;
    return true;
}

void NodeWindow::show(IndexRange range) {
    setRange(range);
    while (drawNext()) {
    }
}

} // namespace app::MultiScore
