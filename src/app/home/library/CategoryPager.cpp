/*
 * Loads a list of categories and moves a few pages along a strip to show them. onEnable() starts a
 * load when the instrument has changed, and onCategories() passes a good reply to
 * showCategories(), which resets tabs, strip and pages. Tab taps and swipes meet in moveToItem(),
 * which slides the strip. UpdateData() runs after a reset and after a completed slide, and places
 * the pages around curHorizontalIndex.
 */
#include "app/home/library/CategoryPager.h"

#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/home/library/PagerRules.h"
#include "app/net/ApiManager.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

void CategoryPager::describe(Schema<CategoryPager> schema) {
    schema.field("strip", &CategoryPager::_scroll)
        .field("pages", &CategoryPager::_pages)
        .field("tabBar", &CategoryPager::tabBar)
        .field("titleBar", &CategoryPager::titleBar)
        .field("failedState", &CategoryPager::_failedState)
        .field("loadingState", &CategoryPager::_loadingState)
        .handler("retry", &CategoryPager::SendDataCategoriesRequest);
}

void CategoryPager::onCreate() {
    // One cache, that of the first page, serves them all.
    for (const Ref<CategoryPage>& page : _pages)
        page->list().pages.cache = _pages.front()->list().pages.cache;
    ClickListener::Get(titleBar).OnDoubleClick(bind(&CategoryPager::onTopDoubleClick));
    // onDragEnded() subtracts this from a time of the same clock to get the length of the swipe.
    _scroll->onScrollBeginDrag = bind([this] { startDragTime = Time::now(Clock::Real); });
    _scroll->onScrollEndDrag = bind(&CategoryPager::onDragEnded);
}

void CategoryPager::onEnable() {
    const int instrument = ApplicationData::Instance().instrumentTypeInt();
    // curInstrument is empty at first, so the first call goes on to load. Coming back with the
    // same instrument ends here and keeps categories and position.
    if (std::exchange(curInstrument, instrument) == instrument)
        return;
    // The former instrument's categories go at once. The empty array also makes the request below
    // switch on the loading state.
    showCategories(Json::array());
    SendDataCategoriesRequest();
}

void CategoryPager::SendDataCategoriesRequest() {
    // A retry or a change of instrument replaces the request under way, so a late reply cannot
    // overwrite newer categories.
    if (_request)
        _request->Cancel();
    const StringMap fields{{"in_review", ApplicationData::Instance().inReviewParameter()},
                           {"size", "20"},
                           {"page", "0"},
                           {"instrument", toText(*curInstrument)}};
    // A slow server would otherwise leave a blank page under the search bar until the reply or the time-out. Without
    // a network the reply comes before the request is sent, so the states are set first.
    _loadingState->setActive(_categoriesArray.empty());
    _failedState->setActive(false);
    _request = APIRequest::Create(kAPIPianoUrl)->Send(Post, _source.path, fields, bind(&CategoryPager::onCategories));
}

void CategoryPager::onCategories(const APIReply& reply) {
    // A cancelled request must not touch the states, which by then belong to the one that replaced
    // it.
    if (reply.aborted())
        return;
    _loadingState->setActive(false);
    if (reply.ok())
        showCategories(_source.member ? reply.data()[_source.member] : reply.data());
    else
        showToast(reply.isSuccess ? "加载失败" : "网络错误");
    // The array decides here, not the reply. A failed reload with categories in place gives just
    // the message, while a good reply without categories leads to the failed state too.
    _failedState->setActive(_categoriesArray.empty());
}

void CategoryPager::showCategories(Json categories) {
    _categoriesArray = std::move(categories);
    _failedState->setActive(false);
    // A slide under way would go on moving the strip towards an old index. Its completion, which
    // allows dragging again, is not relied on, so the next line does that.
    _slide.kill();
    _scroll->horizontal = true;
    curHorizontalIndex = 0;
    // Five categories on a page 400 wide give a strip of 2000.
    strip().setWidth(pageWidth() * _categoriesArray.size());
    strip().setAnchoredX(0);

    std::vector<std::string> labels;
    for (const Json& category : _categoriesArray)
        labels.push_back(category["text"].asText());
    tabBar->nodeArray = _categoriesArray;
    tabBar->InitTabbar(std::move(labels), bind(&CategoryPager::onTabTapped));

    // UpdateData() touches just the pages it needs, which may be none, so all are hidden and
    // emptied first.
    for (const Ref<CategoryPage>& page : _pages) {
        page->node().setActive(false);
        page->list().clear();
    }
    UpdateData();
}

void CategoryPager::UpdateData() {
    const int count = _categoriesArray.size();
    const int first = PagerRules::windowStart(curHorizontalIndex, count);
    // Neighbouring categories fall on different pages: with three pages, 4, 5 and 6 have pages 1,
    // 2 and 0. When the window moves on to 5, 6 and 7, only page 1 changes, from 4 to 7. The upper
    // bound keeps a short list from being overrun.
    for (int index = first; index < std::min(first + PagerRules::pageCount, count); ++index) {
        CategoryPage& page = pageOf(index);
        // Set before show() below, whose request reads it.
        page.isInView = index == curHorizontalIndex;
        page.node().setWidth(pageWidth());
        page.node().setAnchoredX(pageWidth() * index);
        page.node().setActive(true);
        // A page whose load failed tries again.
        const Pagination& pages = page.list().pages;
        // A page that has its category, loaded or loading, is left alone.
        if (page.curCategoryValue() != valueAt(index) || !(pages.loaded() || pages.isLoading()))
            page.show(valueAt(index));
    }
}

void CategoryPager::onTabTapped(int index) {
    // A tap on the current tab is not counted and starts no slide.
    if (index == curHorizontalIndex)
        return;
    ApiManager::StatisticsData(_source.tabStatistic, _source.statisticSource);
    moveToItem(index, true);
}

void CategoryPager::onDragEnded() {
    // During a slide the strip's position comes from the tween, so it would say nothing about how
    // far the finger pulled.
    if (_slide.isPlaying())
        return;
    // With pages 400 wide and index 2, a strip at -900 gives 900 - 800 = 100, a pull towards the
    // next category; at -750 it gives -50, towards the one before.
    const float pulled = -strip().anchoredPosition().x - pageWidth() * curHorizontalIndex;
    // A step of 0 goes through moveToItem() as well, which slides the strip back into place.
    moveToItem(curHorizontalIndex + PagerRules::swipeStep(Time::now(Clock::Real) - startDragTime, pulled), false);
}

void CategoryPager::moveToItem(int index, bool isTabClick) {
    constexpr float slideSeconds = 0.3f;
    // This also makes the -1 of GetCategoryIndexFromCategoryValue() harmless to pass on.
    if (index < 0 || index >= _categoriesArray.size())
        return;
    curHorizontalIndex = index;
    if (!isTabClick)
        tabBar->ChangeTabFormIndex(index);

    // Dragging is off until the slide is complete, as both would move the strip.
    _scroll->horizontal = false;
    _slide.kill();
    _slide = tween(strip()).anchoredX(-pageWidth() * index, slideSeconds).onComplete(bind([this] {
        _scroll->horizontal = true;
        UpdateData();
    }));
}

void CategoryPager::onTopDoubleClick() {
    if (_categoriesArray.empty())
        SendDataCategoriesRequest();
    else if (!_slide.isPlaying())
        pageOf(curHorizontalIndex).showFromTop();
}

int CategoryPager::GetCategoryIndexFromCategoryValue(const std::string& value) const {
    for (int index = 0; index < _categoriesArray.size(); ++index) {
        if (valueAt(index) == value)
            return index;
    }
    return -1;
}

} // namespace app
