// The controller of every list that a server hands out in pages. The page says how to fetch and how to draw a row:
//
//     _list->fetch = bind([this](const PageRequest& ask) {
//         request->Send(Get, "kp/score", {{"page", toText(ask.page)}}, bind([this, ask](const APIReply& reply) {
//             if (reply.ok())
//                 _list->deliver(ask, reply.data());
//             else if (_list->fail(ask))
//                 showToast("加载失败");
//         }));
//     });
//     _list->bindRow = bind(&RankingPanel::bindRow);
//     _list->show(category);
#pragma once

#include "app/widgets/lists/Pagination.h"
#include "app/widgets/lists/UIWarpContent.h"
#include "engine/render/Sprite.h"

namespace app {

/// Why a list has no rows to show.
enum class ListFailure {
    Unavailable, ///< The server could not be reached or refused.
    SignedOut,   ///< Only a signed-in user may see them; the sign-in page has been offered.
};

/// It drives the `CustomScrollRect` on its node, and the `UIWarpContent` if there is one.
class PagedList : public engine::Component {
public:
    static void describe(engine::Schema<PagedList> schema);

    /// Turns to a tab, category or search text: its cached rows come back where they were left, or else they are
    /// fetched. Replies to earlier requests are dropped.
    void show(std::string key = {});
    /// Fetches the first page again; the rows stay until it comes.
    void reload(PageLoad load = PageLoad::First);
    /// Does nothing during a request or after the end.
    void loadMore();
    /// Asks again for a first page that the server did not give, as when the list comes back into view: its failure
    /// may be long past.
    void retryFailed();
    /// Empties the list and forgets the rows of every key.
    void clear();

    /// One of these answers each `fetch`, at once or later. They return false, and do nothing, for a request that was
    /// superseded. A failure changes no rows, and the same page is asked for the next time.
    bool deliver(const PageRequest& request, const base::Json& rows, base::Json extra = {});
    bool fail(const PageRequest& request, ListFailure why = ListFailure::Unavailable);
    bool awaits(const PageRequest& request) const { return pages.awaits(request); }

    /// The cache's own array, so a change to a row lasts.
    base::Json rows() const;
    /// What was delivered with the first page.
    base::Json extra() const;
    void removeRow(int index);
    /// Binds the rows in view again.
    void redraw();

    void lateUpdate() override;

    engine::Callback<void(const PageRequest&)> fetch;
    engine::Callback<void(engine::Node& cell, int index, const base::Json& row)> bindRow;
    /// The rows from `firstNew` on are new; with 0, all are. It comes before the cells are bound, so a page can set
    /// paddings here, or draw the rows itself where there is no recycling list.
    engine::Callback<void(int firstNew)> onRows;
    /// A load-more came back empty.
    engine::Action onEndReached;

    /// The page size, the end rule and the cache; also what is loading.
    Pagination pages;
    bool pullsToRefresh = true;
    bool loadsMore = true;
    /// Shown when the server has no rows, and when the first page failed. A tap on the failed state asks again; for a
    /// list that needs a sign-in, its "Badge/Icon", "Text" and "Hint" say so.
    engine::Ref<engine::Node> emptyState;
    engine::Ref<engine::Node> failedState;
    /// Shown, where a list has one, while its first page is on the way and nothing else is shown: in place of the
    /// failed state while it asks again.
    engine::Ref<engine::Node> loadingState;

private:
    CustomScrollRect& scroll() const { return node().require<CustomScrollRect>(); }
    UIWarpContent* cells() const { return node().findComponent<UIWarpContent>(); }
    void connectScrollView();
    void onPull(bool isPullDown);
    void send(PageLoad load);
    void endIndicators();
    void rebuild(float scrollOffset);
    void showState(bool failed);
    void sayWhy(ListFailure why);

    PageLoad _lastLoad = PageLoad::First;
    /// Whether the scroll position is that of the current key, whose rows may have come from another list.
    bool _isShowing = false;
    /// After a failure, the list has to leave its end before it asks again.
    bool _retryHeldBack = false;
    /// The first page of the current key failed because the server could not be reached or refused.
    bool _firstUnavailable = false;
    /// The failed state's own picture and words, kept while it says that a sign-in is needed.
    struct FailedLook {
        engine::Sprite icon;
        std::string text, hint;
    };
    std::optional<FailedLook> _unavailableLook;
};

} // namespace app
