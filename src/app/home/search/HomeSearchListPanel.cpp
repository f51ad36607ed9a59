// The results of one search as scores or as collections. Takes the text, a reply with the first scores (or null), and
// optionally a title.
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRows.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/SlidingPage.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

// Shows one search's results in two paged lists that ask the same endpoint and differ in the
// score_type they send. onStart keeps the rows the opener already has, gives both lists their
// callbacks and then shows the scores; the collections load when their toggle is turned on. Each
// page a list wants goes through fetch, which spends the kept rows on the first request and asks
// the server otherwise.
class HomeSearchListPanel : public SlidingPage {
public:
    static void describe(Schema<HomeSearchListPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("titleText", &HomeSearchListPanel::titleText)
            .field("scores", &HomeSearchListPanel::_scores)
            .field("collections", &HomeSearchListPanel::_collections)
            .handler("chooseType", &HomeSearchListPanel::chooseType);
    }

private:
    void onStart() override {
        if (!parameter[2].isNull())
            titleText->setText(parameter[2].asText());
        _firstRows = parameter[1].asJson()["data"];

        _scores->fetch = bind([this](const PageRequest& request) { fetch(*_scores, request, "scores"); });
        _scores->bindRow = [](Node& row, int, const Json& score) {
            bindScoreRow(row, score, ScoreRowStyle::search);
            openOnTap(row, UIName::SingleDetailPanel, {ScoreRecord{score}.id()});
        };
        _collections->fetch =
            bind([this](const PageRequest& request) { fetch(*_collections, request, "collections"); });
        _collections->bindRow = [](Node& card, int, const Json& collection) {
            bindCollectionCard(card, collection);
            openOnTap(card, UIName::CollectionsDetailPanel, {ScoreRecord{collection}.id()});
        };
        // Comes after fetch and bindRow are set, so that the list has both when it asks for its
        // first page.
        _scores->show();
    }

    // Runs for the toggle turned off as well as for the one turned on: the first only hides its
    // list, the second shows its own and reloads it. The toggle named "0" stands for the scores,
    // any other name for the collections.
    void chooseType(bool isOn, Node& toggle) {
        PagedList& list = toggle.name() == "0" ? *_scores : *_collections;
        list.node().setActive(isOn);
        if (isOn)
            list.reload();
    }

    void fetch(PagedList& list, const PageRequest& request, const char* scoreType) {
        // The exchange empties _firstRows on the first call, whatever it held, so a later reload
        // goes to the server. The rows are not matched to a list, so the scores have to ask first,
        // as onStart arranges.
        if (const Json given = std::exchange(_firstRows, Json()); !given.empty()) {
            list.deliver(request, given);
            return;
        }
        const ApplicationData& data = ApplicationData::Instance();
        fetchPage(list, request,
                  {.path = "kp/score/search",
                   .parameters = {{"text", parameter[0].asText()},
                                  {"page", toText(request.page)},
                                  {"size", toText(request.size)},
                                  {"in_review", data.inReviewParameter()},
                                  {"score_type", scoreType},
                                  {"instrument", toText(data.instrumentTypeInt())}},
                   .endsAtTotal = true,
                   .spinnerText = "",
                   .refusedToast = "请求错误",
                   .failedToast = "请求错误"});
    }

    Ref<Text> titleText;
    Ref<PagedList> _scores, _collections;
    Json _firstRows;
};
REGISTER_COMPONENT(HomeSearchListPanel);

} // namespace app
