/*
 * Fills one of two paged lists, collections or scores, and hides the other. IninData(),
 * showFailure() and load() all begin with start(), which clears both lists and returns the chosen
 * one. They then give that list a fetch that answers from an array in hand, reports a failure or
 * asks the server, and call show() last to set it going. The row binders and the delayed fetch are
 * free functions, as the library's front page uses them without this view.
 */
#include "app/home/earlier/MusicLibraryScrollView.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRecord.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

void MusicLibraryScrollView::describe(Schema<MusicLibraryScrollView> schema) {
    schema.field("collections", &MusicLibraryScrollView::_collections)
        .field("scores", &MusicLibraryScrollView::_scores);
}
REGISTER_COMPONENT(MusicLibraryScrollView);

PagedList& MusicLibraryScrollView::start(int pageType) {
    _collections->bindRow = [](Node& cell, int, const Json& collection) { bindEarlierCollection(cell, collection); };
    _scores->bindRow = [](Node& row, int, const Json& score) {
        bindEarlierScoreRow(row, score);
        // This link is added here and not in the shared binder, so the rows of the front page go
        // without it.
        openOnTap(row.at("NameText/Panel"), UIName::UserHomePage, {score["pusher_id"].asInt()});
    };

    node().setActive(true);
    PagedList& chosen = pageType == collectionsType ? *_collections : *_scores;
    // Both lists are cleared, not just the one that is hidden, so no rows of an earlier array or
    // search stay behind while the new fetch is under way.
    for (const Ref<PagedList>& list : {_collections, _scores}) {
        list->clear();
        list->node().setActive(list.get() == &chosen);
    }
    return chosen;
}

void MusicLibraryScrollView::IninData(int pageType, const Json& jsonArray) {
    PagedList& list = start(pageType);
    // The array is captured by value, since fetch can run after the caller's reference is gone. It
    // is complete, so the first request gets all of it and a request for more gets an empty Json.
    list.fetch = list.bind([&list, jsonArray](const PageRequest& request) {
        list.deliver(request, request.isMore() ? Json() : jsonArray);
    });
    list.show();
}

void MusicLibraryScrollView::showFailure(int pageType, Action retry) {
    PagedList& list = start(pageType);
    // The first run comes from show() below: exchange() returns false, and the list goes into its
    // failed state. The next run comes from the user's tap: exchange() returns true, and the owner
    // is asked again. The flag lives in the lambda, hence mutable.
    list.fetch = list.bind([&list, retry, isRetry = false](const PageRequest& request) mutable {
        if (std::exchange(isRetry, true))
            retry();
        else
            list.fail(request);
    });
    list.show();
}

void MusicLibraryScrollView::load(int pageType, Callback<PageCall(int page)> callFor) {
    PagedList& list = start(pageType);
    list.fetch = list.bind(
        [&list, callFor](const PageRequest& request) { fetchEarlierPage(list, request, callFor(request.page)); });
    // The action is taken over at this point, so an owner that wants the message sets
    // onNothingFound before it calls load().
    list.onEndReached = onNothingFound;
    list.onRows = bind([this, &list] {
        // An empty list alone proves nothing, as start() has just cleared it; loaded() tells that
        // an answer has come.
        if (list.pages.loaded() && list.rows().empty())
            onNothingFound();
    });
    list.show();
}

void fetchEarlierPage(PagedList& list, const PageRequest& request, PageCall call) {
    constexpr float delaySeconds = 0.5f;
    call.endsAtTotal = true;
    call.spinnerText = call.refusedToast = call.failedToast = "";
    // The lambda runs after this function has returned, so it holds copies of request and call.
    // The list is held by reference, and the delay is set on that same list.
    if (request.isMore())
        list.callAfter(delaySeconds, [&list, request, call] { fetchPage(list, request, call); });
    else
        fetchPage(list, request, std::move(call));
}

void bindEarlierScoreRow(Node& row, const Json& record) {
    const ScoreRecord score{record};
    row.at<Text>("TitleText").setText(score.name());
    row.at<Text>("NameText").setText(score.author());
    row.at<Text>("NameText/Panel/Maker").setText(score.author());
    // Without an author the maker's panel is hidden, so no blank name is left to tap.
    row.at("NameText/Panel").setActive(!score.author().empty());
    row.at<Text>("PlayCountText").setText(record["hot"].asText());
    row.at<Button>("Collct").onClick.set([] { UserHelper::checkLoginForAction(); });
}

void bindEarlierCollection(Node& cell, const Json& record) {
    const ScoreRecord collection{record};
    ImageLoader::Instance().LoadImage(collection.cover(), cell.at<Image>("Image/Image"));
    cell.at<Text>("Text").setText(collection.name());
    cell.at<Text>("Count").setText("包含曲目(" + record["score_count"].asText() + ")");
    cell.at<Text>("Owner").setText("热度(" + record["hot"].asText() + ")");
    openOnTap(cell, UIName::CollectionsDetailPanel, {collection.id()});
}

} // namespace app
