// One endless list of scores or collections. Its argument is a JSON object: for a section of the feed with "type",
// "title", "categoryValue" and "topCategoryValue"; for a search with "searchText", "instrument" and, to rank
// scores, "rank".
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRows.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/SlidingPage.h"
#include "app/home/library/FeedSections.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

// onStart reads the argument once and settles the mode: a section of the feed, a search for
// collections or a ranked search for scores. The small predicates then derive from it which list
// is used, what is asked of the server and how a cell is filled, so type must be final before
// list() is first called.
class SingleListPanel : public SlidingPage {
public:
    static void describe(Schema<SingleListPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("topText", &SingleListPanel::topText)
            .field("scores", &SingleListPanel::_scores)
            .field("collections", &SingleListPanel::_collections);
    }

private:
    std::string argument(std::string_view key) const { return _arguments[key].asText(); }
    // The key's presence decides here, not its value: an empty "searchText" still makes a search.
    bool isSearch() const { return _arguments.has("searchText"); }
    bool isRanking() const { return isSearch() && _arguments.has("rank"); }
    bool listsScores() const { return type == SectionType::ScoreList; }
    PagedList& list() const { return listsScores() ? *_scores : *_collections; }

    void onStart() override {
        _arguments = Json::parse(parameter[0].asText());
        if (isRanking()) {
            // type keeps its initial ScoreList here, which is what makes a ranked search list
            // scores.
            topText->setText("详情");
        } else if (isSearch()) {
            type = SectionType::CollectionGrid;
        } else {
            type = static_cast<SectionType>(_arguments["type"].asInt());
            topText->setText(argument("title"));
        }
        list().node().setActive(true);
        // Both callbacks are in place before show(), since the list needs them to load and fill
        // its first page.
        list().fetch = bind(&SingleListPanel::SendRequest);
        list().bindRow = bind(&SingleListPanel::OnInitializeItem);
        list().show();
    }

    void SendRequest(const PageRequest& request) {
        PageCall call = isSearch() ? searchCall(request) : sectionCall(request);
        call.refusedToast = "";
        fetchPage(list(), request, std::move(call));
    }

    // The section's type picks the path, while the "type" parameter is always "1". The instrument
    // is the app's current one, unlike in a search, which carries its own in the argument.
    PageCall sectionCall(const PageRequest& request) const {
        const ApplicationData& data = ApplicationData::Instance();
        return {.path = listsScores() ? "kp/score" : "kp/score/collections",
                .parameters = {{"type", "1"},
                               {"size", toText(request.size)},
                               {"category", argument("categoryValue")},
                               {"page", toText(request.page)},
                               {"in_review", data.inReviewParameter()},
                               {"instrument", toText(data.instrumentTypeInt())},
                               {"top_category", argument("topCategoryValue")}}};
    }

    PageCall searchCall(const PageRequest& request) const {
        StringMap parameters{{"size", toText(request.size)},
                             {"text", argument("searchText")},
                             {"page", toText(request.page)},
                             {"in_review", ApplicationData::Instance().inReviewParameter()},
                             {"score_type", isRanking() ? "scores" : "collections"}};
        if (isRanking())
            parameters.set("ranking", "1");
        parameters.set("instrument", argument("instrument"));
        return {.path = "kp/score/search", .parameters = parameters};
    }

    void OnInitializeItem(Node& cell, int index, const Json& item) {
        constexpr int fewestForMedals = 4;
        if (listsScores()) {
            bindScoreRow(cell, item);
            cell.at("PlayCount").setActive(!isRanking());
            // With 3 rows in the list no row gets a medal; from 4 on bindMedal is given the index.
            // The count is of the rows loaded so far.
            const bool hasMedals = isRanking() && list().rows().size() >= fewestForMedals;
            // Called without a medal too, so that a cell used before for another row does not keep
            // its old one.
            bindMedal(cell.at("RankImg"), hasMedals ? std::optional(index) : std::nullopt);
        } else {
            // The last argument is false for Musicians and true for the other kinds of collection.
            bindCollectionCard(cell, item, type != SectionType::Musicians);
        }
        openOnTap(cell, listsScores() ? UIName::SingleDetailPanel : UIName::CollectionsDetailPanel,
                  {ScoreRecord{item}.id()});
    }

    Json _arguments;
    Ref<Text> topText;
    Ref<PagedList> _scores, _collections;
    SectionType type = SectionType::ScoreList;
};
REGISTER_COMPONENT(SingleListPanel);

} // namespace app
