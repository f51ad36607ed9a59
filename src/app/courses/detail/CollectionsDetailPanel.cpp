// The page of one collection: its head, and its scores as numbered rows.
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRows.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/SlidingPage.h"
#include "app/courses/detail/DetailHead.h"
#include "app/net/ApiManager.h"
#include "app/widgets/lists/PagedList.h"
#include "base/Numbers.h"
#include "base/Url.h"

using namespace engine;

namespace app {

/// Its argument is the collection's id.
class CollectionsDetailPanel : public SlidingPage {
public:
    // The base is described first, so that the fields and handlers of SlidingPage are registered
    // along with the two added here.
    static void describe(Schema<CollectionsDetailPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("head", &CollectionsDetailPanel::_head).field("list", &CollectionsDetailPanel::_list);
    }

    void onStart() override {
        // Without an argument there is no id to ask for; leaving before show keeps id from reading
        // parameter[0] of an empty list.
        if (parameter.empty())
            return;
        _list->fetch = bind(&CollectionsDetailPanel::reqNetwork);
        _list->bindRow = [](Node& row, int index, const Json& score) {
            bindNumberedScoreRow(row, score, index, ScoreRowStyle::collection);
            openOnTap(row, UIName::SingleDetailPanel, {ScoreRecord{score}.id()});
        };
        // The head is filled from what the list's answer carried beside the rows, so it needs no
        // request of its own. Until the pages count as loaded, the head is left alone.
        _list->onRows = bind([this] {
            if (_list->pages.loaded())
                _head->show(_list->extra());
        });
        _list->show();
        ApiManager::StatisticsData("进入合集详情页", "", id());
    }

private:
    std::string id() const { return parameter[0].asText(); }

    void reqNetwork(const PageRequest& request) {
        // The id becomes part of the path and has to be escaped: a slash in it would otherwise
        // split it into two segments. The rows are the collection's score_ids, which bindRow reads
        // as score records.
        fetchPage(*_list, request,
                  {.path = "score/collections/" + escapeUrlPart(id()),
                   .parameters = {{"page", toText(request.page)},
                                  {"in_review", ApplicationData::Instance().inReviewParameter()}},
                   .rowsIn = [](const Json& collection) { return collection["score_ids"]; },
                   .endsAtTotal = true,
                   .spinnerText = "",
                   .refusedToast = "",
                   .failedToast = ""});
    }

    Ref<DetailHead> _head;
    Ref<PagedList> _list;
};
REGISTER_COMPONENT(CollectionsDetailPanel);

} // namespace app
