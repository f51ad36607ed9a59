// Components that turn a scroll view with a grid on its content into a pager, which settles on a page after each drag.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace app {

/// It pages along the axis that its scroll view scrolls, once `SetChildCount` or `Reset` has placed the pages.
/// A position is the content's x, or minus its y.
class SnappingPager : public engine::Component, public engine::DragHandler {
public:
    static void describe(engine::Schema<SnappingPager> schema);

    void Init();
    /// Also switches the grid off; the children keep their places.
    virtual void SetChildCount(int childCount);
    void Reset();
    /// A short drag of more than `force` turns one page; with 0 every drag settles on the nearest page.
    void SetDragForce(float force) { _flickDistance = force; }

    /// These wrap around, and are ignored during a drag.
    void MoveNext();
    void MovePrev();
    void MoveToIndex(int index);

    /// Each gives the position of a page, and calls `onCenter` with its index.
    float FindClosestPos(float currentPos) { return choose(currentPos, 0); }
    float MoveNextPos(float currentPos) { return choose(currentPos, 1); }
    float MovePrevPos(float currentPos) { return choose(currentPos, -1); }

    bool acceptsDrag(const engine::PointerEvent& event) const override {
        return _scroll && _scroll->acceptsDrag(event);
    }
    void onBeginDrag(const engine::PointerEvent&) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onStart() override { Init(); }
    void update() override;

    /// In screens a second.
    float centerSpeed = 9;
    engine::Callback<void(int index)> onCenter;

protected:
    virtual int countPages() const = 0;
    virtual base::LogLevel complaintLevel() const = 0;
    /// By default each cell of the grid comes to the middle, and there is one position more than there are pages.
    virtual std::vector<float> pagePositions(int pageCount) const;
    virtual float pageStep() const { return (_grid->cellSize + _grid->spacing)[axis()]; }

    int axis() const { return _scroll->horizontal ? 0 : 1; }

    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::GridLayoutGroup> _grid;

private:
    void placePages(int pageCount);
    float position() const;
    void setPosition(float position);
    float choose(float near, int pagesOn);
    bool canMove() const { return _grid && _pageCount > 0; }

    int _pageCount = 0;
    std::vector<float> _positions;
    std::optional<float> _target;    ///< While it glides.
    std::optional<float> _dragStart; ///< While it is dragged.
    float _flickDistance = 0;
};

/// Each child is a page. The content hangs from the middle of the viewport, and its movement is unrestricted.
class CenterOnChild : public SnappingPager {
    int countPages() const override { return _scroll->content->childCount(); }
    base::LogLevel complaintLevel() const override { return base::LogLevel::Error; }
};

/// A set number of pages; sideways they have a set width.
class PageControll : public SnappingPager {
public:
    static void describe(engine::Schema<PageControll> schema);

    void SetChildCount(int childCount) override;

    int pageCount = 0;
    float pageWidth = 0;

private:
    int countPages() const override { return pageCount; }
    base::LogLevel complaintLevel() const override { return base::LogLevel::Info; }
    std::vector<float> pagePositions(int count) const override;
    float pageStep() const override { return axis() == 0 ? pageWidth + _grid->spacing.x : SnappingPager::pageStep(); }
};

} // namespace app
