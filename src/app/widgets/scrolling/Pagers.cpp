/*
 * Turns the scroll view on the same node into a pager. `SetChildCount` or `Reset` lists the page
 * positions, and until then moves are ignored. Drags and move calls only choose a `_target`,
 * towards which `update` glides at a constant speed. Beginning a drag drops the target, and
 * releasing it chooses a new one. `onCenter` is told when a page is chosen, not when it is
 * reached.
 */
#include "app/widgets/scrolling/Pagers.h"

#include "engine/graphics/Canvas.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace app {
namespace {

constexpr float longestGlide = 1800;

} // namespace

void SnappingPager::describe(Schema<SnappingPager> schema) {
    schema.field("centerSpeed", &SnappingPager::centerSpeed);
}

void SnappingPager::Init() {
    // A found grid marks success; after a failure the next call tries again.
    if (_grid)
        return;
    _scroll = node().component<ScrollRect>();
    if (!_scroll || !_scroll->content)
        return writeLog(complaintLevel(), "CenterOnChild: No ScrollRect");
    _grid = _scroll->content->component<GridLayoutGroup>();
    if (!_grid)
        writeLog(complaintLevel(), "CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
}

void SnappingPager::SetChildCount(int childCount) {
    Init();
    if (!_grid)
        return;
    // The grid must place the children before it is switched off, because they keep these places.
    forceRebuildLayout(_grid->node());
    _grid->setEnabled(false);
    // The fitter takes its size from the grid.
    if (auto* fitter = _grid->node().findComponent<ContentSizeFitter>())
        fitter->setEnabled(false);
    placePages(childCount);
}

void SnappingPager::Reset() {
    Init();
    if (_grid)
        placePages(countPages());
}

void SnappingPager::placePages(int pageCount) {
    _pageCount = std::max(pageCount, 0);
    _positions = pagePositions(_pageCount);
}

std::vector<float> SnappingPager::pagePositions(int pageCount) const {
    std::vector<float> positions;
    // Cells of 600 with a spacing of 20 and 3 pages give -300, -920, -1540 and -2160.
    for (int page = 0; page <= pageCount; ++page)
        positions.push_back(-_grid->cellSize[axis()] / 2 - page * pageStep());
    return positions;
}

float SnappingPager::position() const {
    const Vec2 offset = _scroll->content->anchoredPosition();
    // The sign makes later pages lie at lower positions on both axes.
    return axis() == 0 ? offset.x : -offset.y;
}

void SnappingPager::setPosition(float position) {
    if (axis() == 0)
        _scroll->content->setAnchoredX(position);
    else
        _scroll->content->setAnchoredY(-position);
}

float SnappingPager::choose(float near, int pagesOn) {
    if (!canMove())
        return near;
    // Leaves out the extra position, so that a drag never settles on it.
    const auto pages = std::span(_positions).first(_pageCount);
    const auto nearest = std::ranges::min_element(pages, {}, [=](float page) { return std::abs(page - near); });
    // Adding the count keeps the index from going negative: one back from page 0 of 3 is (0 - 1 +
    // 3) % 3 = 2.
    const int index = (nearest - pages.begin() + pagesOn + _pageCount) % _pageCount;
    const float chosen = pages[index];
    onCenter(index);
    return chosen;
}

void SnappingPager::MoveNext() {
    // Counts from the page nearest to the current position, not from the target of a glide still
    // under way.
    if (canMove() && !_dragStart)
        _target = MoveNextPos(position());
}

void SnappingPager::MovePrev() {
    if (canMove() && !_dragStart)
        _target = MovePrevPos(position());
}

void SnappingPager::MoveToIndex(int index) {
    if (!canMove() || _dragStart || index < 0 || index >= std::ssize(_positions))
        return;
    _target = _positions[index];
    // A long way is cut short: from 0 to -5000 the content jumps to -3200 and glides the rest.
    if (std::abs(position() - *_target) > longestGlide)
        setPosition(*_target + longestGlide);
    onCenter(index);
}

void SnappingPager::onBeginDrag(const PointerEvent&) {
    _target.reset();
    if (canMove())
        _dragStart = position();
}

void SnappingPager::onEndDrag(const PointerEvent& event) {
    const std::optional<float> start = std::exchange(_dragStart, {});
    if (!start)
        return;
    const Vec2 travel = event.position - event.pressPosition;
    const float moved = axis() == 0 ? travel.x : -travel.y;
    // With a step of 600 and a force of 50, a drag of -80 turns to the next page and one of -30
    // returns to the start. From 600 on, the nearest page wins.
    const bool isFlick = _flickDistance != 0 && moved != 0 && std::abs(moved) < pageStep();
    const float step = std::abs(moved) > _flickDistance ? std::copysign(pageStep(), moved) : 0;
    _target = FindClosestPos(isFlick ? *start + step : position());
}

void SnappingPager::update() {
    if (!_target || !canMove())
        return;
    const Ref<CanvasScaler> scaler = node().componentInParents<CanvasScaler>();
    const float reach = (scaler ? scaler->referenceResolution() : Screen::size())[axis()] * centerSpeed * Time::delta();
    const float distance = *_target - position();
    // The scroll view's own inertia would otherwise pull against the glide.
    _scroll->stopMovement();
    // The last step lands exactly on the page and ends the glide, so it can't overshoot.
    if (std::abs(distance) <= reach)
        setPosition(*std::exchange(_target, {}));
    else
        setPosition(position() + std::copysign(reach, distance));
}

REGISTER_COMPONENT(CenterOnChild);

void PageControll::describe(Schema<PageControll> schema) {
    SnappingPager::describe(schema);
    schema.field("pageCount", &PageControll::pageCount).field("pageWidth", &PageControll::pageWidth);
}
REGISTER_COMPONENT(PageControll);

void PageControll::SetChildCount(int childCount) {
    // Stored because `Reset` reads the count back through `countPages`.
    pageCount = childCount;
    SnappingPager::SetChildCount(childCount);
}

std::vector<float> PageControll::pagePositions(int count) const {
    if (axis() != 0)
        return SnappingPager::pagePositions(count);
    std::vector<float> positions;
    // Gives exactly one position for each page, starting at 0.
    for (int page = 0; page < count; ++page) {
        positions.push_back(pageWidth * -page);
        logInfo("pageX: {}PageTotalCount: {}", positions.back(), count);
        logInfo("childrenPos.Add: {}", positions.back());
    }
    return positions;
}

} // namespace app
