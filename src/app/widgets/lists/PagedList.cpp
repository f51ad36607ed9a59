/*
 * Runs a list that loads page by page and keeps what it has loaded under a key. Showing, reloading
 * and reaching the end each register a request and pass it to the owner's `fetch`, which answers
 * through `deliver` or `fail`. Answers that are no longer awaited are dropped there. A first page
 * or a refresh rebuilds the list, while further pages are added to it. The owner must set its
 * callbacks before the list is first shown or reloaded.
 */
#include "app/widgets/lists/PagedList.h"

#include "app/widgets/clicks/ClickListener.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextGraphic.h"

using namespace engine;

namespace app {

void PagedList::describe(Schema<PagedList> schema) {
    // The paging settings sit inside `pages` and not in the component itself, so each is exposed
    // through a getter and a setter made from its member pointer.
    const auto setting = [&]<class Value>(Value Pagination::*member) {
        return std::pair([member](PagedList& list) { return list.pages.*member; },
                         [member](PagedList& list, Value value) { list.pages.*member = value; });
    };
    const auto [pageSize, setPageSize] = setting(&Pagination::pageSize);
    const auto [firstPage, setFirstPage] = setting(&Pagination::firstPage);
    const auto [shortPage, setShortPage] = setting(&Pagination::shortPage);
    schema.property("pageSize", pageSize, setPageSize)
        .property("firstPage", firstPage, setFirstPage)
        .choice("shortPage", shortPage, setShortPage,
                {{"GoesOn", ShortPage::GoesOn}, {"EndsIfFirst", ShortPage::EndsIfFirst}, {"Ends", ShortPage::Ends}})
        .field("pullsToRefresh", &PagedList::pullsToRefresh)
        .field("loadsMore", &PagedList::loadsMore)
        .field("emptyState", &PagedList::emptyState)
        .field("failedState", &PagedList::failedState)
        .field("loadingState", &PagedList::loadingState);
}
REGISTER_COMPONENT(PagedList);

// Not left to the creation hook: a page may fill a list that has never been shown.
void PagedList::connectScrollView() {
    if (pullsToRefresh)
        scroll().SetTopRefresh();
    if (loadsMore)
        scroll().SetBottomRefresh();
    // Runs at every show and reload. The callbacks are assigned and not added, so repeated calls
    // do not pile them up.
    scroll().doRefresh = bind(&PagedList::onPull);
    // A failed first page is tried again by a tap on the notice as well as by a pull, as every such notice says.
    if (failedState) {
        constexpr float safeTime = 1;
        ClickListener::Get(failedState, safeTime).onClick = bind([this](Node&) {
            if (!pages.isLoading())
                reload(PageLoad::Refresh);
        });
    }
    if (cells() && bindRow)
        cells()->onInitializeItem = bind([this](Node& cell, int index) { bindRow(cell, index, rows()[index]); });
}

void PagedList::show(std::string key) {
    connectScrollView();
    // Must come before `select`, after which `loaded` speaks of the new key. The offset is kept
    // only if those rows were on screen. A list pulled down to -40 is remembered at 0, and one
    // scrolled to 300 at 300.
    if (LoadedPages* left = pages.loaded(); left && _isShowing)
        left->scrollOffset = std::max(scroll().content->anchoredPosition().y, 0.0f);
    pages.select(std::move(key));
    _firstUnavailable = false;
    endIndicators();

    const LoadedPages* cached = pages.loaded();
    rebuild(cached ? cached->scrollOffset : 0);
    // A cached list is shown as it was, with no request.
    if (!cached)
        send(PageLoad::First);
}

// Does not ask whether a load is already running. The tap on the notice and retryFailed test that
// before they call it.
void PagedList::reload(PageLoad load) {
    connectScrollView();
    scroll().StopBottomRefresh();
    send(load);
}

void PagedList::loadMore() {
    if (!loadsMore || pages.isLoading() || !pages.hasMore())
        return;
    scroll().StartBottomRefresh();
    send(PageLoad::More);
}

void PagedList::retryFailed() {
    // Holds only after a first page failed as unavailable. A failure for being signed out is not
    // tried again here.
    if (_firstUnavailable && !pages.isLoading())
        reload(PageLoad::Refresh);
}

void PagedList::clear() {
    pages.cache->clear();
    pages.cancel();
    endIndicators();
    rebuild(0);
}

void PagedList::onPull(bool isPullDown) {
    if (isPullDown) {
        if (pullsToRefresh)
            reload(PageLoad::Refresh);
        return;
    }
    // After a further page has failed, resting at the end would ask for it over and over. The hold
    // lasts until lateUpdate sees the list away from its end.
    if (!_retryHeldBack)
        loadMore();
    // The scroll view has shown its footer before asking.
    if (!pages.isLoading() || _lastLoad != PageLoad::More)
        scroll().StopBottomRefresh();
}

void PagedList::lateUpdate() {
    if (_retryHeldBack && !scroll().isPastEnd())
        _retryHeldBack = false;
}

void PagedList::send(PageLoad load) {
    _lastLoad = load;
    _firstUnavailable = false;
    const PageRequest request = pages.begin(load);
    // With rows already loaded nothing changes here, so a refresh leaves them in view while it
    // runs.
    if (loadingState && !pages.loaded())
        showState(false);
    // Comes last, since the owner may answer at once: by then the request is registered and the
    // loading notice is up.
    fetch(request);
}

bool PagedList::deliver(const PageRequest& request, const Json& newRows, Json extra) {
    if (!awaits(request))
        return false;
    // Taken before the new rows go in, as it is also the index of the first new one. With 20 rows
    // held and 10 added, `onRows` gets 20 and the count becomes 30.
    const int oldCount = rows().size();
    pages.take(request, newRows, std::move(extra));
    endIndicators();

    if (!request.isMore()) {
        // A list that was pulled down springs back by itself.
        rebuild(std::min(scroll().content->anchoredPosition().y, 0.0f));
    } else if (rows().size() > oldCount) {
        onRows(oldCount);
        if (UIWarpContent* list = cells()) {
            list->setDataCount(rows().size());
            list->refreshCurrentItem();
        }
    } else {
        onEndReached();
    }
    return true;
}

bool PagedList::fail(const PageRequest& request, ListFailure why) {
    if (!awaits(request))
        return false;
    // The load must be over before showState runs, or the loading notice could stay up beside the
    // failure.
    pages.cancel();
    _retryHeldBack = request.isMore();
    _firstUnavailable = why == ListFailure::Unavailable && !pages.loaded();
    endIndicators();
    sayWhy(why);
    // The notice appears only if nothing is loaded. When a refresh or a further page fails, the
    // rows stay.
    showState(true);
    return true;
}

void PagedList::sayWhy(ListFailure why) {
    const auto part = [this]<class T>(std::string_view path) -> T* {
        const Ref<Node> node = failedState ? failedState->find(path) : nullptr;
        return node ? node->findComponent<T>() : nullptr;
    };
    Image* icon = part.operator()<Image>("Badge/Icon");
    TextGraphic* text = part.operator()<TextGraphic>("Text");
    TextGraphic* hint = part.operator()<TextGraphic>("Hint");
    if (!icon || !text || !hint)
        return;
    // Saved once, before the first change, so that the template's own icon and words can return
    // after a signed-out failure.
    if (!_unavailableLook)
        _unavailableLook = FailedLook{icon->sprite(), text->text(), hint->text()};
    const bool signedOut = why == ListFailure::SignedOut;
    icon->setSprite(signedOut ? Sprite::load("icon:person") : _unavailableLook->icon);
    text->setText(signedOut ? "登录后可以查看" : _unavailableLook->text);
    hint->setText(signedOut ? "点击登录" : _unavailableLook->hint);
}

Json PagedList::rows() const {
    // An empty array stands in when nothing is loaded, so callers can ask for the size without a
    // test.
    return pages.loaded() ? pages.loaded()->rows : Json::array();
}

Json PagedList::extra() const {
    return pages.loaded() ? pages.loaded()->extra : Json();
}

void PagedList::removeRow(int index) {
    if (index < 0 || index >= rows().size())
        return;
    rows().removeAt(index);
    if (UIWarpContent* list = cells())
        list->DelItem(index);
    else
        onRows(0);
    // Removing the last row has to bring up the empty notice.
    showState(false);
}

void PagedList::redraw() {
    if (UIWarpContent* list = cells())
        list->setUpdateRectItem(list->getCurScrollPerLineIndex(), true);
    else
        onRows(0);
}

void PagedList::endIndicators() {
    scroll().StopBottomRefresh();
    scroll().HttpRequestComplateCallback(-1);
}

void PagedList::rebuild(float scrollOffset) {
    _isShowing = pages.loaded() != nullptr;
    scroll().content->setAnchoredY(scrollOffset);
    showState(false);
    onRows(0);
    // `onRows` runs the owner's code, which may destroy this list, hence the test. Lists without
    // recycled cells draw their rows in that callback alone.
    if (UIWarpContent* list = alive() ? cells() : nullptr)
        list->Init(rows().size());
}

// The empty notice needs a loaded list and the other two need none, so it never shows beside them.
// Each notice is optional.
void PagedList::showState(bool failed) {
    if (emptyState)
        emptyState->setActive(pages.loaded() && rows().empty());
    if (failedState)
        failedState->setActive(failed && !pages.loaded());
    if (loadingState)
        loadingState->setActive(!pages.loaded() && pages.isLoading());
}

} // namespace app
