// The library's search: history and hot list before, collections and scores after. It may be given a JSON text with
// "searchText" and "instrument" to search at once.
#include "app/catalogue/HistoryChips.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRows.h"
#include "app/catalogue/SearchField.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/SlidingPage.h"
#include "app/home/library/FeedSections.h"
#include "app/home/library/ListHeader.h"
#include "app/net/ApiManager.h"
#include "base/Numbers.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {

// Runs a search and keeps its results apart by instrument and text. A text reaches search from the
// page's parameter or through the handler; it goes into the field and the history, and showResults
// then shows the result list under a key made of both. Switching the instrument shows the field's
// text again under the other key. fetchResults builds its request from _searchText and
// currentInstrumentType, so both are set before the list is shown, and the first page of each
// result rebuilds the header above the rows.
class HomeSearchPanel : public SlidingPage {
public:
    static constexpr const char* HISTORY_KEY = "_HOME_SEARCH_HISTORY";

    static void describe(Schema<HomeSearchPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("field", &HomeSearchPanel::_field)
            .field("instruments", &HomeSearchPanel::_instrumentToggles)
            .field("history", &HomeSearchPanel::_history)
            .field("hotPanel", &HomeSearchPanel::_hotPanel)
            .field("hotList", &HomeSearchPanel::_hotList)
            .field("results", &HomeSearchPanel::_results)
            .field("header", &HomeSearchPanel::_header)
            .handler("search", &HomeSearchPanel::search)
            .handler("hideResults", &HomeSearchPanel::hideResults)
            .handler("placeHotList", &HomeSearchPanel::placeHotList)
            .handler("chooseInstrument", &HomeSearchPanel::chooseInstrument);
    }

private:
    void onStart() override {
        const Json request = Json::parse(parameter[0].asText());
        // Emptiness is tested on the text because 0 is an instrument of its own; as a number it
        // could not be told from a missing field, which falls back to the app's instrument.
        currentInstrumentType = request["instrument"].asText().empty() ? ApplicationData::Instance().instrumentTypeInt()
                                                                       : request["instrument"].asInt();
        // The comparison serves as an index: instrument 0 turns on the first toggle, any other the
        // second. Without notification, as chooseInstrument has nothing to do while the page is
        // being set up.
        _instrumentToggles.at(currentInstrumentType != 0)->setIsOnWithoutNotify(true);
        _history->load(HISTORY_KEY);
        loadHotList();

        _results->fetch = bind(&HomeSearchPanel::fetchResults);
        _results->bindRow = bind([this](Node& row, int, const Json& score) {
            bindScoreRow(row, score, ScoreRowStyle::search);
            openOnTap(row, UIName::SingleDetailPanel, {ScoreRecord{score}.id(), currentInstrumentType});
        });
        _results->onRows = bind([this](int firstNew) {
            // Only the first page starts at row 0; later pages add rows and leave the header as it
            // is.
            if (firstNew == 0)
                _header->rebuild([this](Node& column) { initSearchList(column); });
        });

        ApiManager::StatisticsData("进入搜索页面");
        // Stands last because a search uses the result callbacks set above.
        if (const std::string text = request["searchText"].asText(); !text.empty())
            search(text);
    }

    void loadHotList() {
        _hotList->bindRow = [](Node& row, int index, const Json& score) {
            bindHotRow(row, score, index);
            openOnTap(row, UIName::SingleDetailPanel, {ScoreRecord{score}.id()});
        };
        _hotList->fetch = bind([this](const PageRequest& request) {
            fetchPage(*_hotList, request,
                      {.path = "kp/hot/search/",
                       .parameters = ApiManager::commonParameters(),
                       .refusedToast = "",
                       .failedToast = ""});
        });
        _hotList->show();
    }

    // With a history the panel's upper offset goes from -274 to -500, which leaves 226 units more
    // for the history.
    void placeHotList(bool hasHistory) { _hotPanel->setOffsetMax({0, hasHistory ? -500 : -274}); }

    // Writes the text to the field too, since it may come from the parameter and not from typing,
    // and chooseInstrument reads it back from there. Asking for the same text again bypasses the
    // cache.
    void search(std::string text) {
        _field->setText(text);
        _history->add(text);
        showResults(text, false);
    }

    void chooseInstrument(bool isOn, Node& toggle) {
        // Switching instruments also reports the toggle that goes off; without this check its
        // index would be taken as the choice.
        if (!isOn)
            return;
        // The toggle's place among its siblings is the instrument number, so their order in the
        // layout has to agree with the indices used in onStart.
        currentInstrumentType = toggle.siblingIndex();
        if (const std::string text = _field->searchText(); !text.empty())
            showResults(text, true);
    }

    void showResults(const std::string& text, bool mayUseCache) {
        _searchText = text;
        // Instrument 1 and the text "canon" give "1:canon", so the same text has separate cached
        // pages for each instrument.
        const std::string key = toText(currentInstrumentType) + ":" + text;
        // A search drops what is cached for its key and so gets fresh rows; a change of instrument
        // may reuse what is there.
        if (!mayUseCache)
            _results->pages.cache->erase(key);
        _results->node().setActive(true);
        _results->show(key);
    }

    void hideResults() { _results->node().setActive(false); }

    // Every page of one result sends the same _searchText, so scrolling on continues the search
    // that was made, whatever the field says by then.
    void fetchResults(const PageRequest& request) {
        fetchPage(*_results, request,
                  {.path = "kp/score/search",
                   .parameters = {{"text", _searchText},
                                  {"score_type", "all"},
                                  {"page", toText(request.page)},
                                  {"size", toText(request.size)},
                                  {"in_review", ApplicationData::Instance().inReviewParameter()},
                                  {"instrument", toText(currentInstrumentType)}},
                   .rowsIn = [](const Json& data) { return data["score_data"]; },
                   .refusedToast = ""});
    }

    // Called from onRows for the first page, when the list's rows and extra data are those of the
    // new reply. The collections come first, then a title for the scores if there are any.
    void initSearchList(Node& column) {
        addFeedSection(column, SectionType::CollectionGrid, _results->extra()["home_data"],
                       Json::object({{"searchText", _searchText}, {"instrument", currentInstrumentType}}));
        if (!_results->rows().empty())
            Templates::instantiate("Home/Sections/SinglesTitle", column);
        // A search may find collections but no scores. The list has no rows then, but the header
        // has content, so the note for an empty result is taken away.
        if (column.childCount() > 0)
            _results->emptyState->setActive(false);
    }

    Ref<SearchField> _field;
    std::vector<Ref<Toggle>> _instrumentToggles;
    Ref<HistoryChips> _history;
    Ref<Node> _hotPanel;
    Ref<PagedList> _hotList, _results;
    Ref<ListHeader> _header;

    int currentInstrumentType = 0;
    /// What the results are for; the field may have been edited since.
    std::string _searchText;
};
REGISTER_COMPONENT(HomeSearchPanel);

} // namespace app
