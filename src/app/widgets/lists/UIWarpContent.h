// Shows a long list or grid in a scroll view with only a window of cells, which it binds anew as the view scrolls.
#pragma once

#include "app/widgets/lists/CellGrid.h"
#include "app/widgets/scrolling/CustomScrollRect.h"

#include <deque>
#include <unordered_map>

namespace app {

/// On every cell.
class UIWarpContentItem : public engine::Component {
public:
    static constexpr int parked = -20;

    int Index() const { return _index; }

private:
    friend class UIWarpContent;

    int _index = parked;
};

/// The screen owns the data. New data is `ClearWarpItem` and `Init`; one more page is `setDataCount` and
/// `refreshCurrentItem`. A cell's node is named after its index: "00" to "09", then "10".
class UIWarpContent : public engine::Component, public CellGrid {
public:
    static void describe(engine::Schema<UIWarpContent> schema);

    /// Destroys the content's children and binds the first window. It leaves the content where it is, and takes over
    /// the scroll view's value-changed event: listen through `onValueChange`.
    void Init(int dataCount);
    /// Destroys the content's children; nothing is bound until the next `Init`.
    void ClearWarpItem();
    /// Destroys the spare cells.
    void clearUnUseItem();

    void setDataCount(int count);
    int getDataCount() const { return _dataCount; }
    /// After the screen has changed its data by one item.
    void AddItem(int dataIndex);
    void DelItem(int dataIndex);

    /// Goes to the top and binds every cell again.
    void refresh();
    /// Binds every cell again, from that line or, if that is not where the view is, where it is.
    void refreshForIndex(int index);
    /// Binds the items in view that have no cell yet.
    void refreshCurrentItem() { setUpdateRectItem(getCurScrollPerLineIndex(), false); }
    void setUpdateRectItem(int scrollPerLineIndex, bool needResetData);

    int getCurScrollPerLineIndex() const;
    /// Remembered until the next `Init`, whatever happens to the sizes meanwhile.
    base::Vec3 getLocalPositionByIndex(int index);
    engine::Ref<engine::Node> getNodeWithIndex(int index) const;
    bool isExistDataByDataIndex(int dataIndex) const { return bool(getNodeWithIndex(dataIndex)); }
    /// In the order in which they were bound.
    const std::vector<engine::Ref<UIWarpContentItem>>& GetListItem() const { return _cells; }

    /// Scrolls there in a second.
    void moveToIndexCell(int index);
    void stopMove();
    void ResetContentX();
    /// Also moves all children of the content by the difference.
    void SetPaddingTop(float top);
    void addCotentHeight(std::map<int, int> heightArr) { insetHeightDic = std::move(heightArr); }
    void removeCotentHeight();

    void onDestroy() override;

    engine::Callback<void(engine::Node& go, int index)> onInitializeItem;
    /// Once for each new cell, before it is first bound.
    engine::Callback<void(engine::Node& go)> onItemInit;
    engine::Callback<void(base::Vec2 position)> onValueChange;

    /// By default the scroll view on this node, and its content.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Node> content;
    engine::Ref<engine::Node> goItemTemplate;
    /// The number of cells in the window. `Init` lowers it to what a vertical list's height needs.
    int viewCount = 5;
    bool widthMatchParent = false;
    /// Centres the lines across the list.
    bool isCenter = false;
    /// Scrolling then leaves the window where it is.
    bool isNotReuse = false;
    /// The names of the content's children that are never destroyed.
    std::vector<std::string> unDestroyItemArr;

private:
    bool findParts();
    void fitToView();
    void resizeContent();
    void takeOverScrolling();
    float headerMargin() const;
    void followScrolling();

    void createItem(int dataIndex);
    void bindCell(UIWarpContentItem& cell, int index);
    void parkCells(const std::function<bool(int index)>& leaves);

    bool _isBuilt = false;
    int _dataCount = 0;
    int _firstLine = -1;
    std::vector<engine::Ref<UIWarpContentItem>> _cells;
    std::deque<engine::Ref<UIWarpContentItem>> _parked;
    std::unordered_map<int, base::Vec2> _positions;
    engine::Tween _move;
    std::vector<engine::Tween> _paddingShifts;
};

} // namespace app
