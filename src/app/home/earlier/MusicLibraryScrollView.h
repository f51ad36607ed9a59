// The list view of the earlier library's pages: a grid of collections or a list of scores, whichever its owner asks
// for.
#pragma once

#include "app/catalogue/PageCall.h"

namespace app {

class MusicLibraryScrollView : public engine::Component {
public:
    /// Any other type is scores.
    static constexpr int collectionsType = 0;

    static void describe(engine::Schema<MusicLibraryScrollView> schema);

    /// Shows an array that is complete.
    void IninData(int pageType, const base::Json& jsonArray);
    /// Says that the owner could not get its array; a tap on the failed state has `retry` ask again.
    void showFailure(int pageType, engine::Action retry);
    /// Shows what the server answers to `callFor`, page by page, up to the total that it names.
    void load(int pageType, engine::Callback<PageCall(int page)> callFor);

    /// A page came without rows.
    engine::Action onNothingFound;

private:
    PagedList& start(int pageType);

    engine::Ref<PagedList> _collections, _scores;
};

/// These pages fetch a further page half a second late, and say nothing of a failure.
void fetchEarlierPage(PagedList& list, const PageRequest& request, PageCall call);
/// An <earlier-score-row>, without a tap on its maker.
void bindEarlierScoreRow(engine::Node& row, const base::Json& score);
/// An <earlier-collection>.
void bindEarlierCollection(engine::Node& cell, const base::Json& collection);

} // namespace app
