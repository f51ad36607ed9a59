/*
 * Joins a paged list to the request that a derived page describes in callFor(). onCreate() makes
 * SendRequest() the list's fetch, so showing a category is enough: the category becomes the list's
 * key and comes back in the PageRequest. SendRequest() then adjusts the call to whether the page
 * is in view.
 */
#include "app/home/library/CategoryPage.h"

#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

void CategoryPage::onCreate() {
    list().fetch = bind(&CategoryPage::SendRequest);
    list().onEndReached = [] { showToast("到底了哦!"); };
}

void CategoryPage::show(std::string category) {
    list().show(std::move(category));
}

void CategoryPage::showFromTop() {
    node().require<ScrollRect>().content->setAnchoredY(0);
    show(curCategoryValue());
}

StringMap CategoryPage::parametersOf(const PageRequest& request) {
    const ApplicationData& data = ApplicationData::Instance();
    return {{"in_review", data.inReviewParameter()},
            {"size", toText(request.size)},
            {"category", request.key},
            {"page", toText(request.page)},
            {"instrument", toText(data.instrumentTypeInt())}};
}

void CategoryPage::SendRequest(const PageRequest& request) {
    PageCall call = callFor(request);
    if (!isInView) {
        // isInView is read when a request is sent, so its owner sets it before show(). A later
        // change affects the next request, not one under way.
        call.spinnerText.reset();
        call.refusedToast = call.failedToast = "";
    }
    fetchPage(list(), request, std::move(call));
}

} // namespace app
