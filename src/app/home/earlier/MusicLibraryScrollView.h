// The list view of the earlier library's pages: a grid of collections or a list of scores, whichever its owner asks
// for.
#pragma once

#include "app/catalogue/PageCall.h"

namespace app {

class MusicLibraryScrollView : public Component {
public:
    /// Any other type is scores.
    static constexpr int collectionsType = 0;

    static void describe(Schema<MusicLibraryScrollView> schema);

    /// Shows an array that is complete.
    void IninData(int pageType, const Json& jsonArray);
    /// Says that the owner could not get its array; a tap on the failed state has `retry` ask again.
    void showFailure(int pageType, Action retry);
    /// Shows what the server answers to `callFor`, page by page, up to the total that it names.
    void load(int pageType, Callback<PageCall(int page)> callFor);

    /// A page came without rows.
    Action onNothingFound;

private:
    PagedList& start(int pageType);

    Ref<PagedList> _collections, _scores;
};

/// These pages fetch a further page half a second late, and say nothing of a failure.
void fetchEarlierPage(PagedList& list, const PageRequest& request, PageCall call);
/// An <earlier-score-row>, without a tap on its maker.
void bindEarlierScoreRow(Node& row, const Json& score);
/// An <earlier-collection>.
void bindEarlierCollection(Node& cell, const Json& collection);

} // namespace app
