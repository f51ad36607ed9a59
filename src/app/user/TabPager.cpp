/*
 * Turns pages that lie side by side in a scroll view. Tabs, drags and direct calls all end in
 * SwitchCurView, which keeps `_index`, the toggles and the content's position in step. A drag
 * stops a running turn when it begins and picks the page to settle on when it ends.
 */
#include "app/user/TabPager.h"

#include "app/widgets/lists/PagedList.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(TabPager);

void TabPager::describe(Schema<TabPager> schema) {
    ScrollRect::describe(schema);
    schema.field("tabs", &TabPager::_tabs)
        .field("flicks", &TabPager::_flicks)
        .field("turn-seconds", &TabPager::_turnSeconds)
        .handler("onTab", &TabPager::onTab);
}

void TabPager::onCreate() {
    SwitchCurView(0, 0);
}

void TabPager::onTab(bool isOn, Node& tab) {
    if (isOn)
        SwitchCurView(tab.siblingIndex(), _turnSeconds);
}

// An index outside the tabs, or that of a hidden tab, leaves `_index` as it was, but the turn
// still runs, so a drag past the last page slides back.
void TabPager::SwitchCurView(int viewType, float duration) {
    if (viewType >= 0 && viewType < std::ssize(_tabs) && _tabs[viewType]->node().activeSelf())
        _index = viewType;
    // The lists of a page load together, so one that failed then asks again once its tab is turned to.
    if (_index < content->childCount())
        for (const Ref<PagedList>& list : content->child(_index).componentsInChildren<PagedList>())
            list->retryFailed();
    for (int index = 0; const Ref<Toggle>& tab : _tabs) {
        const bool isCurrent = index++ == _index;
        // A notifying call would come back here through onTab.
        tab->setIsOnWithoutNotify(isCurrent);
        tab->node().at<Text>("Text").setBold(isCurrent);
    }
    _turn.kill();
    _turn = tween(content).anchoredX(-viewRect().size().x * _index, duration);
    if (duration <= 0)
        _turn.complete();
}

void TabPager::onBeginDrag(const PointerEvent& event) {
    ScrollRect::onBeginDrag(event);
    _turn.kill();
    _dragStart = Time::now(Clock::Real);
}

void TabPager::onEndDrag(const PointerEvent& event) {
    ScrollRect::onEndDrag(event);
    stopMovement();

    constexpr double shortestFlick = 0.05, longestFlick = 0.5;
    const double duration = Time::now(Clock::Real) - _dragStart;
    // Pages away from the current one: on page 1, 750 wide, an x of -1050 gives 0.4. That rounds
    // to 0, but as a flick of 0.2 seconds it turns one page.
    const float moved = -content->anchoredPosition().x / viewRect().size().x - _index;
    int pages = roundToInt(moved);
    if (_flicks && duration <= longestFlick)
        pages = duration <= shortestFlick ? 0 : (moved > 0) - (moved < 0);
    SwitchCurView(_index + pages, _turnSeconds);
}

} // namespace app
