/*
 * Shows a long list or grid with a limited number of cells that are reused as it scrolls. Init
 * finds the parts, sizes the content and listens to the scroll view. For a given first line,
 * setUpdateRectItem parks the cells outside the window, and createItem hands parked cells to items
 * that have none, or clones the template when none is parked. bindCell gives a cell its index,
 * name and place and calls onInitializeItem. Init has to come first, as setUpdateRectItem does
 * nothing until the list is built.
 */
#include "app/widgets/lists/UIWarpContent.h"

#include "app/widgets/lists/CellPlacement.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {
namespace {

constexpr float listDecelerationRate = 0.5f;
constexpr float moveSeconds = 1;
constexpr float paddingSeconds = 0.25f;

std::string cellName(int index) {
    return (index < 10 ? "0" : "") + toText(index);
}

} // namespace

void UIWarpContent::describe(Schema<UIWarpContent> schema) {
    schema
        .choice("arrangement", &UIWarpContent::arrangement,
                {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}})
        .field("maxPerLine", &UIWarpContent::maxPerLine)
        .field("cellWidth", &UIWarpContent::cellWidth)
        .field("cellHeight", &UIWarpContent::cellHeight)
        .field("cellWidthSpace", &UIWarpContent::cellWidthSpace)
        .field("cellHeightSpace", &UIWarpContent::cellHeightSpace)
        .field("paddingLeft", &UIWarpContent::paddingLeft)
        .field("paddingRight", &UIWarpContent::paddingRight)
        .field("paddingTop", &UIWarpContent::paddingTop)
        .field("paddingBottom", &UIWarpContent::paddingBottom)
        .field("widthMatchParent", &UIWarpContent::widthMatchParent)
        .field("differItem", &UIWarpContent::differItem)
        .field("isCenter", &UIWarpContent::isCenter)
        .field("isNotReuse", &UIWarpContent::isNotReuse)
        .field("viewCount", &UIWarpContent::viewCount)
        .field("scrollRect", &UIWarpContent::scrollRect)
        .field("content", &UIWarpContent::content)
        .field("goItemTemplate", &UIWarpContent::goItemTemplate)
        .field("unDestroyItemArr", &UIWarpContent::unDestroyItemArr);
}
REGISTER_COMPONENT(UIWarpContent);

void UIWarpContent::Init(int dataCount) {
    if (!findParts()) {
        return logError("异常:请检测<{}>的scrollRect、content、goItemTemplate是否设置 {} _{}_{}", node().name(),
                        bool(scrollRect), bool(content), bool(goItemTemplate));
    }
    // Clearing drops the cached positions, which fitToView can outdate by changing the cell width
    // and paddings. _isBuilt has to be set before the last call, which returns at once without it.
    ClearWarpItem();
    scrollRect->decelerationRate = listDecelerationRate;
    fitToView();
    _dataCount = std::max(dataCount, 0);
    resizeContent();
    takeOverScrolling();
    _isBuilt = true;
    setUpdateRectItem(isNotReuse ? 0 : getCurScrollPerLineIndex(), false);
}

bool UIWarpContent::findParts() {
    if (!scrollRect)
        scrollRect = node().component<ScrollRect>();
    if (!content && scrollRect)
        content = scrollRect->content;
    return scrollRect && content && goItemTemplate;
}

void UIWarpContent::fitToView() {
    const Vec2 view = node().size();
    // A view 1000 high with steps of 200 and no header margin needs 5 lines, plus one because a
    // scrolled view can cut a line at both ends. With one cell per line, a viewCount of 20 drops
    // to 6, while a smaller one is kept. Testing step guards the division.
    if (const float step = cellHeight + cellHeightSpace; isVertical() && view.y >= cellHeight && step > 0)
        viewCount = std::min(viewCount, perLine() * (ceilToInt((view.y + headerMargin()) / step) + 1));
    if (widthMatchParent) {
        cellWidth = view.x;
        cellWidthSpace = 0;
    }
    if (!isCenter)
        return;

    const auto margin = [&](float room, float cell, float gap) {
        // The cell width has to be final before this runs. Three cells of 200 with gaps of 10 in a
        // room of 751 leave 131, and whole-number halving gives 65.
        return static_cast<float>(truncateToInt(room - cell * perLine() - gap * (perLine() - 1)) / 2);
    };
    if (isVertical())
        paddingLeft = paddingRight = margin(view.x, cellWidth, cellWidthSpace);
    else
        paddingTop = paddingBottom = margin(view.y, cellHeight, cellHeightSpace);
}

void UIWarpContent::resizeContent() {
    if (content && isVertical())
        content->setHeight(contentLength(_dataCount));
    else if (content)
        content->setWidth(contentLength(_dataCount));
}

void UIWarpContent::takeOverScrolling() {
    Signal<Vec2>& moved = scrollRect->onValueChanged;
    moved.set(bind([this](Vec2 position) { onValueChange(position); }));
    if (auto* refreshing = node().findComponent<CustomScrollRect>())
        moved.add(refreshing->bind(&CustomScrollRect::ScrollValueChanged));
    moved.add(bind(&UIWarpContent::followScrolling));
}

void UIWarpContent::ClearWarpItem() {
    findParts();
    _isBuilt = false;
    _positions.clear();
    _cells.clear();
    _parked.clear();
    if (!content)
        return;
    for (const Ref<Node>& child : content->childList()) {
        if (child && child != goItemTemplate && std::ranges::count(unDestroyItemArr, child->name()) == 0) {
            child->setActive(false);
            child->destroyAtFrameEnd();
        }
    }
}

void UIWarpContent::clearUnUseItem() {
    // With 9 cells and a viewCount of 6, the last 3 go. A negative viewCount counts as 0, or the
    // loop would pop from an empty container.
    while (std::ssize(_cells) > std::max(viewCount, 0)) {
        _parked.push_back(_cells.back());
        _cells.pop_back();
    }
    for (const Ref<UIWarpContentItem>& cell : std::exchange(_parked, {})) {
        if (cell)
            cell->node().destroy();
    }
}

void UIWarpContent::setDataCount(int count) {
    if (count < 0 || (count == _dataCount && insetHeightDic.empty()))
        return;
    _dataCount = count;
    findParts();
    resizeContent();
}

void UIWarpContent::AddItem(int dataIndex) {
    if (dataIndex < 0 || dataIndex > _dataCount)
        return;
    setDataCount(_dataCount + 1);
    // Inserting at 3 turns the cells 3 to 7 into 4 to 8 and leaves 3 free for the new item. The
    // copy lets a binder change _cells meanwhile.
    for (const Ref<UIWarpContentItem>& cell : std::vector(_cells)) {
        if (cell && cell->Index() >= dataIndex)
            bindCell(*cell, cell->Index() + 1);
    }
    refreshCurrentItem();
}

void UIWarpContent::DelItem(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= _dataCount)
        return;
    // Compared before the count drops. If 4 items had 4 cells, no item without a cell can slide
    // in, so the removed node is destroyed; otherwise its cell is parked for reuse.
    const bool everyItemHadACell = std::ssize(_cells) >= _dataCount;
    setDataCount(_dataCount - 1);
    if (const Ref<Node> removed = getNodeWithIndex(dataIndex); removed && everyItemHadACell)
        removed->destroy();
    parkCells([=](int index) { return index == dataIndex; });
    for (const Ref<UIWarpContentItem>& cell : std::vector(_cells)) {
        if (cell && cell->Index() > dataIndex)
            bindCell(*cell, cell->Index() - 1);
    }
    refreshCurrentItem();
}

void UIWarpContent::refresh() {
    if (content)
        content->setAnchoredY(0);
    refreshForIndex(0);
}

void UIWarpContent::refreshForIndex(int index) {
    // With all cells parked, the items in the window are bound afresh through createItem. The
    // index matters only with isNotReuse; otherwise the scroll position picks the line.
    parkCells([](int) { return true; });
    setUpdateRectItem(isNotReuse ? index : getCurScrollPerLineIndex(), true);
}

void UIWarpContent::setUpdateRectItem(int scrollPerLineIndex, bool needResetData) {
    if (!_isBuilt || (scrollPerLineIndex < 0 && isVertical() && paddingTop > cellHeight))
        return;
    _firstLine = std::max(scrollPerLineIndex, 0);
    const int start = viewCount < _dataCount ? _firstLine * perLine() : 0;
    const auto end = [&] { return std::min(start + viewCount, _dataCount); };
    parkCells([&](int index) { return index < start || index >= end(); });

    // A binder may change the list, so its state is read anew for each item.
    for (int index = start; _isBuilt && index < end(); ++index) {
        const Ref<Node> cell = getNodeWithIndex(index);
        if (!cell)
            createItem(index);
        else if (needResetData)
            bindCell(cell->require<UIWarpContentItem>(), index);
    }
    // Hiding waits until here so that a cell reused in this pass is not switched off and on again.
    for (const Ref<UIWarpContentItem>& spare : std::deque(_parked)) {
        if (spare)
            spare->node().setActive(false);
    }
}

void UIWarpContent::parkCells(const std::function<bool(int)>& leaves) {
    for (auto cell = _cells.rbegin(); cell != _cells.rend(); ++cell) {
        if (*cell && leaves((*cell)->Index())) {
            bindCell(**cell, UIWarpContentItem::parked);
            // The slot is emptied here and erased after the loop, since erasing now would upset
            // the reverse iterators.
            _parked.push_back(std::exchange(*cell, {}));
        }
    }
    std::erase(_cells, nullptr);
}

void UIWarpContent::createItem(int dataIndex) {
    Ref<UIWarpContentItem> cell;
    // The pop also follows the round that finds a cell, which takes that cell out of the queue;
    // empty references are dropped on the way.
    for (; !cell && !_parked.empty(); _parked.pop_front())
        cell = _parked.front();

    const bool isNew = !cell;
    if (isNew && (!goItemTemplate || !content))
        return logError("异常。addChild(goItemTemplate = null && content = null)");
    if (isNew) {
        Node& added = goItemTemplate->clone(content);
        hangFromTopLeft(added);
        if (widthMatchParent || added.anchorMin().x != added.anchorMax().x)
            added.setWidth(cellWidth);
        cell = added.ensureComponent<UIWarpContentItem>();
    }
    _cells.push_back(cell);
    cell->node().setActive(true);
    if (isNew)
        onItemInit(cell->node());
    if (cell)
        bindCell(*cell, dataIndex);
}

void UIWarpContent::bindCell(UIWarpContentItem& cell, int index) {
    Node& go = cell.node();
    // Index, name, place and any height of its own are set before the binder runs, so it can rely
    // on them. A negative index gets no further than the place.
    cell._index = index;
    go.setName(cellName(index));
    go.setAnchoredPosition(getLocalPositionByIndex(index));
    if (index < 0 || !onInitializeItem)
        return;
    if (differItem && InfoList && index < std::ssize(*InfoList))
        go.setHeight((*InfoList)[index].Height);
    guarded([&] { onInitializeItem(go, index); });
}

float UIWarpContent::headerMargin() const {
    const auto* refreshing = node().findComponent<CustomScrollRect>();
    const bool counts = isVertical() && !differItem && insetHeightDic.empty();
    return counts && refreshing && refreshing->hasTopRefresh() ? refreshing->topRefMargin : 0;
}

int UIWarpContent::getCurScrollPerLineIndex() const {
    if (!content)
        return 0;
    // Past either end the view shows no more than it does at that end.
    const int axis = isVertical() ? 1 : 0;
    // Scrolling forward raises y but lowers x, hence the sign. With a content of 2000 and a view
    // of 800, the range is 0 to 1200; the max keeps the bounds of clamp in order when the content
    // is shorter than the view.
    const float scrolled = isVertical() ? content->anchoredPosition().y : -content->anchoredPosition().x;
    const float furthest = std::max(content->size()[axis] - node().size()[axis], 0.0f);
    return lineAt(std::clamp(scrolled, 0.0f, furthest) - headerMargin());
}

void UIWarpContent::followScrolling() {
    if (!isNotReuse && getCurScrollPerLineIndex() != _firstLine)
        refreshCurrentItem();
}

// Remembered positions go stale when a padding, cell size or spacing changes, so such a change has
// to clear _positions, as SetPaddingTop does.
Vec3 UIWarpContent::getLocalPositionByIndex(int index) {
    auto known = _positions.find(index);
    if (known == _positions.end())
        known = _positions.emplace(index, positionOf(index)).first;
    return {known->second, 0};
}

Ref<Node> UIWarpContent::getNodeWithIndex(int index) const {
    const auto found = std::ranges::find_if(_cells, [=](const auto& cell) { return cell && cell->Index() == index; });
    return found == _cells.end() ? nullptr : &(*found)->node();
}

void UIWarpContent::moveToIndexCell(int index) {
    if (!findParts())
        return;
    const Vec3 cell = getLocalPositionByIndex(index);
    _move.kill();
    // A cell at y = -600 needs the content at 600 to reach the top. In a horizontal list, a cell
    // at x = 410 with a gap of 20 gives -400, which leaves half a gap before the cell.
    _move = isVertical() ? tween(content).anchoredY(-cell.y, moveSeconds)
                         : tween(content).anchoredX(cellWidthSpace / 2 - cell.x, moveSeconds);
    _move.onComplete(bind([this, index] {
        scrollRect->stopMovement();
        // In a horizontal list of 10 items this is index 7: moveSeconds after arriving, the
        // content is set to the resting place of ResetContentX.
        if (!isVertical() && index + 3 == _dataCount)
            callAfter(moveSeconds, &UIWarpContent::ResetContentX);
    }));
    if (getCurScrollPerLineIndex() != _firstLine)
        refreshCurrentItem();
}

void UIWarpContent::stopMove() {
    _move.kill();
    if (scrollRect)
        scrollRect->stopMovement();
}

void UIWarpContent::ResetContentX() {
    constexpr float restingX = 4;
    if (isVertical() || !content)
        return;
    content->setAnchoredX(restingX);
    refreshCurrentItem();
}

void UIWarpContent::SetPaddingTop(float top) {
    // Old minus new: from 100 to 0 the children glide up by 100 and the list returns to its top;
    // from 0 to 100 they drop by 100 at once and the scroll position stays.
    const float shift = std::exchange(paddingTop, top) - top;
    logInfo("offset: {}", shift);
    _positions.clear();
    // Shifts add up, so one that is still on its way has to arrive first.
    for (const Tween& running : std::exchange(_paddingShifts, {}))
        running.complete();
    findParts();
    if (!content)
        return;

    resizeContent();
    if (shift >= 0)
        content->setAnchoredY(0);
    for (Node* child : content->children()) {
        const float target = child->anchoredPosition().y + shift;
        if (shift > 0)
            _paddingShifts.push_back(tween(*child).anchoredY(target, paddingSeconds));
        else
            child->setAnchoredY(target);
    }
}

void UIWarpContent::removeCotentHeight() {
    if (content)
        content->setHeight(0);
}

void UIWarpContent::onDestroy() {
    // This empties the list itself, so anything else that uses it loses the heights too.
    if (InfoList)
        InfoList->clear();
}

} // namespace app
