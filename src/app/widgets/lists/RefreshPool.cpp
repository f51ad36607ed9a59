/*
 * Keeps item records in order and lends nodes to those whose span along the list overlaps the
 * viewport. Adding, removing or resizing an item changes the records; Refresh then compares them
 * with the view, detaches nodes into the spares of their template and attaches nodes to items that
 * came into view. _items and _shown share the same Item objects, so a change made through one is
 * seen through the other. An item's listPosition has to match its place in _items, because its
 * neighbours are found by it.
 */
#include "app/widgets/lists/RefreshPool.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/widgets/lists/CellPlacement.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

void RefreshPool::AddTemplate(const std::string& key, const Ref<Node>& model) {
    _kinds.emplace(key, Kind{.model = model});
}

void RefreshPool::AddItem(const std::string& key, int index, Vec2 size) {
    // attach and detach look the key up with at(), which throws for an unknown one, so no item may
    // enter without a registered template key.
    if (!_kinds.contains(key))
        return;
    const int end = std::ssize(_items);
    insert({.key = key, .index = index, .pos = placeAfterPredecessor(end), .size = size, .listPosition = end});
    fitContent();
}

void RefreshPool::AddItem(const std::string& key, int index, Vec2 pos, Vec2 size) {
    if (!_kinds.contains(key))
        return;
    insert({.key = key, .index = index, .pos = pos, .size = size, .listPosition = static_cast<int>(_items.size())});
    // The item went to the end whatever its position; one sort in the next Refresh covers many
    // such additions.
    _needsSort = true;
}

void RefreshPool::AddByIndex(const std::string& upKey, int upIndex, const std::string& currentKey, int currentIndex,
                             Vec2 size) {
    if (!_kinds.contains(upKey) || !_kinds.contains(currentKey))
        return;
    const SharedItem above = find(upKey, upIndex);
    const int listPosition = above ? above->listPosition + 1 : 0;
    logError("{}", listPosition - 1);

    insert({.key = currentKey, .index = currentIndex, .size = size, .listPosition = listPosition});
    closeUpFrom(listPosition, {});
    fitContent();
    Refresh();
}

void RefreshPool::RemoveByIndex(const std::string& key, int index, bool updateAll, const OnItemRefreshPos& onRefresh) {
    const SharedItem removed = find(key, index);
    if (!removed)
        return;
    detach(removed);
    std::erase(_items, removed);
    renumberFrom(removed->listPosition);
    if (!updateAll)
        return;

    // An item of 50 with a space of 10 shifts the later ones by 60. Subtracting the shift keeps
    // their offset across the list, which closeUpFrom would set to 0. The erased record's
    // listPosition now names the item that followed it.
    const Span gap = spanOf(*removed);
    const Vec2 shift = placeAt(gap.end - gap.start + space);
    for (size_t next = removed->listPosition; next < _items.size(); ++next)
        move(*_items[next], _items[next]->pos - shift, onRefresh);
    fitContent();
    if (!onRefresh)
        Refresh();
}

void RefreshPool::ReviseByIndex(const std::string& key, int index, Vec2 size, const OnItemRefreshPos& onRefresh) {
    const SharedItem item = find(key, index);
    if (!item)
        return;
    item->size = size;
    // The maximum does not shrink when an item gets smaller, as Refresh needs no more than an
    // upper bound.
    _largestItem = glm::max(_largestItem, size);
    if (item->obj)
        resizeNode(*item);
    closeUpFrom(item->listPosition + 1, onRefresh);
    fitContent();
    if (!onRefresh)
        Refresh();
}

void RefreshPool::Clear(bool isDelete) {
    // The copy is needed because detach erases from _shown. Detaching also moves the nodes into
    // the spares, where the deletion below finds them.
    for (const SharedItem& item : std::vector(_shown))
        detach(item);
    _items.clear();
    _largestItem = Vec2(0);
    fitContent();
    if (!isDelete)
        return;
    for (auto& [key, kind] : _kinds) {
        for (const Ref<Node>& spare : std::exchange(kind.spares, {})) {
            if (spare)
                spare->destroy();
        }
    }
}

void RefreshPool::removeAllChildren() {
    SceneNodeExtend::removeAllChildren(_content);
    std::erase_if(_shown, [](const SharedItem& item) { return !item->obj; });
}

void RefreshPool::Refresh(bool farceRefreshAll, int) {
    if (_items.empty() || !_content || !_content->parent())
        return;
    if (std::exchange(_needsSort, false))
        sortItems();

    const Span visible = view();
    for (const auto& [key, other] : _others) {
        if (other)
            other->setActive(spanOf(other->anchoredPosition(), other->size()).overlaps(visible));
    }
    if (farceRefreshAll)
        FarceRefreshAll();

    for (const SharedItem& item : std::vector(_shown)) {
        if (!spanOf(*item).overlaps(visible))
            detach(item);
    }

    // The items are in the order of their starts, so none before this one can reach into the view.
    const float earliest = visible.start - (isHorizontal ? _largestItem.x : _largestItem.y);
    // For a view that starts at 200 and a largest length of 150, the search begins with items that
    // start at 50; an earlier one ends before 200. This needs _items sorted by start.
    const auto startOf = [&](const SharedItem& item) { return spanOf(*item).start; };
    size_t next = std::ranges::lower_bound(_items, earliest, {}, startOf) - _items.begin();
    for (; next < _items.size() && startOf(_items[next]) < visible.end; ++next) {
        // The item is held by a copy because onItemInit, called from attach, may change _items.
        if (const SharedItem item = _items[next]; spanOf(*item).overlaps(visible))
            attach(item);
    }
}

void RefreshPool::FarceRefreshAll() {
    for (const SharedItem& item : std::vector(_shown)) {
        if (item->obj)
            onItemInit(*item->obj, item->key, item->index);
    }
}

std::vector<RefreshPool::Item> RefreshPool::GetAllVisibleItem() const {
    std::vector<Item> items;
    for (const SharedItem& item : _shown)
        items.push_back(*item);
    return items;
}

Vec2 RefreshPool::GetItemPosition(const std::string& key, int index) const {
    const SharedItem item = find(key, index);
    return item ? item->pos : Vec2(0);
}

std::optional<RefreshPool::Item> RefreshPool::GetCenterItem(const std::string& key) const {
    // Ranks by distance from the view's middle, then by listPosition, so of two equally near items
    // the earlier one wins. Items without a node are not considered.
    const auto rank = [&](const Item& item) {
        // In a vertical list the point that counts lies half an item above its top edge.
        const float point = isHorizontal ? item.pos.x + item.size.x / 2 : -item.pos.y - item.size.y / 2;
        return std::pair(std::abs(point - (view().start + view().end) / 2), item.listPosition);
    };
    std::optional<Item> nearest;
    for (const SharedItem& item : _shown) {
        if (item->key == key && (!nearest || rank(*item) < rank(*nearest)))
            nearest = *item;
    }
    return nearest;
}

// Vertical positions run downwards as negative y: y = -120 with a height of 50 becomes the span
// from 120 to 170.
RefreshPool::Span RefreshPool::spanOf(Vec2 pos, Vec2 size) const {
    return isHorizontal ? Span{pos.x, pos.x + size.x} : Span{-pos.y, size.y - pos.y};
}

RefreshPool::Span RefreshPool::view() const {
    // Scrolling moves the content against the view, hence the minus: a content at y = 200 in a
    // viewport 600 high shows 200 to 800.
    return spanOf(-_content->anchoredPosition(), _content->parent()->size());
}

Vec2 RefreshPool::placeAfterPredecessor(int listPosition) const {
    return placeAt(listPosition == 0 ? startSpace : spanOf(*_items[listPosition - 1]).end + space);
}

RefreshPool::SharedItem RefreshPool::find(const std::string& key, int index) const {
    const auto found =
        std::ranges::find_if(_items, [&](const SharedItem& item) { return item->index == index && item->key == key; });
    return found == _items.end() ? nullptr : *found;
}

void RefreshPool::insert(Item item) {
    const int listPosition = item.listPosition;
    _largestItem = glm::max(_largestItem, item.size);
    _items.insert(_items.begin() + listPosition, std::make_shared<Item>(std::move(item)));
    renumberFrom(listPosition);
}

void RefreshPool::renumberFrom(int listPosition) {
    for (; listPosition < std::ssize(_items); ++listPosition)
        _items[listPosition]->listPosition = listPosition;
}

void RefreshPool::move(Item& item, Vec2 pos, const OnItemRefreshPos& onRefresh) {
    item.pos = pos;
    if (item.obj && onRefresh)
        onRefresh(*item.obj, item.key, item.index, pos);
    else if (item.obj)
        item.obj->setAnchoredPosition(pos);
}

void RefreshPool::closeUpFrom(int listPosition, const OnItemRefreshPos& onRefresh) {
    for (; listPosition < std::ssize(_items); ++listPosition)
        move(*_items[listPosition], placeAfterPredecessor(listPosition), onRefresh);
}

// An emptied list leaves nothing to scroll through.
void RefreshPool::fitContent() {
    if (!_content)
        return;
    const float length = _items.empty() ? 0 : spanOf(*_items.back()).end + endSpace;
    if (isHorizontal)
        _content->setWidth(length);
    else
        _content->setHeight(length);
}

void RefreshPool::sortItems() {
    // Top to bottom and then left to right in a vertical list, the other way round in a horizontal
    // one. Being stable, the sort leaves items at the same position in their previous order.
    std::ranges::stable_sort(_items, {}, [&](const SharedItem& item) {
        return isHorizontal ? std::pair(item->pos.x, -item->pos.y) : std::pair(-item->pos.y, item->pos.x);
    });
    renumberFrom(0);
}

void RefreshPool::attach(const SharedItem& item) {
    if (item->obj)
        return;
    Kind& kind = _kinds.at(item->key);
    while (!item->obj && !kind.spares.empty()) {
        item->obj = kind.spares.back();
        kind.spares.pop_back();
    }
    if (!item->obj && !kind.model)
        return logError("RefreshPool: the template \"{}\" is missing", item->key);
    if (!item->obj)
        item->obj = kind.model->clone(_content);

    // A spare still carries the name, place and size of its last item, so these are set anew
    // before onItemInit sees the node.
    Node& obj = *item->obj;
    obj.setName(toText(item->listPosition));
    hangFromTopLeft(obj);
    obj.setLocalScale(Vec3(1));
    obj.setAnchoredPosition(item->pos);
    resizeNode(*item);
    obj.setActive(true);
    std::erase(_shown, item);
    _shown.push_back(item);
    onItemInit(obj, item->key, item->index);
}

// The argument must not refer to an element of _shown itself, since the erase would move or
// destroy it; callers pass a copy. The node is taken out before the callback, so isShow is already
// false there.
void RefreshPool::detach(const SharedItem& item) {
    std::erase(_shown, item);
    const Ref<Node> obj = std::exchange(item->obj, {});
    if (!obj)
        return;
    obj->setActive(false);
    _kinds.at(item->key).spares.push_back(obj);
    onRemoveCallBack(item->key, item->listPosition);
}

void RefreshPool::resizeNode(const Item& item) const {
    const int across = isHorizontal ? 1 : 0;
    Node& obj = *item.obj;
    Vec2 delta = item.size;
    // With both anchors together the size delta is the node's whole extent, so a 0 would make it
    // vanish; the current value is kept instead. With the anchors apart, 0 is applied as it is.
    if (delta[across] == 0 && obj.anchorMin()[across] == obj.anchorMax()[across])
        delta[across] = obj.sizeDelta()[across];
    obj.setSizeDelta(delta);
}

} // namespace app
