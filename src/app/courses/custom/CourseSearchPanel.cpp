// Finds a score to make into a course or, in the other mode, to arrange. Its argument is the mode.
#include "app/catalogue/HistoryChips.h"
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/catalogue/PageCall.h"
#include "app/catalogue/ScoreRows.h"
#include "app/catalogue/SearchField.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/score/Customised.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

// Offers scores in two lists, a hot list by category and the results of a text search, and opens
// the one tapped. The mode in the page's argument runs through everything: it selects the search
// history, the `is_custom` parameter of both requests and what `open` does. `onStart` gives each
// list its callbacks; from then on a list asks for pages through its fetch method, which ends in
// `fetchPage`, and fills its rows through `bindRow`. The results are hidden and shown as a whole
// by `hideResults` and `search`.
class CourseSearchPanel : public BasePanel {
public:
    static constexpr const char* COURSE_HISTORY_KEY = "_COURSE_SEARCH_HISTORY";
    static constexpr const char* OPERN_HISTORY_KEY = "_OPERN_SEARCH_HISTORY";

    static void describe(Schema<CourseSearchPanel> schema) {
        schema.field("field", &CourseSearchPanel::_field)
            .field("history", &CourseSearchPanel::_history)
            .field("hotPanel", &CourseSearchPanel::_hotPanel)
            .field("hotList", &CourseSearchPanel::_hotList)
            .field("results", &CourseSearchPanel::_results)
            .handler("search", &CourseSearchPanel::search)
            .handler("hideResults", &CourseSearchPanel::hideResults)
            .handler("placeHotList", &CourseSearchPanel::placeHotList)
            .handler("chooseCategory", &CourseSearchPanel::chooseCategory)
            .handler("cancel", &CourseSearchPanel::cancel);
    }

private:
    // Any argument other than `arrangementsMode` means courses.
    bool findsArrangements() const { return parameter[0].asInt() == arrangementsMode; }

    void onStart() override {
        // Separate keys keep the terms searched in one mode out of the other's history.
        _history->load(findsArrangements() ? OPERN_HISTORY_KEY : COURSE_HISTORY_KEY);

        // Both callbacks are set before `show`, which needs them to load and fill the list.
        _hotList->fetch = bind(&CourseSearchPanel::fetchHotList);
        _hotList->bindRow = bind([this](Node& row, int index, const Json& score) { bindRow(row, score, index); });
        _hotList->show("0");

        _results->fetch = bind(&CourseSearchPanel::fetchResults);
        // The index is dropped and an empty rank passed on, which marks the row as a search
        // result.
        _results->bindRow = bind([this](Node& row, int, const Json& score) { bindRow(row, score, {}); });
        _results->onEndReached = [] { showToast("到底了哦!"); };

        EventManager::Instance().Register("CustomOpernChanged", bind([this] { _hotList->reload(); }));
        ApiManager::StatisticsData("进入课程搜索");
    }

    void update() override {
        if (takeBackKey(*this))
            slideOut(*this);
    }

    StringMap parametersFor(const PageRequest& request, const char* keyName) const {
        // The request's key goes out under the name the address expects: "type" for a category,
        // "text" for a search term. `is_custom` is "2" for arrangements and "1" for courses.
        return ApiManager::commonParameters({{keyName, request.key},
                                             {"page", toText(request.page)},
                                             {"size", toText(request.size)},
                                             {"is_custom", findsArrangements() ? "2" : "1"}});
    }

    void fetchHotList(const PageRequest& request) {
        PageCall call{.path = "kp/hot/search/",
                      .parameters = parametersFor(request, "type"),
                      .spinnerText = "",
                      .refusedToast = "",
                      .failedToast = ""};
        // A reload can be set off by an event while the panel is hidden. Resetting the optional
        // leaves no spinner text at all, which differs from the empty text set above.
        if (!node().activeInHierarchy())
            call.spinnerText.reset();
        fetchPage(*_hotList, request, call);
    }

    void fetchResults(const PageRequest& request) {
        StringMap parameters = parametersFor(request, "text");
        parameters["score_type"] = "scores";
        fetchPage(*_results, request, {.path = "kp/score/search", .parameters = parameters, .refusedToast = ""});
    }

    /// Only the rows of the hot list have a rank.
    void bindRow(Node& row, const Json& score, std::optional<int> rank) {
        bindHotRow(row, score, rank);
        row.require<Button>().onClick.set(bind([this, score, rank] {
            // The optional itself is tested, not its number, so the row with rank 0 also counts as
            // hot. Hot rows open only after the login check, search results without it.
            if (!rank || UserHelper::checkLoginForAction())
                open({score});
        }));
    }

    void open(ScoreRecord score) {
        // The detail page needs just the id, so this returns before the score is prepared for
        // entry.
        if (findsArrangements())
            return slideIn(UIName::SingleDetailPanel, {score.id()});
        // Works on this method's own copy and has to come before `score.json` is handed on.
        score.prepareForEntry();
        EnterCustomCourses(node(), score.json,
                           {.statisticsSource = "课程搜索", .loadingText = "", .successLabel = "HomeSearchPage"});
    }

    void search(std::string text) {
        // The field is filled in here too, so it shows the term whichever way the search was
        // started.
        _field->setText(text);
        _history->add(text);
        _results->node().setActive(true);
        // Removes the previous term's rows before the new ones are asked for.
        _results->clear();
        _results->show(text);
    }

    void chooseCategory(bool isOn, Node& toggle) {
        // A toggle also reports being switched off; without this test the category being left
        // would be loaded too.
        if (!isOn)
            return;
        // The toggle's name is the category's key, like the "0" shown at the start. Its cached
        // pages are erased first, so that choosing a category does not bring back old ones.
        _hotList->pages.cache->erase(toggle.name());
        _hotList->show(toggle.name());
    }

    void hideResults() { _results->node().setActive(false); }
    // With a history the panel's upper edge is set 440 - 194 = 246 units lower, which leaves room
    // for the chips.
    void placeHotList(bool hasHistory) { _hotPanel->setOffsetMax({0, hasHistory ? -440 : -194}); }

    void cancel() {
        // `CoursesPanel` answers this event by requesting its data again.
        EventManager::Instance().Send(HomeEvent::reloadCourses);
        slideOut(*this);
    }

    Ref<SearchField> _field;
    Ref<HistoryChips> _history;
    Ref<Node> _hotPanel;
    Ref<PagedList> _hotList, _results;
};
REGISTER_COMPONENT(CourseSearchPanel);

} // namespace app
